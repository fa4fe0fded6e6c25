// Court decisions (VRK_DB_COURT) and the acts (VRK_DB_ACTS) that bear the same registration number.
//
// Both calls answer VRK_PAIR_NOT_OPEN unless the two databases are open, and VRK_INDEX_MISSING
// unless their Reg_num indexes can be read.
#pragma once

#include "engine/engine.h"
#include "engine/lists.h"
#include "engine/result.h"

namespace vrk {

/// The list in its order, without repeats and without the decisions whose act it holds too.
Result<DocumentList> RemovePairedDecisions(Engine& engine, DocumentList list);

/// For each entry its counterpart in the other database, or {0, 0}. With VRK_PAIR_NOT_OPEN the
/// value is as long as the list, and all {0, 0}.
Result<DocumentList> CounterpartsOf(Engine& engine, const DocumentList& list);

}  // namespace vrk
