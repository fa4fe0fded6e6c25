// One call of the host that takes many searches to answer.
#pragma once

#include <utility>

#include "engine/conditions.h"
#include "engine/lists.h"
#include "engine/result.h"
#include "query/free_text.h"

namespace vrk {

/// Knows where to search and how to sort, and holds the outcome of the last operation: a list and
/// a code. Whatever stands there when the call ends is its answer. A failure does not end the
/// call: the next operation replaces it.
class Inquiry {
 public:
  Inquiry(FreeText& free_text, NumberList databases, SortOrder sort)
      : free_text_(free_text), databases_(std::move(databases)), sort_(std::move(sort)) {}

  FreeText& free_text() const { return free_text_; }
  Search& search() const { return free_text_.search; }
  Engine& engine() const { return search().engine; }
  const NumberList& databases() const { return databases_; }
  size_t sort_key_count() const { return sort_.keys.size(); }

  /// The last list. After a failed search it holds the hits of the databases that did not fail.
  const DocumentList& out() const { return last_.value; }
  bool ok() const { return last_.ok(); }
  bool found() const { return ok() && !out().empty(); }

  /// A copy of the last list; empty after a failure.
  DocumentList hits() const { return ok() ? out() : DocumentList(); }

  /// Replaces `list` by what was found, if anything was, and answers found().
  bool Adopt(DocumentList& list) const {
    if (found()) list = out();
    return found();
  }

  /// Whether there has been any operation.
  bool has_outcome() const { return has_outcome_; }
  Result<DocumentList> TakeOutcome() { return std::exchange(last_, {}); }

  // The operations. Each replaces the outcome and answers found().

  bool SetOutcome(Result<DocumentList> outcome);

  /// Searches the databases. A restriction that is given but empty lets nothing pass.
  bool Run(ZAPROS1 query, const DocumentList* restriction = nullptr);

  /// As Run, for a query of one condition. When that is a title or a text without words it finds
  /// nothing, where Run would find every document.
  bool RunWords(const ZAPROS1& query, const DocumentList* restriction = nullptr);

  /// `a` op `b`, in global order.
  bool Combine(DocumentList a, VrkOperator op, const DocumentList& b);

  /// `first`, then those of `second` that are not among them.
  bool Merge(DocumentList first, const DocumentList& second);

  bool Sort(DocumentList list);

  /// Sorts what was found, if there are sort keys.
  bool SortFound();

  /// As Sort, and `list` takes the new order unless the sort fails. No operation at all for an
  /// empty list or without sort keys.
  void SortInPlace(DocumentList& list);

  /// These change one half of the outcome only.
  void SetOut(DocumentList list) { SetOutcome({last_.code, std::move(list)}); }
  void ForgetFailure() { last_.code = VRK_OK; }

 private:
  FreeText& free_text_;
  const NumberList databases_;
  const SortOrder sort_;
  Result<DocumentList> last_;
  bool has_outcome_ = false;
};

/// `first` followed by `second`.
DocumentList Joined(DocumentList first, const DocumentList& second);

}  // namespace vrk
