// The last steps of every search of one database: from a set of records to a list of hits.
#pragma once

#include "engine/bitset.h"
#include "engine/db_npa_n.h"
#include "engine/engine.h"
#include "engine/result.h"

namespace vrk {

/// These pass a failure of `found` on.

/// Keeps the records that `restriction` names; all when it is null.
Result<Bitset> Restrict(Result<Bitset> found, const NumberList* restriction);

/// VRK_INDEX_MISSING when the index of the deleted documents is damaged.
Result<Bitset> RemoveDeleted(Engine& engine, const Db_NPA& database, Result<Bitset> found);

/// The record numbers, ascending.
Result<NumberList> ListRecords(const Result<Bitset>& found);

/// All three steps.
Result<NumberList> ListHits(Engine& engine, const Db_NPA& database, Result<Bitset> found,
                            const NumberList* restriction);

}  // namespace vrk
