// Words that the two languages share and only spell differently: инструкция and інструкцыя.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vrk::language {

/// The headwords of one language, found by how they sound.
class Cognates {
 public:
  void Add(const std::string& headword);

  /// The headword that sounds like a word of the other language; of several, the one spelt most
  /// like it. Nothing when two are as near, or when the word is so short that it may be chance.
  std::optional<std::string> Find(std::string_view foreign_word) const;

 private:
  using Table = std::unordered_map<std::string, std::vector<std::string>>;

  static std::optional<std::string> Nearest(const Table& table, const std::string& sound,
                                            std::string_view foreign);

  Table by_sound_;
  Table by_shortened_sound_;  ///< the headwords with "-ыва-" and "-ива-" shortened
};

}  // namespace vrk::language
