// Operations on result lists. Those that take the open set go through a bitset over the global
// numbering, and so drop an entry whose database is not open or has no such record.
#pragma once

#include <cstdint>

#include "engine/db_npa_n.h"
#include "engine/engine.h"
#include "engine/lists.h"

namespace vrk {

/// `b` op `a`, in global order and without repeats: VRK_OR unites, VRK_AND intersects and
/// VRK_AND_NOT takes the documents of `a` out of `b`. Any other operator answers `b` as it is.
DocumentList CombSps(const Engine& engine, uint16_t op, const DocumentList& a, DocumentList b);

/// (`b` op `a`) op `c`.
DocumentList CombSps3(const Engine& engine, uint16_t op, const DocumentList& a, DocumentList b,
                      const DocumentList& c);

/// As CombSps, for record numbers of one database.
NumberList CombSps_One(const Db_NPA& database, uint16_t op, const NumberList& a, NumberList b);

/// Keeps the first occurrence of each document, in the order of the list.
DocumentList RemoveRepeats(const Engine& engine, DocumentList list);

/// The record numbers of the entries of one database, in the order of the list.
NumberList RecordsOf(const DocumentList& list, uint32_t database);

/// Keeps the entries of the given databases, in the order of the list.
DocumentList GetSchFromSch(const NumberList& databases, DocumentList list);

/// The databases that occur in the list, ascending.
NumberList GetNumBdFromSch(const DocumentList& list);

}  // namespace vrk
