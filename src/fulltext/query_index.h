// What the two forms of the text query do before they search.
#pragma once

#include <optional>
#include <string_view>

#include "engine/bitset.h"
#include "fulltext/text_indexes.h"

namespace vrk {

/// The answer for an unknown field, a condition without words or a missing index. When there is
/// none, the database keeps the field's index open for the search.
std::optional<Result<Bitset>> AnswerWithoutSearch(TextIndexes& indexes, const VrkTextBlock& block,
                                                  const Db_NPA& database, std::string_view field);

}  // namespace vrk
