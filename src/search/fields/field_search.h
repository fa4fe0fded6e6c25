// The field engines: each answers one list of entries from the B-tree index of one card field.
//
// An engine is given the entries in use, combines what they select by their operators (see
// Combination) and answers a set of the database's records: all of them for an empty list. It fails
// with VRK_INDEX_MISSING for an index that is missing or damaged, and with VRK_CANCELLED.
#pragma once

#include <span>

#include "engine/bitset.h"
#include "engine/db_npa_n.h"
#include "engine/engine.h"
#include "engine/field_table.h"
#include "engine/result.h"

namespace vrk {

/// Words and patterns. Each word is left in the form in which it was sought: cut at its first blank
/// and in lower case.
Result<Bitset> SearchWordIdx(Engine& engine, const Db_NPA& database, const IndexedField& field,
                             std::span<MASKA> words);

/// The same over the words of the texts, whose index comes in volumes, and without the deleted
/// documents. The search ends quietly at a missing volume. While the text index is known to be at
/// fault, the user is told and every document passes.
Result<Bitset> SearchTextVolIdx(Engine& engine, const Db_NPA& database, std::span<MASKA> words);

/// Which dates of a document a range looks at. An equal date may always be any of them.
enum class DatesOfDocument { kAll, kFirst };

/// An entry selects only dates that pass FiltrDateSps, so both ends of a range hold for one date.
Result<Bitset> SearchDateIdx(Engine& engine, const Db_NPA& database, const IndexedField& field,
                             std::span<const MASKA_Date> dates, DatesOfDocument which);

Result<Bitset> SearchCodeIdx(Engine& engine, const Db_NPA& database, const IndexedField& field,
                             std::span<const MASKA_Code> codes);

/// The documents with one practice code. Unlike in a list of codes, 0 is a value here.
Result<Bitset> SearchCodeIdx_PPrakt(Engine& engine, const Db_NPA& database, uint32_t practice);

Result<Bitset> SearchRubIdx(Engine& engine, const Db_NPA& database, const IndexedField& field,
                            std::span<const MASKA_IdxRub> rubrics);

}  // namespace vrk
