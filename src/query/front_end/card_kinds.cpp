// The steps that search each card condition on its own and combine what they find.
#include <algorithm>

#include "platform/cp1251.h"
#include "query/classifiers.h"
#include "query/front_end/steps.h"
#include "query/recognisers/issuers.h"
#include "query/record.h"
#include "query/staged_list.h"
#include "query/word_stages.h"

namespace vrk {

void FrontEnd::SearchEachCardKind() {
  for (const auto [kind, condition] : kKindsOfConditions) {
    if (!kinds_.Has(kind & kCardKinds)) continue;
    if (Run(WithOrder(query_, {static_cast<uint16_t>(condition)}))) {
      matches_[kind] = inquiry_.out();
    } else {
      missing_ |= kind;
    }
  }
}

void FrontEnd::StartFromOnlyKind() {
  if (kinds_.card_count != 1 || missing_ == kinds_.mask || !Adopt()) return;
  staged_ = true;
  if (IsOnly(kNumber)) WidenFoundNumber();
}

void FrontEnd::StartFromAllKinds() {
  const KindMask card_kinds = kinds_.mask & kCardKinds;
  const std::optional<size_t> row = FindEtapRow(card_kinds);
  if (kinds_.card_count < 2 || missing_ != 0 || !row) return;
  DocumentList matches = MatchesOfAll(card_kinds);
  if (matches.empty()) {
    fruitless_rows_.set(*row);
    return;
  }
  working_ = std::move(matches);
  staged_ = true;
  inquiry_.SortInPlace(working_);
}

/// Ranks what matches the whole card by the words, and adds what only the words find.
void FrontEnd::RefineByWords() {
  if (!staged_ || working_.empty()) return;
  if (text_present_) {
    SearchWordStages(inquiry_, query_, &working_);
    working_ = inquiry_.hits();
  }
  AddFreeStringHits(RecogniseForm(upper_free_string()));
  if (inquiry_.found()) open_ = false;
}

/// What the free string can still tell depends on the conditions that the host has made of it.
void FrontEnd::AddFreeStringHits(const std::optional<Form>& form) {
  const bool number_and_words = IsOnly(kNumber | kTextWords);
  if (IsOnly(kActType | kIssuer) || IsOnly(kDate) || IsOnly(kNumber)) return;
  if (number_and_words && missing_ != 0) return;

  if (IsOnly(kActType)) {
    const bool declaration = SingleCode(query_.Vid_akt) == kDeclaration;
    AddTitles(declaration ? WithFreeString(query_, "декларация"_cp) : query_, TextMode::kOff);
  } else if (IsOnly(kIssuer) && SingleCode(query_.Org_pr) != kLork) {
    AddTitles(WithFreeString(query_, GetOrganFromStr(query_)), TextMode::kOff);
  } else if (IsOnly(kIssuer) || IsOnly(kIssuer | kTextWords) || form) {
    AddPhrase(query_, text_mode());
    if (form && number_and_words) PreferTitlesWith(form->text);
  } else {
    AddTitles(query_, text_mode());
  }
}

/// Nothing matches the whole query, so offer what matches the most telling parts of it.
void FrontEnd::RankPartialMatches() {
  if (!open_ || !card_present_) return;
  if (text_present_) {
    ZAPROS1 by_words = query_;
    by_words.Code_akt = query_.Text;
    by_words.Code_akt.op = VRK_AND;
    inquiry_.Run(WithOrder(by_words, {VRK_COND_CODE_AKT}));
    matches_[kTitleWords] = inquiry_.hits();
    inquiry_.Run(WithOrder(by_words, {VRK_COND_TEXT}));
    matches_[kTextWords] = inquiry_.hits();
  }

  RowStages stages;
  for (size_t row = 0; row < kEtapRows; ++row) {
    const bool takes_part = EtapTable[row].Position(kinds_.card_count, text_present_).has_value();
    if (!takes_part || fruitless_rows_[row]) continue;
    DocumentList matches = MatchesOfAll(EtapTable[row].key);
    if (inquiry_.ok()) stages[row] = std::move(matches);
  }
  SortSch_EtapsEx(inquiry_, std::move(stages), kinds_.card_count, text_present_);

  if (!inquiry_.out().empty() && NamesForm(upper_free_string())) {
    SearchPhrase(inquiry_, query_, {}, text_mode());
  }
}

/// An operation of the inquiry only when there are several lists and none of them is empty.
DocumentList FrontEnd::MatchesOfAll(KindMask kinds) {
  std::vector<const DocumentList*> lists;
  for (KindMask kind = 1; kind <= kinds; kind <<= 1) {
    if (kinds & kind) lists.push_back(&matches_[kind]);
  }
  if (std::ranges::any_of(lists, &DocumentList::empty)) return {};
  DocumentList matches = *lists.front();
  for (const DocumentList* list : std::span(lists).subspan(1)) {
    inquiry_.Combine(std::move(matches), VRK_AND, *list);
    matches = inquiry_.out();
  }
  return matches;
}

}  // namespace vrk
