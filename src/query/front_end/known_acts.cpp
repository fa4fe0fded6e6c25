// The steps for queries that ask for one particular act.
#include "fulltext/text_search.h"
#include "platform/cp1251.h"
#include "query/classifiers.h"
#include "query/front_end/steps.h"
#include "query/recognisers/act_types.h"
#include "query/recognisers/code_names.h"
#include "query/recognisers/special_titles.h"
#include "query/record.h"
#include "query/special_searches.h"

namespace vrk {
namespace {

/// The query for the acts of its type that have the words of its Text condition in their titles.
ZAPROS1 TextWordsAsTitle(const ZAPROS1& query) {
  ZAPROS1 by_title = WithOrder(query, {VRK_COND_VID_AKT, VRK_COND_CODE_AKT});
  by_title.Vid_akt.op = VRK_AND;
  CopyWords(query.Text, by_title.Code_akt);
  RequireInOrder(by_title.Code_akt, 1);
  return by_title;
}

}  // namespace

void FrontEnd::AnswerSpecialPhrase() {
  if (!SearchSpecialPhrase(inquiry_, query_)) return;
  open_ = false;
  if (inquiry_.ok()) Close();
}

void FrontEnd::AnswerAuthority() {
  if (open_ && IsOnly(kActType | kIssuer) && SearchAuthority(inquiry_, query_)) Close();
}

/// Users remember the date of a law less well than its name.
void FrontEnd::IgnoreDateOfKnownLaw() {
  if (FirstCode(query_.Vid_akt) != kLaw || !IsOnly(kActType | kDate | kTextWords)) return;
  --kinds_.card_count;
  if (GetCodeNameFromStr(query_)) kinds_.mask &= ~kDate;
}

void FrontEnd::AnswerKnownAct() {
  if (SingleCode(query_.Vid_akt) == kEdict && SingleCode(query_.Org_pr) == kLork) {
    AnswerLorkEdict();
  } else if (text_present_ && kinds_.card_count == 1 && IsOnly(kActType | kTextWords)) {
    AnswerCodeName(Subject::kAnyAct);
  }
}

/// ЛОРК issues no edicts: it is their subject, and its name belongs to the title.
void FrontEnd::AnswerLorkEdict() {
  --kinds_.card_count;
  kinds_.mask &= ~kIssuer;
  AnswerCodeName(Subject::kLork);
  if (IsOnly(kActType)) return;

  ZAPROS1 any_issuer = query_;
  any_issuer.Vid_akt.op = VRK_AND;
  any_issuer.Org_pr.op = 0;
  inquiry_.Run(any_issuer, &working_);
  Adopt();
}

void FrontEnd::AnswerCodeName(Subject subject) {
  if (SingleCode(query_.Vid_akt) == kAnyActType) return;
  const bool about_lork = subject == Subject::kLork;
  const std::optional<CodeName> name = GetCodeNameFromStr(query_, about_lork ? " ЛОРК"_cp : "");
  if (!name) return;

  if (name->title_search == CodeName::kByFreeString) {
    inquiry_.Run(GetVidAktFromStr(WithOrder(query_, {VRK_COND_VID_AKT})).value());
    Adopt();
  } else if (name->title_search == CodeName::kByTextWords && !about_lork) {
    inquiry_.Run(TextWordsAsTitle(query_));
    Adopt();
  }

  // The act is looked for by the title it is known by, which its text need not say.
  const auto in_place_of_free_string = [&](const std::string& text) {
    return text.empty() ? query_ : WithFreeString(query_, text);
  };
  const ZAPROS1 by_phrase = in_place_of_free_string(name->phrase);
  if (!AddPhrase(name->title.empty() ? by_phrase : in_place_of_free_string(name->title),
                 TextMode::kOff))
    return;
  // A second pass ranks all that the first has found by the typed words in their headings.
  if (FirstCode(query_.Vid_akt) == kEdict) AddPhrase(by_phrase, TextMode::kOff);
  Close();
}

void FrontEnd::AnswerSpecialTitle() {
  if (!text_present_ || kinds_.card_count != 1 || !IsOnly(kIssuer | kTextWords)) return;
  const SpecialTitle title = GetSpecTitleFromStr(query_);
  if (title == SpecialTitle::kNone) return;
  if (title == SpecialTitle::kStatute) {
    AddTitles(query_, TextMode::kOn);
    ResetLastTxtQuery(inquiry_.search().full_text);  // the same words must be prepared for texts
  }
  if (AddPhrase(query_, TextMode::kOn)) Close();
}

/// When the body has issued no act of the type, the user means an act about that body.
void FrontEnd::AnswerDespiteWrongIssuer() {
  if (!open_ || SingleCode(query_.Vid_akt) == kAnyActType) return;
  if (FirstCode(query_.Org_pr) == kAnyIssuer) return;
  if (Run(WithOrder(query_, {VRK_COND_VID_AKT, VRK_COND_ORG_PR}))) return;
  const std::optional<ZAPROS1> by_title = GetVidAktFromStr(query_);
  if (!by_title || !Run(*by_title)) return;
  query_.interpret = VRK_PLAIN;
  Close();
}

}  // namespace vrk
