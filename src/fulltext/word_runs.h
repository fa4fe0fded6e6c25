// Ranking a document by the different words that one run of close positions holds.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

namespace vrk {

inline constexpr uint32_t kMaxCombinedWords = 16;

struct RunRules {
  uint32_t word_count;  ///< 1 to kMaxCombinedWords
  uint32_t minimum;     ///< the lowest rank that is listed, 1 to word_count
  uint32_t distance;    ///< the longest step within a run
};

/// Follows the positions of one document, in ascending order. The first run of all the words, or
/// of exactly the minimum, settles the rank; with a minimum of 1 the first position does.
class WordRuns {
 public:
  /// Positions count from 1, words from 0.
  void Add(uint32_t position, uint32_t word, const RunRules& rules) {
    if (position <= previous_ || position - previous_ > rules.distance) EndRun(rules);
    if (settled_) return;
    words_ |= 1u << word;
    previous_ = position;
    if (rules.minimum == 1) EndRun(rules);
  }

  /// The most words of any run so far; 0 without positions.
  uint32_t Rank() const { return std::max<uint32_t>(best_, std::popcount(words_)); }

 private:
  void EndRun(const RunRules& rules) {
    const uint32_t count = std::popcount(words_);
    best_ = Rank();
    settled_ |= count == rules.minimum || count == rules.word_count;
    words_ = 0;
  }

  uint32_t previous_ = 0;
  uint16_t words_ = 0;  ///< a bit for each word of the current run
  uint8_t best_ = 0;
  bool settled_ = false;
};

}  // namespace vrk
