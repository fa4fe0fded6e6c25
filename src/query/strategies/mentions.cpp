// The strategies that look for an act number in the titles and texts of other acts.
#include "platform/cp1251.h"
#include "query/recognisers/form_numbers.h"
#include "query/staged_list.h"
#include "query/strategies.h"
#include "query/strategies/word_search.h"

namespace vrk {
namespace {

// The two lists may share documents; the callers see to it that each is listed once.
struct Mentions {
  DocumentList in_titles;
  DocumentList in_texts;
};

Mentions FindMentions(Inquiry& inquiry, const ZAPROS1& query) {
  const std::string as_form = WithFormWord(ToUpper(FreeString(query)));
  const bool is_form = inquiry.free_text().forms_recogniser.FormsInZapros(as_form).code > 0;
  // Without an act number condition there is nothing to look for, and both lists stay empty.
  if (!NamesCondition(query, VRK_COND_NUM_PR)) return {};

  // The number of a form goes on with a suffix that users leave out.
  std::string number(WordOf(query.Num_pr.entries[0]));
  // The cut leaves room for the "*" within the word's field. An empty number is left empty, as it
  // would otherwise turn into a bare "*".
  if (is_form && !number.empty()) number = Concat(number.substr(0, kLongestWord), "*");
  return {Find(inquiry, WordQuery(VRK_COND_CODE_AKT, {number}, kAdjacent)),
          Find(inquiry, WordQuery(VRK_COND_TEXT, {number}, kAdjacent))};
}

}  // namespace

void SearchMentions(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous) {
  const auto [titles, texts] = FindMentions(inquiry, query);
  if (previous.empty() && titles.empty() && texts.empty()) return;
  // One common sort; a document of `previous` that also mentions the number keeps its place in the
  // first stage.
  SortSch_Etaps(inquiry, {previous, titles, texts});
}

void SearchMentionsApart(Inquiry& inquiry, const ZAPROS1& query, DocumentList previous,
                         TextMode mode) {
  Mentions mentions = FindMentions(inquiry, query);
  if (mode == TextMode::kOff) inquiry.SortInPlace(previous);
  DocumentList answer = std::move(previous);
  // `answer` grows with each round, so the text hits lose what is in `previous` and in the title
  // hits. Previous {A}, titles {A, B} and texts {B, C} give A, B, C.
  for (DocumentList* part : {&mentions.in_titles, &mentions.in_texts}) {
    DocumentList fresh = Without(inquiry, std::move(*part), answer);
    // Sorted only after the subtraction, so no document that is dropped takes part in the sort.
    inquiry.SortInPlace(fresh);
    answer = Joined(std::move(answer), fresh);
  }
  // The subtractions and sorts run through the same inquiry, so the answer is collected in a local
  // list and set last.
  inquiry.SetOut(std::move(answer));
}

}  // namespace vrk
