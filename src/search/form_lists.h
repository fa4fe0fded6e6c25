// The two fixed lists of form documents that a database carries.
#pragma once

#include <cstdint>

#include "engine/db_npa_n.h"
#include "engine/engine.h"
#include "engine/result.h"

namespace vrk {

/// The records of a VrkFormList, ascending, deleted ones included; only those of `restriction`,
/// unless that is null. VRK_INDEX_MISSING unless the database has both lists.
Result<NumberList> SpsForm(Engine& engine, const Db_NPA& database, uint16_t list,
                           const NumberList* restriction);

}  // namespace vrk
