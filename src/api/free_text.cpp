// The free-text search, and the strategies and staged searches that it is made of.
#include <cstdlib>

#include "api/boundary.h"
#include "query/front_end.h"
#include "query/special_searches.h"
#include "query/staged_list.h"
#include "query/strategies.h"
#include "query/word_stages.h"

using namespace vrk;

namespace {

/// The arguments that all these searches have.
struct Call {
  const ZAPROS1* query;
  const Schala* databases;
  SchalaE* out;
  const MASKA* keys;
  const uint16_t* order;
};

enum class WhenIdle { kEmptyOut, kLeaveOut };

/// Runs `body(Inquiry&)` and hands the outcome to the host.
template <typename Body>
Code Inquire(const Call& call, WhenIdle when_idle, Body body) noexcept {
  if (call.out == nullptr) return VRK_BAD_ARGUMENT;
  SchalaE answer{};
  const Code code = Guard({call.query, call.databases, call.order}, [&](Library& library) {
    Inquiry inquiry(library.free_text, CopyOf(call.databases), SortOrderOf(call.keys, *call.order));
    body(inquiry);
    const bool leave = when_idle == WhenIdle::kLeaveOut && !inquiry.has_outcome();
    Result<DocumentList> outcome = inquiry.TakeOutcome();
    answer = leave ? *call.out : Publish(library.engine.results, std::move(outcome.value));
    return outcome.code;
  });
  *call.out = answer;
  return code;
}

/// A strategy's last arguments are none, or the text mode.
template <typename Strategy, typename... Mode>
Code RunStrategy(const Call& call, const SchalaE* previous, Strategy strategy, Mode... mode) {
  return Inquire(call, WhenIdle::kEmptyOut, [&](Inquiry& inquiry) {
    strategy(inquiry, *call.query, CopyOf(previous), mode...);
  });
}

Code RunSpecialSearch(const Call& call, bool* unanswered, decltype(SearchAuthority) search) {
  if (unanswered == nullptr) return VRK_BAD_ARGUMENT;
  *unanswered = true;
  return Inquire(call, WhenIdle::kLeaveOut,
                 [&](Inquiry& inquiry) { *unanswered = !search(inquiry, *call.query); });
}

}  // namespace

int32_t VrkSearchBd_AndSort(ZAPROS1* query, const Schala* databases, const SchalaE* restriction,
                            SchalaE* out, const MASKA* keys, uint16_t order) {
  return Inquire({query, databases, out, keys, &order}, WhenIdle::kEmptyOut, [&](Inquiry& inquiry) {
    const DocumentList within = CopyOf(restriction);
    AnswerQuery(inquiry, *query, restriction ? &within : nullptr);
  });
}

int32_t VrkPrevZapros(const ZAPROS1* query) {
  return Guard({query}, [&](Library& library) {
    library.free_text.previous_query.Put(*query);
    return VRK_OK;
  });
}

int32_t VrkSearchRubStatus_AndSort(const MASKA_IdxRub* rubric, const Schala* databases,
                                   const SchalaE* restriction, SchalaE* out, const MASKA* keys,
                                   uint16_t order, uint16_t status) {
  ZAPROS1 query = rubric ? RubricQuery(*rubric, status) : ZAPROS1{};
  return VrkSearchBd_AndSort(rubric ? &query : nullptr, databases, restriction, out, keys, order);
}

int32_t VrkSearchBd_Sort_SearchStr(const ZAPROS1* query, const Schala* databases,
                                   const SchalaE* previous, SchalaE* out, const MASKA* keys,
                                   const uint16_t* order, bool text_mode) {
  return RunStrategy({query, databases, out, keys, order}, previous, SearchTitles,
                     TextMode{text_mode});
}

int32_t VrkSearchBd_Sort_SearchStr_New(const ZAPROS1* query, const Schala* databases,
                                       const SchalaE* previous, SchalaE* out, const MASKA* keys,
                                       const uint16_t* order, bool) {
  return RunStrategy({query, databases, out, keys, order}, previous, SearchNewTitles);
}

int32_t VrkSearchBd_Sort_SearchStrTxt(const ZAPROS1* query, const Schala* databases,
                                      const SchalaE* previous, SchalaE* out, const MASKA* keys,
                                      const uint16_t* order, bool text_mode) {
  return RunStrategy({query, databases, out, keys, order}, previous, SearchPhrase,
                     TextMode{text_mode});
}

int32_t VrkSearchBd_Sort_NumPr(const ZAPROS1* query, const Schala* databases,
                               const SchalaE* previous, SchalaE* out, const MASKA* keys,
                               const uint16_t* order, bool) {
  return RunStrategy({query, databases, out, keys, order}, previous, SearchMentions);
}

int32_t VrkSearchBd_Sort_NumPr_GOOD(const ZAPROS1* query, const Schala* databases,
                                    const SchalaE* previous, SchalaE* out, const MASKA* keys,
                                    const uint16_t* order, bool text_mode) {
  return RunStrategy({query, databases, out, keys, order}, previous, SearchMentionsApart,
                     TextMode{text_mode});
}

int32_t VrkSearchBd_Etaps(const ZAPROS1* query, const Schala* databases, const SchalaE* previous,
                          SchalaE* out, const MASKA* keys, const uint16_t* order) {
  return Inquire({query, databases, out, keys, order}, WhenIdle::kLeaveOut, [&](Inquiry& inquiry) {
    const DocumentList within = CopyOf(previous);
    SearchWordStages(inquiry, *query, previous ? &within : nullptr);
    inquiry.ForgetFailure();
  });
}

int32_t SearchBd_AndSort_Alt(const ZAPROS1* query, const Schala* databases, SchalaE* out,
                             const MASKA* keys, uint16_t order, bool* unanswered) {
  return RunSpecialSearch({query, databases, out, keys, &order}, unanswered, SearchSpecialPhrase);
}

int32_t SearchBd_AndSort_Alt_VO(const ZAPROS1* query, const Schala* databases, SchalaE* out,
                                const MASKA* keys, uint16_t order, bool* unanswered) {
  return RunSpecialSearch({query, databases, out, keys, &order}, unanswered, SearchAuthority);
}

int32_t AddSchToSch(uint16_t op, const SchalaE* x, const SchalaE* y, SchalaE* entries,
                    Schala* counts) {
  return Guard({x, entries, counts, counts ? counts->items : nullptr}, [&](Library& library) {
    const DocumentList stage = Narrowed(library.engine, CopyOf(x), CopyOf(y), op);
    if (stage.empty() || counts->count >= VRK_MAX_STAGES) return VRK_OK;
    const uint64_t count = uint64_t{entries->count} + stage.size();
    if (count > UINT32_MAX) return VRK_NO_MEMORY;  // more than a list can count
    void* const grown = std::realloc(entries->items, count * sizeof(ENRec));
    if (grown == nullptr) return VRK_NO_MEMORY;
    entries->items = static_cast<ENRec*>(grown);
    std::ranges::copy(stage, entries->items + entries->count);
    entries->count += stage.size();
    counts->items[counts->count++] = stage.size();
    return VRK_OK;
  });
}
