// Words that the two languages share and only spell differently: инструкция and інструкцыя.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vrk::language {

/// The headwords of one language, found by how they sound.
class Cognates {
 public:
  void Add(const std::string& headword);

  /// The one headword that sounds like a word of the other language. Nothing when several do, or
  /// when the word is so short that it may be chance.
  std::optional<std::string> Find(std::string_view foreign_word) const;

 private:
  std::unordered_map<std::string, std::string> by_sound_;  ///< empty where several sound alike
};

}  // namespace vrk::language
