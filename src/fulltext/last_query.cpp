/*
 * Decides how much of the last text condition still holds when the next one begins, and gives out
 * the outcome kept for its words.
 */
#include "fulltext/last_query.h"

#include <algorithm>
#include <cstring>

#include "engine/conditions.h"

namespace vrk {

void LastQuery::Begin(const VrkTextBlock& block, const Db_NPA& database, std::string_view field) {
  const bool same_words =
      std::memcmp(block.entries, condition_.entries, sizeof block.entries) == 0 &&
      std::memcmp(block.word_flags, condition_.word_flags, sizeof block.word_flags) == 0 &&
      (block.window == 0) == (condition_.window == 0);
  // A window going from 0 to 5 drops everything; from 5 to 7 it keeps the prepared texts and the
  // outcome, and only the search starts again.
  if (!same_words) *this = {};
  if (block.options != condition_.options || block.window != condition_.window) StartSearch();
  std::pair<const Db_NPA*, std::string> asked(&database, field);
  if (std::ranges::find(answered_, asked) != answered_.end()) StartSearch();
  answered_.push_back(std::move(asked));
  condition_ = block;
}

const LastQuery::Outcome* LastQuery::OutcomeOf(std::span<const MASKA> words) const {
  return outcome_ && IsLastTxtQuery(words) ? &*outcome_ : nullptr;
}

// Word flags are not compared here, as `words` carries none.
bool LastQuery::IsLastTxtQuery(std::span<const MASKA> words) const {
  return std::ranges::equal(
      words, UsedEntries(condition_.entries),
      [](const MASKA& a, const MASKA& b) { return a.op == b.op && WordOf(a) == WordOf(b); });
}

}  // namespace vrk
