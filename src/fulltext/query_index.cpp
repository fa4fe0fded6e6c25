/*
 * Settles a text query before any search: the field is checked first, then the first entry, and an
 * index is opened only when both leave the question open.
 */
#include "fulltext/query_index.h"

#include "engine/conditions.h"

namespace vrk {

std::optional<Result<Bitset>> AnswerWithoutSearch(TextIndexes& indexes, const VrkTextBlock& block,
                                                  const Db_NPA& database, std::string_view field) {
  using Answer = Result<Bitset>;
  if (!FindField(TableFieldOf(field))) return Answer{VRK_FAILED};
  if (IsEmpty(block.entries[0])) return Answer{VRK_OK, Bitset::Full(database.record_count())};

  const TextIndex index = indexes.OpenQueryIndex(database, field);
  // No index for this field means that no record matches, not an error.
  if (!index && field == kAdditionalTextField)
    return Answer{VRK_OK, Bitset(database.record_count())};
  if (!index) return Answer{MissingIndexCode(field)};
  indexes.Keep(database, field, index);
  return std::nullopt;
}

}  // namespace vrk
