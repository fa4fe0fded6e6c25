// How a text falls into words. Documents and queries are read by the same rules.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vrk::sssind {

inline constexpr char kWildcard = '*';

/// Whether `word` is `pattern` with any characters, or none, in place of each wildcard.
bool Fits(std::string_view word, std::string_view pattern);

class Alphabet {
 public:
  /// `lower` gives, place by place, what each of the `characters` reads as.
  void SetCharacters(std::string_view characters, std::string_view lower, std::string_view joiners);

  /// The words of `list` are separated by ";".
  void SetStopWords(std::string_view list);

  /// `text`, at the same length, with its words in normal spelling and blanks for all else. A
  /// joiner stays only between two letters. With `wildcards`, a wildcard counts as a letter.
  std::string Fold(std::string_view text, bool wildcards = false) const;

  /// The pieces between the joiners of a folded word.
  std::vector<std::string_view> Parts(std::string_view word) const;

  bool IsStopWord(std::string_view word) const { return stop_words_.contains(word); }
  bool FitsStopWord(std::string_view pattern) const;

  /// Equal for two alphabets exactly when they were given the same rules.
  std::string Description() const;

 private:
  void FoldStopWords();

  std::array<char, 256> letters_{};  ///< 0 for what is no letter
  std::string joiners_;
  std::string stop_list_;
  std::set<std::string, std::less<>> stop_words_;
};

}  // namespace vrk::sssind
