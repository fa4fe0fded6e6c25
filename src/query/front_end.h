// The search that a host makes for its user: from a typed sentence to a ranked list.
#pragma once

#include <cstdint>

#include "query/inquiry.h"

namespace vrk {

/// Leaves the answer as the inquiry's outcome. `query` is the host's own record and may be
/// rewritten; see VrkSearchBd_AndSort in vrk_bd.h, also for what the restriction limits.
void AnswerQuery(Inquiry& inquiry, ZAPROS1& query, const DocumentList* restriction);

/// The plain query for one rubric. A status that is no VrkValidity asks for no filter.
ZAPROS1 RubricQuery(const MASKA_IdxRub& rubric, uint16_t status);

}  // namespace vrk
