// The word-combination search: the last resort of a text condition that found nothing as a whole.
#include <algorithm>

#include "engine/conditions.h"
#include "engine/field_index.h"
#include "engine/numbering.h"
#include "engine/words.h"
#include "fulltext/index_search.h"
#include "fulltext/position_index.h"
#include "fulltext/text_search.h"
#include "fulltext/word_runs.h"

namespace vrk {
namespace {

constexpr size_t kMaxTokenLength = 28;
// Size of the buffer that receives the positions of one word in one document.
constexpr size_t kMaxPositionsOfHit = 28'000;

constexpr uint32_t kWordsOfShortCondition = 5;
constexpr uint32_t kShortDistance = 6;
constexpr uint32_t kLongDistance = 25;

struct Request {
  std::vector<std::string> words;
  // Empty when UsualMinimum is to decide.
  std::optional<uint32_t> minimum;
};

/// The words as the text query searched them. When that had hits, only documents that lack at most
/// one of the words are worth adding.
Request FromOutcome(const LastQuery::Outcome& outcome) {
  Request request;
  uint32_t usable = 0;
  std::string_view rest = outcome.russian;
  for (size_t place = 0; place < VRK_MAX_ENTRIES; ++place) {
    const std::string_view token = NextTokenNoDot(rest);
    if (token.empty() || token.size() > kMaxTokenLength || token.starts_with('$')) continue;
    // The list ends at the first token that is of no use.
    if (usable++ == place) request.words.emplace_back(token);
  }
  // Five usable tokens give a minimum of 4. One or two give 2, which RulesFor then lowers to the
  // number of words if that is smaller.
  if (outcome.had_hits) request.minimum = std::max(usable, 3u) - 1;
  return request;
}

// Prefers the words as the last query prepared them, if it has an outcome for these entries;
// otherwise takes them from the entries, with no minimum of its own.
Request RequestFor(const LastQuery& last, std::span<const MASKA> entries) {
  if (const LastQuery::Outcome* outcome = last.OutcomeOf(entries)) return FromOutcome(*outcome);
  Request request;
  for (const MASKA& entry : entries) request.words.emplace_back(WordOf(entry));
  return request;
}

/// The longer a condition, the more of its words a run must hold to mean anything.
uint32_t UsualMinimum(uint32_t word_count) {
  return word_count > 10 ? 4 : word_count > 5 ? 3 : word_count > 2 ? 2 : 1;
}

// Four words with no minimum set need 2 of them within a distance of 6; six words need 3 within
// 25. The minimum never exceeds the word count, and as the request is not empty it is at least 1,
// which the countdown in Rank relies on.
RunRules RulesFor(const Request& request) {
  const uint32_t count = request.words.size();
  return {.word_count = count,
          .minimum = std::min(request.minimum.value_or(UsualMinimum(count)), count),
          .distance = count <= kWordsOfShortCondition ? kShortDistance : kLongDistance};
}

/// What each word found in one database.
using Results = std::vector<x_IUnknownHandler<ITextSearchResult>>;

Bitset RecordsInAtLeast(uint32_t count, const Results& results, uint32_t record_count) {
  Bitset records(record_count);
  // Records count from 1, hence the extra element.
  std::vector<uint32_t> occurrences(record_count + 1);
  for (const auto& result : results) {
    for (size_t hit = 0; hit < result->HitCount(); ++hit) {
      const uint32_t record = RecordOf(result->DocumentId(hit));
      // Numbers beyond the database are passed over, as they would fall outside the counters.
      // Testing for equality adds a record once, at the moment its count is reached.
      if (record <= record_count && ++occurrences[record] == count) records.AddRecord(record);
    }
  }
  return records;
}

/// One search over all its databases.
class Combinations {
 public:
  Combinations(FullText& full_text, const Request& request, const DocumentList& restriction)
      : full_text_(full_text),
        words_(request.words),
        rules_(RulesFor(request)),
        numbering_(full_text.engine.databases),
        allowed_(restriction.empty() ? Bitset::Full(numbering_.total())
                                     : numbering_.SetOf(restriction)) {}

  Result<DocumentList> SearchTxtWComb(const NumberList& databases) {
    Engine& engine = full_text_.engine;
    const Db_NPA* const current = engine.databases.current();
    auto index = PositionIndex::Create(engine.btree, current ? current->paths().temp_folder : "");
    if (!index) return {VRK_TEMP_INDEX_FAILED};

    for (const uint32_t number : databases) {
      const std::optional<size_t> slot = engine.databases.FindSlotByNum(number);
      if (!slot) continue;
      // A failure in one database ends the whole search; no partial list is answered.
      if (const Code code = CollectTxtHits(*slot, *index); code != VRK_OK) return {code};
    }
    // The positions of all databases must have been added by now, since Rank reads them back.
    index->Write();
    return Rank(*index);
  }

 private:
  /// Passes over the documents that are deleted or hold too few of the words for any run to count.
  Code CollectTxtHits(size_t slot, PositionIndex& index) {
    const Db_NPA& database = *full_text_.engine.databases.slots()[slot].database;
    IndexSearch search(full_text_, database, kTextField,
                       full_text_.indexes.OpenQueryIndex(database, kTextField));
    Results results;
    for (const std::string& word : words_) results.push_back(search.Documents(word));
    // Asked before the results are used, so that a failed request ends the search here.
    if (search.code() != VRK_OK) return search.code();

    const Result<Bitset> deleted = DeletedRecords(full_text_.engine.btree, database);
    if (!deleted.ok()) return deleted.code;
    // Cheap filter by hits alone: reading positions is left to documents that hold enough of the
    // words, wherever these stand.
    Bitset candidates = RecordsInAtLeast(rules_.minimum, results, database.record_count());
    candidates.AndNotBitset(deleted.value);
    std::vector<uint32_t> positions(kMaxPositionsOfHit);
    for (uint32_t word = 0; word < results.size(); ++word) {
      for (size_t hit = 0; hit < results[word]->HitCount(); ++hit) {
        const uint32_t record = RecordOf(results[word]->DocumentId(hit));
        // Joins the databases into one numbering from 0: if the slot starts at 500, its record 3
        // is document 502. allowed_ and the runs in Rank are indexed by this number.
        const uint32_t document = numbering_.FirstOfSlot(slot) + record - 1;
        if (!candidates.HasRecord(record) || !allowed_.GetBit(document)) continue;
        // Tested for each hit whose positions are about to be read, so a cancelled search stops
        // between documents.
        if (full_text_.engine.cancel.IsSet()) return VRK_CANCELLED;
        const std::optional<size_t> count = results[word]->Positions(hit, positions);
        if (!count) return VRK_TEXT_INDEX_MISSING;
        for (size_t i = 0; i < *count; ++i) index.Add({document, word, positions[i]});
      }
    }
    return VRK_OK;
  }

  Result<DocumentList> Rank(PositionIndex& index) const {
    std::vector<WordRuns> runs(numbering_.total());
    while (const std::optional<WordPosition> at = index.Next()) {
      if (at->document < runs.size()) runs[at->document].Add(at->position, at->word, rules_);
    }
    // Asked before ranking, so that a failed read is not answered as a shorter list.
    if (index.failed()) return {VRK_TEMP_INDEX_FAILED};

    DocumentList documents;
    // One pass over the documents for each rank puts those with the most words first, and equal
    // ones in the order of their numbers. With five words and a minimum of 2 the passes are 5, 4,
    // 3 and 2; lower ranks are left out. A minimum of 0 would never end the loop, as rank is
    // unsigned.
    for (uint32_t rank = rules_.word_count; rank >= rules_.minimum; --rank) {
      for (uint32_t document = 0; document < runs.size(); ++document) {
        if (runs[document].Rank() == rank)
          documents.push_back(numbering_.GetENRec_GlobNum(document));
      }
    }
    return {VRK_OK, std::move(documents)};
  }

  FullText& full_text_;
  // Refers to the caller's Request, which must outlive the search.
  const std::vector<std::string>& words_;
  RunRules rules_;
  // Must stay declared before allowed_, whose initialiser uses it.
  GlobalNumbering numbering_;
  Bitset allowed_;
};

}  // namespace

Result<DocumentList> SearchWordCombinations(FullText& full_text, std::span<const MASKA> words,
                                            const NumberList& databases,
                                            const DocumentList& restriction) {
  const Request request = RequestFor(full_text.last_query, UsedEntries(words.data(), words.size()));
  // Without words, or with more than can be combined, the answer is an empty list and no index is
  // opened.
  if (request.words.empty() || request.words.size() > kMaxCombinedWords) return {};
  return Combinations(full_text, request, restriction).SearchTxtWComb(databases);
}

}  // namespace vrk
