#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "fulltext/alphabet.h"
#include "platform/text.h"
#include "platform/word_folding.h"

namespace vrk {
namespace {

/// What each character reads as in an index, or 0 for a sign.
const std::array<char, 256>& IndexLetters() {
  static const std::array<char, 256> letters = [] {
    std::array<char, 256> table{};
    for (size_t i = 0; i < kWordCharacters.size(); ++i) {
      table[static_cast<unsigned char>(kWordCharacters[i])] = kLowerCharacters[i];
    }
    return table;
  }();
  return letters;
}

/// The text with its words as an index writes them, and a blank in place of every other sign.
std::string AsIndexed(std::string_view text) {
  const auto letter_at = [&](size_t i) {
    return i < text.size() ? IndexLetters()[static_cast<unsigned char>(text[i])] : '\0';
  };
  return FoldWords(text, letter_at, kWordJoiners);
}

}  // namespace

bool IsStopWordEntry(std::string_view word) {
  // Every query word is asked about, so the list is read into a set once.
  static const std::unordered_set<std::string_view> entries = [] {
    std::unordered_set<std::string_view> set;
    for (std::string_view rest = kStopWords; !rest.empty();) {
      const size_t end = rest.find(';');
      if (end == std::string_view::npos) break;  // An entry is followed by ";".
      set.insert(rest.substr(0, end));
      rest.remove_prefix(end + 1);
    }
    return set;
  }();
  return entries.contains(word);
}

bool HoldsOnlyStopWords(std::string_view text) {
  static const std::string list = AsIndexed(kStopWords);
  static const std::unordered_set<std::string_view> indexed_entries = [] {
    std::unordered_set<std::string_view> set;
    for (const std::string_view word : Split(list, " ")) set.insert(word);
    return set;
  }();
  if (Contains(text, '*')) return false;
  const std::string folded = AsIndexed(text);
  const std::vector<std::string_view> words = Split(folded, " ");
  return !words.empty() && std::ranges::all_of(words, [](std::string_view word) {
    return indexed_entries.contains(word);
  });
}

}  // namespace vrk
