#include "fulltext/last_query.h"

#include <algorithm>
#include <cstring>

#include "engine/conditions.h"

namespace vrk {

void LastQuery::Begin(const VrkTextBlock& block) {
  const bool same_words =
      std::memcmp(block.entries, condition_.entries, sizeof block.entries) == 0 &&
      std::memcmp(block.word_flags, condition_.word_flags, sizeof block.word_flags) == 0;
  if (!same_words) *this = {};
  if (block.options != condition_.options || block.window != condition_.window) repetition = {};
  condition_ = block;
}

const LastQuery::Outcome* LastQuery::OutcomeOf(std::span<const MASKA> words) const {
  return outcome_ && IsLastTxtQuery(words) ? &*outcome_ : nullptr;
}

bool LastQuery::IsLastTxtQuery(std::span<const MASKA> words) const {
  return std::ranges::equal(
      words, UsedEntries(condition_.entries),
      [](const MASKA& a, const MASKA& b) { return a.op == b.op && WordOf(a) == WordOf(b); });
}

}  // namespace vrk
