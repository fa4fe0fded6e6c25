// The steps for what leads the answer, and for state registration numbers and act numbers.
#include "query/front_end/steps.h"
#include "query/recognisers/numbers.h"
#include "query/record.h"
#include "query/topics.h"
#include "search/combsps.h"
#include "search/execution.h"

namespace vrk {
namespace {

/// The query with its state registration number taken for one more act number.
ZAPROS1 AsActNumber(ZAPROS1 query) {
  ConditionOrder order = {VRK_COND_NUM_PR};
  for (const uint16_t condition : OrderOf(query)) {
    if (condition != VRK_COND_NUM_PR && condition != VRK_COND_NUM_GOS_REG) {
      order.push_back(condition);
    }
  }
  SetOrder(query, order);
  query.Num_pr.op = VRK_AND;
  AppendWord(query.Num_pr, VRK_OR, WordOf(query.Num_gos_reg.entries[0]));
  query.Num_pr.entries[0].op = VRK_AND;
  return query;
}

}  // namespace

void FrontEnd::LeadWithPreviousQueryOrTopic() {
  if (const auto previous = inquiry_.free_text().previous_query.Take()) {
    Run(*previous);
  } else if (auto topic = FindTopicQuery(FreeString(query_))) {
    const NumberList databases = {topic->database};
    inquiry_.SetOutcome(SearchBd(inquiry_.search(), topic->query, databases, restriction_));
  }
  AdoptAsLead();
}

/// Answers whether the free string holds such a number. One that stands alone becomes the query.
bool FrontEnd::LeadWithStateNumber() {
  const std::optional<StateNumberQuery> number = ExtractNumGosReg(query_);
  if (!number) return false;
  if (number->alone) {
    query_ = number->query;
    query_.interpret = VRK_INTERPRET;
  } else {
    Run(number->query);
    AdoptAsLead();
  }
  return true;
}

/// A number that only a mask can match makes a plain query: words would add nothing to it.
void FrontEnd::LoosenActNumber() {
  const std::optional<NormalisedQuery> loosened = NormZaprosNumDate(query_);
  if (!loosened) return;
  if (loosened->reason == NormalisedQuery::kJoinedNumbers) {
    joined_numbers_ = loosened->query;
  } else {
    query_ = loosened->query;
    query_.interpret = VRK_REWRITTEN;
  }
}

/// The acts registered under the number, then those that bear it as their own.
void FrontEnd::AnswerStateNumber() {
  if (!kinds_.Has(kStateNumber)) return;
  Run(WithOrder(query_, {VRK_COND_NUM_GOS_REG}));
  const DocumentList registered = inquiry_.hits();

  Run(AsActNumber(joined_numbers_.value_or(query_)));
  inquiry_.SortFound();
  if (!registered.empty()) {
    inquiry_.SetOut(RemoveRepeats(inquiry_.engine(), Joined(registered, inquiry_.out())));
  }
  Close();
}

}  // namespace vrk
