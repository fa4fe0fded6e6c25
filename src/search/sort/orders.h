// The two ways to put listed documents in order. Each answers their global numbers, or nothing
// when an index fails.
#pragma once

#include <optional>
#include <span>

#include "engine/field_table.h"
#include "engine/lists.h"
#include "search/sort/listed_documents.h"

namespace vrk {

/// Straight by the keys of the field's index.
std::optional<NumberList> OrderByField(const ListedDocuments& listed, const IndexedField& field,
                                       bool descending);

/// By one key made of each field's rank, in six digits. The key is cut at 39 characters, so six
/// fields count in full, the seventh with the thousands of its rank, and any further not at all.
std::optional<NumberList> OrderByRanks(const ListedDocuments& listed,
                                       std::span<const IndexedField* const> fields,
                                       bool descending);

}  // namespace vrk
