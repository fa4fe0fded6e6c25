// Words that the two languages share and only spell differently: инструкция and інструкцыя.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vrk::language {

/// The headwords of one language, found by how they sound. Each language has some hundred thousand,
/// so they are kept as spans of one text, some fifty bytes each.
class Cognates {
 public:
  void Add(const std::string& headword);

  /// Readies the headwords added for Find.
  void Finish();

  /// The headword that sounds like a word of the other language; of several, the one spelt most
  /// like it. Nothing when two are as near, or when the word is so short that it may be chance.
  std::optional<std::string> Find(std::string_view foreign_word) const;

 private:
  /// A span of `text_`.
  struct Span {
    uint32_t offset;
    uint32_t size;
  };

  /// A sound and a headword that has it.
  struct Entry {
    Span sound;
    Span headword;
  };

  /// Entries sorted by sound, then by headword, each once.
  using Table = std::vector<Entry>;

  std::string_view TextOf(Span span) const {
    return std::string_view(text_).substr(span.offset, span.size);
  }
  Span Keep(std::string_view text);
  void Sort(Table& table) const;
  std::optional<std::string> Nearest(const Table& table, const std::string& sound,
                                     std::string_view foreign) const;

  std::string text_;
  Table by_sound_;
  Table by_shortened_sound_;  ///< the headwords with "-ыва-" and "-ива-" shortened
};

}  // namespace vrk::language
