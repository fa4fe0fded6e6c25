// The verbs that the steps of the front end share.
#include "platform/cp1251.h"
#include "query/front_end/steps.h"
#include "query/recognisers/form_numbers.h"
#include "query/record.h"

namespace vrk {

bool FrontEnd::interpreted() const { return query_.interpret == VRK_INTERPRET; }

std::string FrontEnd::upper_free_string() const { return ToUpper(FreeString(query_)); }

// An empty or failed search leaves the old lead alone. Otherwise, given sort keys, the sort is an
// operation too and its result becomes the outcome.
void FrontEnd::AdoptAsLead() {
  if (inquiry_.Adopt(lead_)) inquiry_.SortInPlace(lead_);
}

bool FrontEnd::AddTitles(const ZAPROS1& query, TextMode mode) {
  SearchTitles(inquiry_, query, working_, mode);
  return Adopt();
}

bool FrontEnd::AddPhrase(const ZAPROS1& query, TextMode mode) {
  SearchPhrase(inquiry_, query, working_, mode);
  return Adopt();
}

bool FrontEnd::PreferTitlesWith(std::string_view text) {
  return AddTitles(WithOrder(WithFreeString(query_, text), {VRK_COND_CODE_AKT}), TextMode::kOn);
}

bool FrontEnd::NamesForm(std::string_view text) const {
  return inquiry_.free_text().forms_recogniser.FormsInZapros(text).code > 0;
}

std::optional<FrontEnd::Form> FrontEnd::RecogniseForm(std::string text) const {
  const int32_t code = inquiry_.free_text().forms_recogniser.FormsInZapros(text).code;
  if (code > 0) return Form{std::move(text)};
  // A negative code ends the attempt; zero goes on, unless the text already has a hyphen.
  if (code < 0 || Contains(text, '-')) return std::nullopt;

  // The number comes from the query's own free string, not from `text`. For "1т" it is "1-т", and
  // the recogniser must then accept "форма 1-т" before it counts as a form.
  const std::optional<std::string> number = ParseFormNumEx(FreeString(query_));
  if (!number || !NamesForm(WithFormWord(*number))) return std::nullopt;
  return Form{WithFormWord(*number), true};
}

}  // namespace vrk
