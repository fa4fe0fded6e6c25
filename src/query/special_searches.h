// Searches for the few queries that the general strategies answer badly. Each says whether it has
// answered the query, and makes no operation when none of its rules applies.
#pragma once

#include "query/inquiry.h"

namespace vrk {

/// A named promotion, groups of digits joined by "+", or the powers of the President. A rule that
/// applies answers the query even when it finds nothing.
bool SearchSpecialPhrase(Inquiry& inquiry, const ZAPROS1& query);

/// For one act type and one of twelve authorities: the act that is the authority's statute.
bool SearchAuthority(Inquiry& inquiry, const ZAPROS1& query);

}  // namespace vrk
