/*
 * Runs the searches and list operations of one call and keeps the latest result. They hand their
 * results to SetOutcome, which moves them into last_ and reports whether there are hits. An
 * operation thus overwrites what the one before it left, and a caller that still needs that list
 * must copy it first.
 */
#include "query/inquiry.h"

#include "search/combsps.h"
#include "search/execution.h"
#include "search/sorting.h"

namespace vrk {

bool Inquiry::SetOutcome(Result<DocumentList> outcome) {
  last_ = std::move(outcome);
  has_outcome_ = true;
  return found();
}

bool Inquiry::Run(ZAPROS1 query, const DocumentList* restriction) {
  return SetOutcome(SearchBd(search(), query, databases_, restriction));
}

bool Inquiry::RunWords(const ZAPROS1& query, const DocumentList* restriction) {
  const bool wordless =
      (query.order[0] == VRK_COND_CODE_AKT && IsEmpty(query.Code_akt.entries[0])) ||
      (query.order[0] == VRK_COND_TEXT && IsEmpty(query.Text.entries[0]));
  // The empty outcome still replaces the previous one, so older hits do not linger.
  return wordless ? SetOutcome({}) : Run(query, restriction);
}

bool Inquiry::Combine(DocumentList a, VrkOperator op, const DocumentList& b) {
  return SetOutcome({VRK_OK, CombSps(engine(), op, b, std::move(a))});
}

bool Inquiry::Merge(DocumentList first, const DocumentList& second) {
  return SetOutcome({VRK_OK, RemoveRepeats(engine(), Joined(std::move(first), second))});
}

bool Inquiry::Sort(DocumentList list) {
  return SetOutcome(SortBd(engine(), std::move(list), sort_));
}

bool Inquiry::SortFound() { return SetOutcome(vrk::SortFound(engine(), TakeOutcome(), sort_)); }

void Inquiry::SortInPlace(DocumentList& list) {
  // Both tests come before Sort, so that the outcome stays untouched when there is nothing to
  // sort. After a failed sort the list keeps its order, but the outcome holds the failure.
  if (!sort_.keys.empty() && !list.empty() && Sort(list)) list = out();
}

DocumentList Joined(DocumentList first, const DocumentList& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace vrk
