// The validity-status filter: which documents of a list are in force on a day, no longer, or not
// yet.
#pragma once

#include <cstdint>

#include "engine/dates.h"
#include "engine/db_npa_n.h"
#include "engine/lists.h"
#include "engine/result.h"
#include "search/search.h"

namespace vrk {

/// Keeps the records that have `status`, a VrkValidity, on `today` and are not deleted, ascending.
/// A document without an end date is stored with kNoEndDate and counts as in force. Any other
/// status leaves the list as it is.
Result<NumberList> FilterByStatus(Search& search, Db_NPA& database, NumberList records,
                                  uint16_t status, PackedDate today = Today());

/// The same for the documents of any open databases, grouped by ascending database number. When
/// some cannot be filtered, the code is that of the last failure and the value holds the others'
/// documents. The database numbers of `hits` stay in the host's buffer of numbers.
Result<DocumentList> FilterByStatus(Search& search, DocumentList hits, uint16_t status,
                                    PackedDate today = Today());

}  // namespace vrk
