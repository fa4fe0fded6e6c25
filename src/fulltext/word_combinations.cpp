// The word-combination search: the last resort of a text condition that found nothing as a whole.
#include <algorithm>
#include <map>
#include <utility>

#include "engine/conditions.h"
#include "engine/numbering.h"
#include "engine/words.h"
#include "fulltext/index_search.h"
#include "fulltext/position_index.h"
#include "fulltext/text_search.h"
#include "fulltext/word_runs.h"

namespace vrk {
namespace {

constexpr size_t kMaxTokenLength = 28;
constexpr size_t kMaxPositionsOfHit = 28'000;

constexpr uint32_t kWordsOfShortCondition = 5;
constexpr uint32_t kShortDistance = 6;
constexpr uint32_t kLongDistance = 25;

struct Request {
  std::vector<std::string> words;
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
  if (outcome.had_hits) request.minimum = std::max(usable, 3u) - 1;
  return request;
}

Request RequestFor(const LastQuery& last, std::span<const MASKA> entries) {
  if (last.outcome && last.IsLastTxtQuery(entries)) return FromOutcome(*last.outcome);
  Request request;
  for (const MASKA& entry : entries) request.words.emplace_back(WordOf(entry));
  return request;
}

RunRules RulesFor(const Request& request) {
  const uint32_t count = request.words.size();
  const uint32_t usual_minimum = count > 10 ? 4 : count > 5 ? 3 : count > 2 ? 2 : 1;
  return {.word_count = count,
          .minimum = std::min(request.minimum.value_or(usual_minimum), count),
          .distance = count <= kWordsOfShortCondition ? kShortDistance : kLongDistance};
}

/// One search. Only the positions of one group of documents are in memory at a time.
class Combinations {
 public:
  Combinations(FullText& full_text, const Request& request, const DocumentList& restriction)
      : full_text_(full_text),
        words_(request.words),
        rules_(RulesFor(request)),
        numbering_(full_text.engine.databases),
        allowed_(restriction.empty() ? Bitset::Full(numbering_.total())
                                     : numbering_.SetOf(restriction)),
        words_held_(numbering_.total()) {}

  Result<DocumentList> SearchTxtWComb(const NumberList& databases) {
    Engine& engine = full_text_.engine;
    const Db_NPA* const current = engine.databases.current();
    auto index = PositionIndex::Create(engine.btree, current ? current->paths().temp_folder : "");
    if (!index) return {VRK_TEMP_INDEX_FAILED};

    for (const uint32_t number : databases) {
      if (const Code code = CollectTxtHits(number); code != VRK_OK) return {code};
    }
    if (const Code code = WritePositions(*index); code != VRK_OK) return {code};
    return Rank(*index);
  }

 private:
  /// A word in a document, and where to ask for its positions.
  struct Hit {
    uint32_t document;
    uint32_t word;
    ITextSearchResult* result;
    size_t number;
  };

  Code CollectTxtHits(uint32_t number) {
    const Db_NPA* const database = full_text_.engine.databases.Find(number);
    if (!database) return VRK_OK;
    IndexSearch search(full_text_, *database, kTextField,
                       full_text_.indexes.OpenQueryIndex(*database, kTextField));
    for (uint32_t word = 0; word < words_.size(); ++word) {
      const auto& result = results_.emplace_back(search.Documents(words_[word]));
      for (size_t hit = 0; result && hit < result->HitCount(); ++hit) {
        const auto document = numbering_.GetGlobNum_ENRec(
            {static_cast<uint16_t>(number), RecordOf(result->DocumentId(hit))});
        if (!document || !allowed_.GetBit(*document)) continue;
        hits_by_group_[PositionIndex::GroupOf(*document)].push_back(
            {*document, word, result.get(), hit});
        words_held_[*document] |= 1u << word;
      }
    }
    return search.code();
  }

  /// Passes over the documents that hold too few of the words for any run to count.
  Code WritePositions(PositionIndex& index) {
    std::vector<uint32_t> buffer(kMaxPositionsOfHit);
    for (const auto& [group, hits] : hits_by_group_) {
      if (full_text_.engine.cancel.IsSet()) return VRK_CANCELLED;
      std::vector<WordPosition> positions;
      for (const Hit& hit : hits) {
        if (std::cmp_less(std::popcount(words_held_[hit.document]), rules_.minimum)) continue;
        const std::optional<size_t> count = hit.result->Positions(hit.number, buffer);
        if (!count) return VRK_TEXT_INDEX_MISSING;
        for (size_t i = 0; i < *count; ++i)
          positions.push_back({hit.document, hit.word, buffer[i]});
      }
      index.AddGroup(positions);
    }
    return VRK_OK;
  }

  Result<DocumentList> Rank(PositionIndex& index) const {
    std::vector<WordRuns> runs(numbering_.total());
    while (const std::optional<WordPosition> at = index.Next()) {
      if (at->document < runs.size()) runs[at->document].Add(at->position, at->word, rules_);
    }
    if (index.failed()) return {VRK_TEMP_INDEX_FAILED};

    DocumentList documents;
    for (uint32_t rank = rules_.word_count; rank >= rules_.minimum; --rank) {
      for (uint32_t document = 0; document < runs.size(); ++document) {
        if (runs[document].Rank() == rank)
          documents.push_back(numbering_.GetENRec_GlobNum(document));
      }
    }
    return {VRK_OK, std::move(documents)};
  }

  FullText& full_text_;
  const std::vector<std::string>& words_;
  RunRules rules_;
  GlobalNumbering numbering_;
  Bitset allowed_;
  std::vector<uint16_t> words_held_;  ///< for each document, a bit for each word
  std::vector<x_IUnknownHandler<ITextSearchResult>> results_;
  std::map<uint32_t, std::vector<Hit>> hits_by_group_;
};

}  // namespace

Result<DocumentList> SearchWordCombinations(FullText& full_text, std::span<const MASKA> words,
                                            const NumberList& databases,
                                            const DocumentList& restriction) {
  const Request request = RequestFor(full_text.last_query, UsedEntries(words.data(), words.size()));
  if (request.words.empty() || request.words.size() > kMaxCombinedWords) return {};
  return Combinations(full_text, request, restriction).SearchTxtWComb(databases);
}

}  // namespace vrk
