// Ranking by stages. A stage holds the documents that match a query in one particular way; the
// answer lists the stages best first, each in sort order, and a document in its earliest stage
// only.
#pragma once

#include <array>
#include <vector>

#include "query/etap_table.h"
#include "query/inquiry.h"

namespace vrk {

/// The best stage first. Stages may be empty and may overlap.
using StagedList = std::vector<DocumentList>;

/// The stage `x` narrowed by `y`: the list `y` op `x`, or all of `x` when that is empty.
DocumentList Narrowed(const Engine& engine, const DocumentList& x, const DocumentList& y,
                      uint16_t op = VRK_AND);

/// Makes the ranked stages the outcome, or the failure of their sort. It sorts once, however many
/// stages there are; the rest is linear.
void SortSch_Etaps(Inquiry& inquiry, const StagedList& stages);

/// One stage for each row of EtapTable.
using RowStages = std::array<DocumentList, kEtapRows>;

/// As SortSch_Etaps, with the stages ranked by their rows' positions for such a query. No operation
/// when all are empty.
void SortSch_EtapsEx(Inquiry& inquiry, RowStages rows, int card_count, bool text_present);

}  // namespace vrk
