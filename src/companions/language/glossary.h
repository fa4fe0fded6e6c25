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

  /// The translation of a dictionary form.
  std::optional<std::string> Translate(std::string_view form, Language from) const;

  /// The dictionary form of a Russian word that the dictionaries fail to connect with it.
  std::optional<std::string> HeadwordOf(std::string_view russian_word) const;

 private:
  using Table = std::map<std::string, std::string>;  ///< by plain spelling

  explicit Glossary(std::string_view text);
  static std::optional<std::string> LookUp(const Table& table, std::string_view word);

  Table from_russian_;
  Table from_belarusian_;
  Table headwords_;
};

}  // namespace vrk::language
