// The steps that go by the free string: a number that may be a statistical form's, and mere words.
#include "platform/cp1251.h"
#include "query/front_end/steps.h"
#include "query/recognisers/form_numbers.h"
#include "query/record.h"
#include "query/word_stages.h"

namespace vrk {

/// Behind the acts that bear the number come those that mention it, or the form of that number.
void FrontEnd::WidenFoundNumber() {
  const NumberShape shape = ParseFormNum(FreeString(query_));
  if (shape == NumberShape::kOfLaw) return inquiry_.SortInPlace(working_);
  if (shape == NumberShape::kPlain) AddPhrase(query_, text_mode());

  const std::optional<Form> form = RecogniseForm(WithFormWord(upper_free_string()));
  if (!form) return;
  SearchPhrase(inquiry_, WithFreeString(query_, form->text), {}, TextMode::kOn);
  Adopt();
  if (!PreferTitlesWith(form->text)) return;
  inquiry_.Merge(matches_[kNumber], working_);
  Adopt();
  inquiry_.SortInPlace(working_);
}

/// The query's only condition matches nothing. If it is a number, it may be a form's, or one that
/// acts merely mention.
void FrontEnd::ReplaceMissingKind() {
  if (kinds_.card_count != 1 || missing_ != kinds_.mask) return;
  card_present_ = false;
  if (!IsOnly(kNumber)) return;

  if (const std::optional<Form> form = RecogniseForm(WithFormWord(upper_free_string()))) {
    AddPhrase(WithFreeString(query_, form->text), TextMode::kOn);
    if (PreferTitlesWith(form->text)) return;
  }
  if (ParseFormNum(FreeString(query_)) == NumberShape::kPlain) {
    SearchMentions(inquiry_, query_, working_);
  }
}

/// Still no act for the number, which may come with words: look for it in titles and texts.
void FrontEnd::ReplaceMissingNumber() {
  if (kinds_.card_count != 1 || !inquiry_.out().empty()) return;
  if (IsOnly(kNumber | kTextWords)) {
    const std::string typed(FreeString(query_));
    const std::string name = AsFormName(typed);
    if (const auto form = RecogniseForm(Contains(name, "ФОРМ"_cp) ? name : WithFormWord(name))) {
      SetFieldText(query_.free, form->text);
      StartFromPhrase();
      PreferTitlesWith(form->respelled ? form->text : typed);
      return;
    }
  } else if (!IsOnly(kNumber)) {
    return;
  }

  if (ParseFormNum(FreeString(query_)) != NumberShape::kPlain) return StartFromPhrase();
  SearchMentions(inquiry_, query_, working_);
  if (Adopt()) staged_ = true;
}

/// What the phrase finds already has the words, so they need no search of their own.
void FrontEnd::StartFromPhrase() {
  if (!AddPhrase(query_, text_mode())) return;
  staged_ = true;
  text_present_ = false;
}

void FrontEnd::SearchByWordsAlone() {
  if (text_present_) {
    const std::optional<Form> form = RecogniseForm(upper_free_string());
    if (!form) return SearchWordStages(inquiry_, query_, nullptr);
    SearchPhrase(inquiry_, query_, {}, TextMode::kOn);
    Adopt();
    PreferTitlesWith(form->text);
  } else if (!FreeString(query_).empty() && inquiry_.out().empty()) {
    const std::optional<Form> form = RecogniseForm(WithFormWord(upper_free_string()));
    if (!form) return;
    SetFieldText(query_.free, form->text);
    AddPhrase(query_, TextMode::kOn);
  }
}

}  // namespace vrk
