// The strategies that look for the words in titles.
#include <algorithm>

#include "query/classifiers.h"
#include "query/recognisers/act_types.h"
#include "query/staged_list.h"
#include "query/strategies.h"
#include "query/strategies/word_search.h"

namespace vrk {
namespace {

// Title words may be spread out, with up to ten others among them; a search within `previous`
// allows three.
constexpr int32_t kTitleWindow = 10;
constexpr int32_t kRestrictedTitleWindow = 3;

// Looks at the first condition only; a title condition further down the order list does not
// restrict the search.
bool IsRestricted(const ZAPROS1& query) { return query.order[0] == VRK_COND_CODE_AKT; }

DocumentList FindTitles(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous) {
  const DocumentList dated = FindDateInWords(inquiry, query, VRK_COND_CODE_AKT, kTitleWindow);
  // The restriction is tested first, so a special title searched within `previous` gets the window
  // of 3, not that of adjacent words.
  const int32_t window = IsRestricted(query)     ? kRestrictedTitleWindow
                         : IsSpecialTitle(query) ? kAdjacent
                                                 : kTitleWindow;
  const ZAPROS1 by_title = WordQuery(VRK_COND_CODE_AKT, SplitWords(FreeString(query)), window);
  return United(inquiry, dated, Find(inquiry, by_title, IsRestricted(query) ? &previous : nullptr));
}

/// Whether so many title hits go ahead of the previous list. The more words were typed, the more
/// hits can still be meant; with an act type the previous list is the better guess.
bool TitlesLead(const ZAPROS1& query, size_t hit_count, bool names_one_title) {
  // Indexed by the number of words: up to two words allow 5 hits, three allow 8, four 12, five 18,
  // and six or more 22.
  constexpr size_t kMostByWordCount[] = {5, 5, 5, 8, 12, 18, 22};
  if (IsRestricted(query)) return true;
  // Comes before the test for a single title, so with an act type even a special title does not
  // lead. The answer for no hits changes nothing, as there is then nothing to put first.
  if (FirstCode(query.Vid_akt) != kAnyActType) return hit_count == 0;
  const size_t words = SplitWords(FreeString(query)).size();
  return names_one_title ||
         hit_count <= kMostByWordCount[std::min(words, std::size(kMostByWordCount) - 1)];
}

}  // namespace

void SearchTitles(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous,
                  TextMode mode) {
  const DocumentList titles = FindTitles(inquiry, query, previous);
  const bool names_one_title =
      IsSpecialTitle(query) || HasVidAktPrefix(query) == ActTypePrefix::kAssemblyOnly;
  const bool lead = TitlesLead(query, titles.size(), names_one_title);
  if (mode == TextMode::kOff) {
    // Both lists are sorted together, and a document in both appears in the leading one.
    return SortSch_Etaps(inquiry, {lead ? titles : previous, lead ? previous : titles});
  }
  // Only the title hits are sorted, because in text mode the order of `previous` has to survive.
  // The merge reads them back from the inquiry's output.
  inquiry.Sort(titles);
  inquiry.Merge(lead ? inquiry.out() : previous, lead ? previous : inquiry.out());
}

void SearchNewTitles(Inquiry& inquiry, const ZAPROS1& query, const DocumentList& previous) {
  DocumentList titles = FindTitles(inquiry, query, previous);
  if (IsRestricted(query)) {
    // The title hits go first here, so the overlap is taken out of `previous` instead.
    return SortSch_Etaps(inquiry, {titles, Without(inquiry, previous, titles)});
  }
  // Subtracted before the count is judged. Eight title hits for two words and no act type would
  // not lead, but if four of them are in `previous`, the other four do.
  titles = Without(inquiry, std::move(titles), previous);
  const bool lead = TitlesLead(query, titles.size(), IsSpecialTitle(query));
  SortSch_Etaps(inquiry, {lead ? titles : previous, lead ? previous : titles});
}

}  // namespace vrk
