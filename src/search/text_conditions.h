// The conditions that go to the full-text indexes: the title, the text and the act number.
#pragma once

#include <optional>

#include "engine/bitset.h"
#include "engine/db_npa_n.h"
#include "engine/result.h"
#include "search/search.h"

namespace vrk {

// Each answers the records that meet its block of the query, deleted ones included, and may change
// the block's options and window. A negative code has been explained to the user.

/// Without full-text indexes, these two search the field's B-tree index.
Result<Bitset> SearchTitle(Search& search, const Db_NPA& database, ZAPROS1& query);
Result<Bitset> SearchActNumber(Search& search, const Db_NPA& database, ZAPROS1& query);

/// Looks in the additional text index too, where the database has one. Without full-text indexes it
/// tells the user and answers nothing: the block then takes no part in the query.
std::optional<Result<Bitset>> SearchText(Search& search, const Db_NPA& database, ZAPROS1& query);

}  // namespace vrk
