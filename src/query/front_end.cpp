#include "query/front_end.h"

#include "fulltext/text_search.h"
#include "platform/cp1251.h"
#include "query/front_end/steps.h"
#include "query/recognisers/act_types.h"
#include "search/execution.h"
#include "search/status_filter.h"

namespace vrk {
namespace {

bool IsValidity(int status) {
  return status == VRK_LOST_FORCE || status == VRK_IN_FORCE || status == VRK_NOT_YET_IN_FORCE;
}

}  // namespace

void FrontEnd::Answer() {
  ResetLastTxtQuery(inquiry_.search().full_text);
  inquiry_.engine().cancel.Clear();
  const char status = query_.status;
  if (interpreted()) Interpret();
  if (!interpreted()) FinishPlainQuery(status);  // it was one, or a step has made it one
}

void FrontEnd::Interpret() {
  // What is known in advance, or named by its number, leads the answer.
  LeadWithPreviousQueryOrTopic();
  if (!LeadWithStateNumber()) LoosenActNumber();
  if (!interpreted()) return;

  kinds_ = KindsOf(query_);
  text_present_ = kinds_.Has(kTextWords);
  card_present_ = kinds_.Has(kCardKinds);

  // Queries that ask for one particular act.
  AnswerSpecialPhrase();
  AnswerAuthority();
  IgnoreDateOfKnownLaw();
  if (kinds_.Has(kActType)) AddDraftActTypes(query_);
  AnswerKnownAct();
  AnswerSpecialTitle();
  AnswerDespiteWrongIssuer();
  AnswerStateNumber();

  // All others. The card comes first; when it is of no help, the words must do.
  if (open_) {
    if (card_present_) SearchByCard();
    if (!card_present_) SearchByWordsAlone();
  }
  PutLeadFirst();
}

void FrontEnd::SearchByCard() {
  SearchEachCardKind();
  StartFromOnlyKind();
  ReplaceMissingKind();
  ReplaceMissingNumber();
  StartFromAllKinds();
  RefineByWords();
  RankPartialMatches();
}

void FrontEnd::PutLeadFirst() {
  if (!lead_.empty()) inquiry_.Merge(lead_, inquiry_.out());
}

void FrontEnd::FinishPlainQuery(char status) {
  Search& search = inquiry_.search();
  // The host's own record is run, so that the host sees how the search has normalised it.
  if (open_) inquiry_.SetOutcome(SearchBd(search, query_, inquiry_.databases(), restriction_));
  const int validity = IsDigit(status) ? status - '0' : VRK_LOST_FORCE;
  if (inquiry_.found() && IsValidity(validity)) {
    inquiry_.SetOutcome(FilterByStatus(search, inquiry_.out(), validity));
  }
  inquiry_.SortFound();
}

void AnswerQuery(Inquiry& inquiry, ZAPROS1& query, const DocumentList* restriction) {
  FrontEnd(inquiry, query, restriction).Answer();
}

ZAPROS1 RubricQuery(const MASKA_IdxRub& rubric, uint16_t status) {
  constexpr char kAnyStatus = '2';
  return {.Idx_ryb = {.op = VRK_AND, .entries = {rubric}},
          .status = IsValidity(status) ? static_cast<char>('0' + status) : kAnyStatus};
}

}  // namespace vrk
