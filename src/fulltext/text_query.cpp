// The text query: a prepared condition, run in passes that widen while too little is found.
#include "fulltext/index_search.h"
#include "fulltext/phrase_forms.h"
#include "fulltext/query_index.h"
#include "fulltext/query_text.h"
#include "fulltext/text_search.h"
#include "fulltext/widening.h"

namespace vrk {
namespace {

constexpr int32_t kFormPhraseWindow = 1;
constexpr int32_t kFormPhraseRetryWindow = 5;

/// A phrase of so many words is also looked for as a part of a heading, and then in that window.
constexpr size_t kWordsOfLongHeading = 3;
constexpr int32_t kHeadingRetryWindow = 2;

/// From this window on, a text condition that found nothing is widened a third time.
constexpr int32_t kWindowOfThirdWidening = 3;

/// What takes the place of a window of 0 that found nothing.
constexpr int32_t kRussianRetryWindow = 2;
constexpr int32_t kBelarusianRetryWindow = 1;
constexpr size_t kWordsOfLongQuotation = 10;
constexpr int32_t kLongQuotationRetryWindow = 30;

/// The passes of one condition over one index. Each adds to the records of those before it.
class Passes {
 public:
  Passes(const TextCondition& condition, LastQuery& last, IndexSearch& search, Bitset& records)
      : condition_(condition),
        query_(*last.prepared),
        so_far_(last.repetition),
        search_(search),
        records_(records) {}

  /// Answers what a word-combination search may start from.
  LastQuery::Outcome Run() && {
    ChooseLanguages();
    if (!condition_.form_phrase.empty()) SearchFormPhrase();
    if (condition_.field == kTextField && condition_.Has(VRK_TEXT_HEADINGS)) {
      SearchHeadings();
    } else if (hits() == 0 && so_far_.form_phrase_hits == 0) {
      SearchWords();
      if (WidensWindow()) SearchWider();
      if (WidensZeroWindow()) SearchBeyondZero();
    }
    return {query_.russian, so_far_.total_hits > 0};
  }

 private:
  void ChooseLanguages() {
    if (condition_.Has(VRK_TEXT_BELARUSIAN_ONLY)) {
      query_.russian.clear();
    } else if (condition_.Has(VRK_TEXT_RUSSIAN_ONLY)) {
      query_.belarusian.clear();
    }
  }

  void SearchFormPhrase() {
    const auto find_within = [&](int32_t window) {
      return Find(Concat(condition_.form_phrase, " "), WindowSuffix(window, WordOrder::kAsGiven));
    };
    russian_hits_ = find_within(kFormPhraseWindow);
    so_far_.form_phrase_hits += russian_hits_;
    if (so_far_.form_phrase_hits == 0) russian_hits_ = find_within(kFormPhraseRetryWindow);
  }

  void SearchHeadings() {
    if (query_.russian.empty()) return;  // The tags alone would find every heading.
    const std::string phrase = Concat(kHeadingWordTag, query_.russian);
    if (Find(MakeTextPhrase(phrase + query_.window)) > 0) return;
    if (condition_.words.size() < kWordsOfLongHeading) return;
    if (Find(MakeTextPhraseEx(phrase + query_.window)) > 0) return;
    Find(MakeTextPhraseEx(phrase + WindowSuffix(kHeadingRetryWindow, WordOrder::kAsGiven)));
  }

  void SearchWords() {
    const DetectedLanguage language =
        condition_.window == 0 ? query_.language : DetectedLanguage::kNone;
    if (language != DetectedLanguage::kBelarusian)
      russian_hits_ = Find(query_.russian, query_.window);
    if (language == DetectedLanguage::kRussian) return;
    const bool differs = language == DetectedLanguage::kBelarusian || HasOwnBelarusianText();
    belarusian_hits_ = differs ? Find(query_.belarusian, query_.window) : russian_hits_;
  }

  /// Once a database has given hits, the later ones are searched with the window as it was asked.
  bool WidensWindow() const {
    return condition_.window > 0 && condition_.words.size() > 1 &&
           !condition_.Has(VRK_TEXT_FIXED_WINDOW) && so_far_.total_hits == 0;
  }

  void SearchWider() {
    int32_t window = condition_.window;
    const auto widen = [&](WordOrder order) {
      if (!WidenTxtWindow(condition_, window, hits())) return false;
      const std::string suffix = WindowSuffix(window, order);
      russian_hits_ = Find(query_.russian, suffix);
      if (HasOwnBelarusianText()) belarusian_hits_ = Find(query_.belarusian, suffix);
      return true;
    };
    if (widen(WordOrder::kAsGiven)) {
      widen(WordOrder::kAny);
      if (hits() == 0 && condition_.field == kTextField &&
          condition_.window >= kWindowOfThirdWidening) {
        widen(WordOrder::kAny);
      }
    }
    so_far_.total_hits += hits();
  }

  bool WidensZeroWindow() const {
    return condition_.window == 0 && condition_.Has(VRK_TEXT_WIDEN_ZERO);
  }

  void SearchBeyondZero() {
    const bool found_earlier = condition_.field == kTextField && so_far_.total_hits > 0;
    if (hits() == 0 && !found_earlier && MayWiden(condition_)) {
      if (query_.language != DetectedLanguage::kBelarusian) {
        const bool quotation = condition_.words.size() >= kWordsOfLongQuotation;
        const int32_t window = quotation ? kLongQuotationRetryWindow : kRussianRetryWindow;
        russian_hits_ = Find(query_.russian, WindowSuffix(window, WordOrder::kAny));
      }
      if (query_.language != DetectedLanguage::kRussian) {
        belarusian_hits_ =
            Find(query_.belarusian, WindowSuffix(kBelarusianRetryWindow, WordOrder::kAny));
      }
    }
    so_far_.total_hits += hits();
  }

  size_t Find(std::string_view words, std::string_view window = {}) {
    return words.empty() ? 0 : search_.RunTxtRequest(Concat(words, window), records_);
  }

  bool HasOwnBelarusianText() const {
    return !query_.belarusian.empty() && query_.belarusian != query_.russian;
  }

  /// Of the latest pass in each language.
  size_t hits() const { return russian_hits_ + belarusian_hits_; }

  const TextCondition& condition_;
  PreparedQuery query_;
  LastQuery::Repetition& so_far_;
  IndexSearch& search_;
  Bitset& records_;
  size_t russian_hits_ = 0;
  size_t belarusian_hits_ = 0;
};

/// Does what the earlier databases of the search have left undone, and prepares the words anew
/// once the canonical-form index has changed.
void Prepare(FullText& full_text, const TextCondition& condition) {
  LastQuery& last = full_text.last_query;
  Engine& engine = full_text.engine;
  BtIndex* increments = full_text.canonical_index.Open(engine.btree, engine.root_folder);
  if (!last.prepared || last.prepared_with != full_text.canonical_index.version()) {
    WordAnswers answers = full_text.Answers();
    last.prepared = PrepareWords(answers, increments, condition);
    last.prepared_with = full_text.canonical_index.version();
    last.repetition.fitted = false;
  }
  if (!last.repetition.fitted) FitPhrases(*last.prepared, condition);
  last.repetition.fitted = true;
}

}  // namespace

Result<Bitset> SearchTxtQuery(FullText& full_text, VrkTextBlock& block, const Db_NPA& database,
                              std::string_view field) {
  VrkTextBlock asked = block;  // as it will be searched, so that a repetition looks the same
  LimitWindow(asked);
  full_text.last_query.Begin(asked, database, field);
  if (auto answer = AnswerWithoutSearch(full_text.indexes, block, database, field)) return *answer;

  LimitWindow(block);
  const TextCondition condition(block, field);
  Prepare(full_text, condition);

  IndexSearch search(full_text, database, field, full_text.indexes.Kept(database, field));
  Bitset records(database.record_count());
  LastQuery::Outcome outcome = Passes(condition, full_text.last_query, search, records).Run();
  if (full_text.engine.cancel.IsSet()) return {VRK_CANCELLED};

  full_text.last_query.KeepLastTxtResult(std::move(outcome));
  return search.Answer(std::move(records));
}

void ResetLastTxtQuery(FullText& full_text) { full_text.last_query = {}; }

void StartTxtSearch(FullText& full_text) { full_text.last_query.StartSearch(); }

}  // namespace vrk
