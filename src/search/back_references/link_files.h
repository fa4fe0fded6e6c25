// The two file forms of back references: the index .obr, and the Back_sv index with its table .tbl.
//
// A registration number must be normalised. A file that is missing or damaged gives
// VRK_INDEX_MISSING.
#pragma once

#include <string_view>

#include "engine/bitset.h"
#include "engine/btree/toolbox.h"
#include "engine/db_npa_n.h"
#include "engine/link_types.h"

namespace vrk {

bool HasObrIndex(const Db_NPA& database);

/// The records that link to the document in one of the given ways.
Result<Bitset> BackSvFromObr(BtToolbox& btree, const Db_NPA& database, std::string_view reg_num,
                             LinkSlotSet slots);
Result<Bitset> BackSvFromTbl(BtToolbox& btree, const Db_NPA& database, std::string_view reg_num,
                             const NumberList& codes);

/// The ways in which anything links to the document, from the .obr index.
Result<LinkSlotSet> BackSvFlags(BtToolbox& btree, const Db_NPA& database, std::string_view reg_num);

/// Whether anything links to the document, from whichever form the database has.
Result<bool> BackSvExists(BtToolbox& btree, const Db_NPA& database, std::string_view reg_num);

}  // namespace vrk
