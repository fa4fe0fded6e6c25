#include "query/word_stages.h"

#include "fulltext/rewrite/rewrite.h"
#include "fulltext/text_search.h"
#include "query/kinds.h"
#include "query/recognisers/word_tests.h"
#include "query/record.h"
#include "query/staged_list.h"
#include "search/execution.h"

namespace vrk {
namespace {

constexpr int32_t kNearWindow = 3;

/// The name of a standard means nothing in parts.
bool IsStandardPrefix(std::string_view word) {
  return RewriteQueryText({}, word, RewriteMode::kStandard) || EqualsIgnoringCase(word, "СТБ"_cp);
}

/// The documents that hold the words in one field.
struct Closeness {
  DocumentList adjacent;  ///< side by side; never filled for a single word
  DocumentList near;      ///< the others

  bool empty() const { return adjacent.empty() && near.empty(); }
};

class WordSearch {
 public:
  WordSearch(Inquiry& inquiry, const ZAPROS1& query, const DocumentList* previous)
      : inquiry_(inquiry), previous_(previous), words_(WordsOf(query.Text)), query_(query) {
    CopyWords(query.Text, query_.Code_akt);
    query_.Code_akt.op = VRK_AND;
  }

  Closeness In(VrkCondition field) {
    Closeness found{.near = Find(field, kNearWindow)};
    if (found.near.empty() || words_.size() < 2) return found;
    found.adjacent = Find(field, 0);
    inquiry_.Combine(found.near, VRK_AND_NOT, found.adjacent);
    found.near = inquiry_.hits();
    return found;
  }

  DocumentList InHeadings() { return Find(VRK_COND_TEXT, 0, VRK_TEXT_HEADINGS); }

  /// The last resort: texts that hold some of the words close together.
  DocumentList InParts() {
    if (words_.size() == 1 || std::ranges::any_of(words_, IsStandardPrefix)) return {};
    inquiry_.SetOutcome(SearchWordCombinations(inquiry_.search().full_text, query_.Text.entries,
                                               inquiry_.databases(),
                                               previous_ ? *previous_ : DocumentList()));
    return inquiry_.hits();
  }

 private:
  /// Runs the record itself and no copy: InParts must hand over the very entries that were last
  /// searched for, to be given their prepared forms.
  DocumentList Find(VrkCondition field, int32_t window, uint16_t options = 0) {
    VrkTextBlock& block = WordBlock(query_, field);
    block.options = VRK_TEXT_IN_ORDER | options;
    block.window = window;
    SetOrder(query_, {static_cast<uint16_t>(field)});
    inquiry_.SetOutcome(SearchBd(inquiry_.search(), query_, inquiry_.databases(), previous_));
    return inquiry_.hits();
  }

  Inquiry& inquiry_;
  const DocumentList* const previous_;
  const WordList words_;
  ZAPROS1 query_;
};

/// A date and two more card conditions point at a document even when its words are others.
bool CardIsEnough(const Kinds& kinds) { return kinds.card_count > 2 && kinds.Has(kDate); }

}  // namespace

void SearchWordStages(Inquiry& inquiry, const ZAPROS1& query, const DocumentList* previous) {
  const Kinds kinds = KindsOf(query);
  if (!kinds.Has(kTextWords)) return;

  WordSearch search(inquiry, query, previous);
  const Closeness title = search.In(VRK_COND_CODE_AKT);
  const DocumentList headings = search.InHeadings();
  Closeness text = search.In(VRK_COND_TEXT);
  if (title.empty() && text.empty()) text.near = search.InParts();

  const auto with_heading = [&](const DocumentList& stage) {
    return Narrowed(inquiry.engine(), stage, headings);
  };
  StagedList stages = {with_heading(title.adjacent),
                       with_heading(title.near),
                       with_heading(text.adjacent),
                       headings,
                       title.adjacent,
                       title.near,
                       text.adjacent,
                       text.near};
  if (previous != nullptr && CardIsEnough(kinds)) {
    stages.insert(stages.end(), {with_heading(*previous), *previous});
  }
  inquiry.ForgetFailure();
  if (!std::ranges::all_of(stages, &DocumentList::empty)) SortSch_Etaps(inquiry, stages);
}

}  // namespace vrk
