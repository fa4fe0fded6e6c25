// Documents of the base database, which has no cards, among those of the open databases.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/conditions.h"
#include "engine/engine.h"

namespace vrk {

inline bool IsOfBase(ENRec document) { return document.database == VRK_DB_BASE; }

/// As SortFound. The documents of the base database cannot be sorted and follow in their order.
Result<DocumentList> SortWithBaseLast(Engine& engine, Result<DocumentList> found,
                                      const SortOrder& order);

/// The record of the base database with the registration number of a record of VRK_DB_ON_BASE.
/// Nothing when the card cannot be read or the base database is not paired; 0 when it has no such
/// document, with the codes of RecNoByRegNum.
Result<std::optional<uint32_t>> ToBaseRecord(Engine& engine, uint32_t record);

/// The reverse, 0 when there is no such document. VRK_FAILED without the two databases or the base
/// database's index.
Result<uint32_t> FromBaseRecord(Engine& engine, uint32_t base_record);

}  // namespace vrk
