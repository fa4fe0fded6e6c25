// Whether the index files of a database belong to its record store: they do when they bear the
// date of its pointer file.
#pragma once

#include "engine/btree/toolbox.h"
#include "engine/db_npa_n.h"
#include "engine/field_table.h"

namespace vrk {

enum class IndexState { kCurrent, kOutdated, kMissing };

/// The first index that is missing, or else the last one that is out of date.
struct IndexVerdict {
  IndexState state = IndexState::kCurrent;
  const IndexedField* field = nullptr;
};

/// For a database without full-text indexes: every field index must open, and bear the date.
IndexVerdict CheckIndexDates(BtToolbox& btree, const Db_NPA& database);

/// For a database with them: titles are in a full-text index, the practice index may be absent,
/// and the file "<update number>.bik" excuses indexes that are out of date.
IndexVerdict CheckFieldIndexes(const Db_NPA& database, int32_t index_type);

/// The numbers reach the host through VrkSearchTextBd.
enum class TextIndexState { kMissing = -1, kCurrent = 0, kOutdated = 1, kWrongType = 2 };

/// Looks at the full-text index of the documents' texts.
TextIndexState CheckTextIndexes(const Db_NPA& database, int32_t index_type);

}  // namespace vrk
