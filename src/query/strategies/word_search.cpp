/*
 * Builds queries for words in one field, runs them and combines their hits. All operations go
 * through the one inquiry, and its hits are those of the last operation, so callers keep the
 * returned lists rather than read the inquiry again. FindDateInWords supplies the `dated` list
 * that United adds to an ordinary search.
 */
#include "query/strategies/word_search.h"

#include "engine/dates.h"
#include "query/recognisers/special_titles.h"

namespace vrk {

// Starts from an empty record, so conditions of the user's query have no effect unless a caller
// adds them.
ZAPROS1 WordQuery(VrkCondition field, const WordList& words, int32_t window) {
  ZAPROS1 query{};
  SetOrder(query, {static_cast<uint16_t>(field)});
  WriteWords(WordBlock(query, field), words);
  RequireInOrder(WordBlock(query, field), window);
  return query;
}

DocumentList Find(Inquiry& inquiry, const ZAPROS1& word_query, const DocumentList* restriction) {
  inquiry.RunWords(word_query, restriction);
  return inquiry.hits();
}

DocumentList FindDateInWords(Inquiry& inquiry, const ZAPROS1& query, VrkCondition field,
                             int32_t window) {
  constexpr size_t kDateLength = 10;
  const std::string_view date = FieldText(query.D_pr.entries[0].date);
  std::string text(FreeString(query));
  const size_t at = text.find(date);
  // The test for an empty date is needed because find reports an empty string at position 0, and
  // the replacement would then overwrite the first ten characters.
  if (date.empty() || at == text.npos) return {};
  text.replace(at, kDateLength, DateToWords(date));
  // The words are views into the local `text`, which lives until the search is done.
  return Find(inquiry, WordQuery(field, SplitWords(text), window));
}

DocumentList United(Inquiry& inquiry, const DocumentList& dated, const DocumentList& hits) {
  if (dated.empty()) return hits;
  inquiry.Combine(dated, VRK_OR, hits);
  return inquiry.hits();
}

DocumentList Without(Inquiry& inquiry, DocumentList list, const DocumentList& others) {
  if (list.empty() || others.empty()) return list;
  inquiry.Combine(std::move(list), VRK_AND_NOT, others);
  return inquiry.hits();
}

bool IsSpecialTitle(const ZAPROS1& query) {
  // Both the statute titles and the single opening word count as special.
  return GetSpecTitleFromStr(query) != SpecialTitle::kNone;
}

}  // namespace vrk
