// The terms of legislation, which the general dictionaries often lack or take in another sense.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "companions/language/language.h"

namespace vrk::language {

class Glossary {
 public:
  /// The glossary that lies beside the engine; empty when it is missing.
  static const Glossary& Shipped();

  using Table = std::map<std::string, std::string>;  ///< by plain spelling

  /// The translation of a dictionary form. A translation of several words, such as "мае права"
  /// for "вправе", holds blanks.
  std::optional<std::string> Translate(std::string_view form, Language from) const;

  /// Every dictionary form of the language with its translation.
  const Table& Translations(Language from) const {
    return from == Language::kRussian ? from_russian_ : from_belarusian_;
  }

  /// The dictionary form of a word that the dictionaries fail to connect with it.
  std::optional<std::string> HeadwordOf(std::string_view word, Language language) const;

 private:
  explicit Glossary(std::string_view text);
  static std::optional<std::string> LookUp(const Table& table, std::string_view word);

  Table from_russian_;
  Table from_belarusian_;
  Table russian_headwords_;
  Table belarusian_headwords_;
};

}  // namespace vrk::language
