/*
 * Turns lists of documents, one for each way of matching, into a single ranked answer. The stages
 * are joined and sorted together once by the inquiry; the sorted list is then dealt back to the
 * stages and these are joined again, best first. SortSch_EtapsEx only differs in first placing the
 * rows of EtapTable at their ranks.
 */
#include "query/staged_list.h"

#include <algorithm>
#include <limits>

#include "engine/numbering.h"
#include "search/combsps.h"

namespace vrk {
namespace {

DocumentList EntriesOf(std::span<const DocumentList> stages) {
  DocumentList entries;
  for (const DocumentList& stage : stages) entries = Joined(std::move(entries), stage);
  return entries;
}

/// Deals the sorted documents out to their earliest stages, which keeps each stage in sort order.
DocumentList Ranked(const Engine& engine, const StagedList& stages, const DocumentList& sorted) {
  // Marks both a document that is in no stage and one that has been dealt out already. Stage
  // indexes must stay below it to fit the byte table.
  constexpr uint8_t kNoStage = std::numeric_limits<uint8_t>::max();
  static_assert(kEtapRows < kNoStage, "no list has more stages than the table has rows");

  const GlobalNumbering numbering(engine.databases);
  std::vector<uint8_t> earliest(numbering.total(), kNoStage);
  // Runs from the last stage to the first, so that the better stage overwrites the worse: a
  // document in stages 0 and 2 is marked 2, then 0.
  for (size_t stage = stages.size(); stage-- > 0;) {
    for (const ENRec document : stages[stage]) {
      if (const auto global = numbering.GetGlobNum_ENRec(document)) earliest[*global] = stage;
    }
  }

  StagedList dealt(stages.size());
  for (const ENRec document : sorted) {
    const auto global = numbering.GetGlobNum_ENRec(document);
    // Taking the mark also clears it, so a document that occurs twice in the sorted list is dealt
    // once. One without a global number is dropped.
    const uint8_t stage = global ? std::exchange(earliest[*global], kNoStage) : kNoStage;
    if (stage != kNoStage) dealt[stage].push_back(document);
  }
  return EntriesOf(dealt);
}

void SortAndRank(Inquiry& inquiry, DocumentList entries, const StagedList& stages) {
  // Ranking needs the sorted output, so a failed sort leaves its own outcome standing.
  if (inquiry.Sort(std::move(entries))) {
    inquiry.SetOut(Ranked(inquiry.engine(), stages, inquiry.out()));
  }
}

}  // namespace

DocumentList Narrowed(const Engine& engine, const DocumentList& x, const DocumentList& y,
                      uint16_t op) {
  if (x.empty() || y.empty()) return x;
  DocumentList part = CombSps(engine, op, x, y);
  // An empty combination gives back all of `x`, so the result is empty only when `x` is. Callers
  // cannot tell from it that nothing matched.
  if (part.empty()) return x;
  return part;
}

void SortSch_Etaps(Inquiry& inquiry, const StagedList& stages) {
  DocumentList entries = EntriesOf(stages);
  // A single document needs neither sort nor ranking. An empty list still goes through the sort.
  if (entries.size() == 1) {
    inquiry.SetOutcome({VRK_OK, std::move(entries)});
  } else {
    SortAndRank(inquiry, std::move(entries), stages);
  }
}

void SortSch_EtapsEx(Inquiry& inquiry, RowStages rows, int card_count, bool text_present) {
  // Has to be gathered before the rows are moved from below.
  DocumentList entries = EntriesOf(rows);
  if (entries.empty()) return;
  StagedList stages(kEtapRows);
  for (size_t row = 0; row < kEtapRows; ++row) {
    if (const auto position = EtapTable[row].Position(card_count, text_present)) {
      // Positions count from 1, so position 1 becomes stage 0. A row without a position enters no
      // stage, and documents found in such rows alone are dropped by Ranked after the sort.
      stages[*position - 1] = std::move(rows[row]);
    }
  }
  SortAndRank(inquiry, std::move(entries), stages);
}

}  // namespace vrk
