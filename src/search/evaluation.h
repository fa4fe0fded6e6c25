// The conditions of a query, each sent to the engine of its kind and combined.
#pragma once

#include "engine/bitset.h"
#include "engine/db_npa_n.h"
#include "engine/result.h"
#include "search/search.h"

namespace vrk {

/// The records of `database` that meet the query, deleted ones included. The first condition that
/// fails ends the evaluation with its code. Every block that runs is normalised in place.
Result<Bitset> EvaluateQuery(Search& search, Db_NPA& database, ZAPROS1& query);

}  // namespace vrk
