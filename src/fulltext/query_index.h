// What the two forms of the text query do before they search.
#pragma once

#include "engine/conditions.h"
#include "fulltext/index_search.h"

namespace vrk {

/// Answers `body(IndexSearch&)` on the field's index, which stays open, unless the answer is known
/// without a search: for an unknown field, a condition without words, or a missing index.
template <typename Body>
Result<Bitset> WithQueryIndex(FullText& full_text, const VrkTextBlock& block,
                              const Db_NPA& database, std::string_view field, Body body) {
  if (!FindField(TableFieldOf(field))) return {VRK_FAILED};
  if (IsEmpty(block.entries[0])) return {VRK_OK, Bitset::Full(database.record_count())};

  const TextIndex index = full_text.indexes.OpenQueryIndex(database, field);
  if (!index && field == kAdditionalTextField) return {VRK_OK, Bitset(database.record_count())};
  if (!index) return {MissingIndexCode(field)};
  full_text.indexes.Keep(database, field, index);

  IndexSearch search(full_text, database, field, index);
  return body(search);
}

}  // namespace vrk
