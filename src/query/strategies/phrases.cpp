// The strategy that looks for the words as a phrase.
#include "query/classifiers.h"
#include "query/recognisers/form_numbers.h"
#include "query/staged_list.h"
#include "query/strategies.h"
#include "query/strategies/word_search.h"

namespace vrk {
namespace {

// Lets one other word stand among those of the phrase, where kAdjacent lets none.
constexpr int32_t kPhraseWindow = 1;

/// The term under which texts that name the query's statistical form are indexed; empty for none.
std::string FormTerm(Inquiry& inquiry, const ZAPROS1& query) {
  FreeText& free_text = inquiry.free_text();
  const FormAnswer form = free_text.forms_recogniser.FormsInZapros(AsFormName(FreeString(query)));
  if (form.code <= 0) return "";
  // The term becomes one word of a text search, so the size of a word's field goes along as the
  // limit.
  return free_text.canonic_text.GetCanonicalQuery(LinguisticFolder(inquiry.engine().root_folder),
                                                  form.text, sizeof(MASKA::word));
}

ZAPROS1 HeadingQuery(const WordList& words) {
  ZAPROS1 query = WordQuery(VRK_COND_TEXT, words, kAdjacent);
  // Added after WordQuery, whose RequireInOrder assigns the options; set earlier, the flag would
  // be lost.
  query.Text.options |= VRK_TEXT_HEADINGS;
  return query;
}

void SearchPhraseInTitles(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous) {
  const WordList words = SplitWords(FreeString(query));
  const DocumentList dated = FindDateInWords(inquiry, query, VRK_COND_CODE_AKT, kAdjacent);
  const DocumentList titles =
      United(inquiry, dated, Find(inquiry, WordQuery(VRK_COND_CODE_AKT, words, kPhraseWindow)));

  ZAPROS1 by_heading = HeadingQuery(words);
  // The user's flags belong to the title words, but headings are searched through the text block,
  // so they are carried over.
  CopyWordFlags(query.Code_akt, by_heading.Text);
  const DocumentList headings = Find(inquiry, by_heading);
  if (headings.empty()) return SortSch_Etaps(inquiry, {previous, titles});
  // A document counts for its earliest stage. Narrowed gives back the whole list when nothing is
  // shared: with previous {A, B}, titles {C, D} and headings {B, E} the stages yield B, then C and
  // D, then E, then A.
  SortSch_Etaps(inquiry,
                {Narrowed(inquiry.engine(), previous, headings),
                 Narrowed(inquiry.engine(), titles, headings), headings, previous, titles});
}

/// A long phrase about an issuing body that few texts hold says more than the body alone.
bool IsTellingPhrase(const Inquiry& inquiry, const ZAPROS1& query, size_t hit_count) {
  // Up to three sort keys, seven words are enough; with four keys it takes eight. The hit limit is
  // inclusive, and no hits at all pass too.
  constexpr size_t kLeastWords = 7, kLeastWordsOverSortKeys = 4, kMostHits = 14;
  const size_t words = SplitWords(FreeString(query)).size();
  return FirstCode(query.Org_pr) != kAnyIssuer && FirstCode(query.Vid_akt) == kAnyActType &&
         words >= kLeastWords && words >= inquiry.sort_key_count() + kLeastWordsOverSortKeys &&
         hit_count <= kMostHits;
}

void SearchPhraseInTexts(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous) {
  constexpr size_t kShortAnswer = 10;
  const std::string form_term = FormTerm(inquiry, query);
  // The list may hold a view of form_term, which therefore has to live as long as the list. If the
  // phrase already fills every entry, the form term falls off the end when the words are written.
  WordList words = SplitWords(FreeString(query));
  if (!form_term.empty()) words.push_back(form_term);

  const DocumentList dated = FindDateInWords(inquiry, query, VRK_COND_TEXT, kAdjacent);
  // The words of a special title must stand side by side; other phrases may have one word in
  // between.
  const int32_t window = IsSpecialTitle(query) ? kAdjacent : kPhraseWindow;
  const DocumentList texts =
      United(inquiry, dated, Find(inquiry, WordQuery(VRK_COND_TEXT, words, window)));
  const DocumentList headings = Find(inquiry, HeadingQuery(words));
  if (headings.empty()) {
    SortSch_Etaps(inquiry, {texts});
  } else {
    // Texts with the phrase in a heading come first, then the other heading hits, then the
    // remaining texts. `previous` is kept out of this sort so that it keeps its order.
    SortSch_Etaps(inquiry, {Narrowed(inquiry.engine(), texts, headings), headings, texts});
  }

  const DocumentList hits = inquiry.hits();
  // Judged by the text hits alone, without those found in headings only. For a form, the ranked
  // hits and `previous` count together: 4 and 5 make 9 and the hits lead, 5 and 5 do not.
  const bool lead = IsTellingPhrase(inquiry, query, texts.size()) ||
                    (!form_term.empty() && hits.size() + previous.size() < kShortAnswer);
  inquiry.Merge(lead ? hits : previous, lead ? previous : hits);
}

}  // namespace

void SearchPhrase(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous,
                  TextMode mode) {
  if (mode == TextMode::kOn) return SearchPhraseInTexts(inquiry, query, previous);
  SearchPhraseInTitles(inquiry, query, previous);
}

}  // namespace vrk
