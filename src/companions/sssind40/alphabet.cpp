/*
 * Breaks texts into words by a table of 256 letters and a set of joiners, and matches words
 * against wildcard patterns. Stop words are kept folded by the same table, so that they compare
 * equal to words that went through Fold.
 */
#include "companions/sssind40/alphabet.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/text.h"
#include "platform/word_folding.h"

namespace vrk::sssind {

bool Fits(std::string_view word, std::string_view pattern) {
  const size_t first = pattern.find(kWildcard);
  if (first == std::string_view::npos) return word == pattern;
  if (!word.starts_with(pattern.substr(0, first))) return false;
  word.remove_prefix(first);
  // The prefix is taken off the word too, so that no character counts twice: "aba" does not fit
  // "ab*ba", because only "a" is left to end with "ba".
  pattern.remove_prefix(first + 1);

  // Taking each inner piece as early as it occurs leaves the most room for the rest.
  for (size_t end; (end = pattern.find(kWildcard)) != std::string_view::npos;) {
    const size_t found = word.find(pattern.substr(0, end));
    if (found == std::string_view::npos) return false;
    word.remove_prefix(found + end);
    pattern.remove_prefix(end + 1);
  }
  return word.ends_with(pattern);
}

void Alphabet::SetCharacters(std::string_view characters, std::string_view lower,
                             std::string_view joiners) {
  letters_.fill(0);
  for (size_t i = 0; i < characters.size(); ++i) {
    letters_[static_cast<unsigned char>(characters[i])] = lower[i];
  }
  joiners_ = joiners;
  // The stop words depend on both the table and the list, so each setter folds them again and the
  // two may be called in either order.
  FoldStopWords();
}

void Alphabet::SetStopWords(std::string_view list) {
  stop_list_ = list;
  FoldStopWords();
}

void Alphabet::FoldStopWords() {
  const std::string folded = Fold(stop_list_);
  stop_words_.clear();
  for (const std::string_view word : Split(folded, " ")) stop_words_.emplace(word);
}

std::string Alphabet::Fold(std::string_view text, bool wildcards) const {
  const auto letter_at = [&](size_t i) {
    // The end of the text reads as no letter, so a position past it can be asked for.
    if (i >= text.size()) return '\0';
    if (wildcards && text[i] == kWildcard) return kWildcard;
    return letters_[static_cast<unsigned char>(text[i])];
  };
  return FoldWords(text, letter_at, joiners_);
}

std::vector<std::string_view> Alphabet::Parts(std::string_view word) const {
  return Split(word, joiners_);
}

bool Alphabet::FitsStopWord(std::string_view pattern) const {
  return std::ranges::any_of(stop_words_, [&](const auto& word) { return Fits(word, pattern); });
}

std::string Alphabet::Description() const {
  // The table has a fixed length, so only the joiners need a mark at their end.
  return Concat(std::string_view(letters_.data(), letters_.size()), joiners_, "\n", stop_list_);
}

}  // namespace vrk::sssind
