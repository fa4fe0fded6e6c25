// The searches that send a condition's words to the library as they were typed.
#include "engine/combination.h"
#include "engine/conditions.h"
#include "engine/field_index.h"
#include "engine/index_checks.h"
#include "fulltext/index_search.h"
#include "fulltext/query_text.h"
#include "fulltext/text_search.h"
#include "platform/path.h"

namespace vrk {
namespace {

// Joins the used entries, each behind the prefix of its own flag and followed by a blank, into one
// query. word_flags runs parallel to the entries, so both are read at the same place.
std::string TypedQuery(const VrkTextBlock& block) {
  std::string query;
  const auto entries = UsedEntries(block.entries);
  for (size_t i = 0; i < entries.size(); ++i) {
    query += Concat(FlagPrefix(block.word_flags[i]), WordOf(entries[i]), " ");
  }
  // A negative window means no limit on distance, so the query goes without a suffix and the word
  // order option has no effect.
  if (block.window < 0) return query;
  const bool in_order = block.options == VRK_TEXT_IN_ORDER;
  return query + WindowSuffix(block.window, in_order ? WordOrder::kAsGiven : WordOrder::kAny);
}

}  // namespace

// Sends the whole condition as one query, so the library itself combines the words;
// SearchTxtFieldByWord asks for them one at a time instead.
Result<Bitset> SearchTxtField(FullText& full_text, VrkTextBlock& block, const Db_NPA& database,
                              std::string_view field) {
  const IndexedField* const row = FindField(field);
  if (!row || full_text.engine.index_config.type != IndexConfig::kFullText) return {VRK_FAILED};
  // An empty first entry sets no condition: every record matches, and no index is opened.
  if (IsEmpty(block.entries[0])) return {VRK_OK, Bitset::Full(database.record_count())};

  IndexSearch search(full_text, database, *row);
  if (search.code() != VRK_OK) return {search.code()};

  // Must come before TypedQuery, which writes the window into the query.
  LimitWindow(block);
  Bitset records(database.record_count());
  search.RunTxtRequest(TypedQuery(block), records);
  if (search.code() != VRK_OK) return {search.code()};
  // Catches a cancel that came too late for the library to report, so that its result is not given
  // out as an answer.
  if (full_text.engine.cancel.IsSet()) return {VRK_CANCELLED};

  full_text.indexes.Release(database, kTextField);
  ReleaseTitleIndex(full_text, database);
  return {VRK_OK, std::move(records)};
}

// Asks for each entry by itself and joins the record sets here by the entries' operators. One
// IndexSearch serves all the words, so an index replaced after a failure stays in use for the
// words that follow.
Result<Bitset> SearchTxtFieldByWord(FullText& full_text, VrkTextBlock& block,
                                    const Db_NPA& database, std::string_view field) {
  const IndexedField* const row = FindField(field);
  if (!row) return {VRK_FAILED};
  const uint32_t size = database.record_count();
  if (IsEmpty(block.entries[0])) return {VRK_OK, Bitset::Full(size)};

  IndexSearch search(full_text, database, *row);
  if (search.code() != VRK_OK) return {search.code()};

  Combination combination(size);
  for (MASKA& entry : UsedEntries(block.entries)) {
    // Lowers the letters in the caller's block itself, not in a copy.
    const std::string word = LowerInPlace(entry);
    // The any-word entry matches every record without a query; for other words the set starts
    // empty and RunTxtRequest fills it.
    Bitset records = word == kAnyWord ? Bitset::Full(size) : Bitset(size);
    if (word != kAnyWord) search.RunTxtRequest(word, records);
    combination.Add(entry.op, std::move(records));
  }
  ReleaseTitleIndex(full_text, database);
  // The first failure stays in the search and turns later requests into no-ops, so one check after
  // the loop is enough; Answer then gives the code instead of the records.
  return search.Answer(std::move(combination).Finish());
}

Result<Bitset> SearchTxtBdWords(FullText& full_text, std::span<const MASKA> words,
                                const Db_NPA& database) {
  Engine& engine = full_text.engine;
  const TextIndexState state = CheckTextIndexes(database, engine.index_config.type);
  // The states other than kCurrent double as result codes and are handed on unchanged.
  if (state != TextIndexState::kCurrent) return {static_cast<Code>(state)};
  if (words.empty() || IsEmpty(words[0])) return {VRK_OK, Bitset::Full(database.record_count())};

  const std::string name = WithExtension(database.paths().base, Field("Text").extension);
  // The index is opened here and handed over, so this search has no server field to fall back
  // from: a failed request ends it with a code.
  IndexSearch search(full_text, database, kTextField,
                     OpenLocalTextIndex(name, engine.index_config.type));
  if (engine.cancel.IsSet()) return {VRK_CANCELLED};
  const auto documents = search.Documents(WordOf(words[0]));
  if (!documents) return {search.code()};

  // Unlike the other indexes, this one numbers a document by its record number alone.
  Bitset records(database.record_count());
  for (size_t hit = 0; hit < documents->HitCount(); ++hit) {
    records.AddRecord(documents->DocumentId(hit));
  }
  const Result<Bitset> deleted = DeletedRecords(engine.btree, database);
  if (!deleted.ok()) return {deleted.code};
  // Done last, on the finished set. If the deleted records cannot be read, the search fails rather
  // than answer with them left in.
  records.AndNotBitset(deleted.value);
  return {VRK_OK, std::move(records)};
}

void ReleaseTitleIndex(FullText& full_text, const Db_NPA& database) {
  full_text.indexes.Release(database, kTitleField);
}

}  // namespace vrk
