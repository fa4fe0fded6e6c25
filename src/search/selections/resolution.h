// From the records of a selection to documents. A file names them by registration number, which,
// unlike a record number, survives an update of the database.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/btree/toolbox.h"
#include "engine/db_npa_n.h"
#include "engine/result.h"
#include "search/selections/selection_file.h"

namespace vrk {

/// A database numbered this or higher is stored with its number less this.
inline constexpr int32_t kDatabaseNumberWrap = 10000;

bool NamesDatabase(const VibRecord& record, const Db_NPA& database);

struct ResolvedRecord {
  size_t position;  ///< in the file
  uint32_t record;  ///< in the database
};

/// The selection's documents of one database, in file order. Those that the database no longer
/// has are listed in Vib_err.err in the current folder. VRK_INDEX_MISSING when its index of
/// registration numbers cannot be read.
Result<std::vector<ResolvedRecord>> VibGetList(BtToolbox& btree, const Db_Viborka& selection,
                                               const Db_NPA& database);

}  // namespace vrk
