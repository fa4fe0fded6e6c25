// Sorting a result list by card fields, and counting its documents by act type.
//
// No card is read: the keys come from the field indexes and are ordered in a temporary index in the
// current database's temporary folder. VRK_TEMP_INDEX_FAILED when that index cannot be built or a
// field index is damaged. The database numbers of the list stay in the host's buffer of numbers.
#pragma once

#include "engine/conditions.h"
#include "engine/engine.h"
#include "engine/lists.h"
#include "engine/result.h"

namespace vrk {

/// Every listed document that exists, once. Documents with equal keys keep their global order, or
/// its reverse in a descending sort. Without keys the list stays as it is; a key that is no indexed
/// field gives VRK_TEMP_INDEX_FAILED. Clears the cancel flag first and answers VRK_CANCELLED when
/// it is set at the end.
///
/// By one key, a document stands at the first of its values in the direction of the sort, and one
/// without a value is the smallest. By several, a document counts with its largest value of each
/// key, and one without ranks with the smallest value.
Result<DocumentList> SortBd(Engine& engine, DocumentList list, const SortOrder& order);

/// Sorts what a search found. A failed or empty search, and any search without keys, passes as it
/// is.
Result<DocumentList> SortFound(Engine& engine, Result<DocumentList> found, const SortOrder& order);

/// One entry for each act type in the list, ascending: {its code, how many documents have it}.
Result<DocumentList> GetVidAktSch(Engine& engine, const DocumentList& list);

}  // namespace vrk
