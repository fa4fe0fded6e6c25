/*
 * Collects or counts the words that match a mask in one field's index, over a list of databases.
 * Open hands each database's index over to be kept, and LookUp later works only with what is kept.
 * The searches walk the list in order, look for a cancellation before each database and answer the
 * code of the last one they reached.
 */
#include "fulltext/npa_wd.h"

#include <utility>

#include "fulltext/index_search.h"
#include "fulltext/query_text.h"

namespace vrk {
namespace {

/// Empty for no words.
using WordArray = x_IUnknownHandler<IVirtualArray>;

// The index is checked before the word, so an empty mask still reports a missing dictionary.
Result<WordArray> LookUp(FullText& full_text, const Db_NPA& database, const NPA_Wd::Mask& mask,
                         bool sorted = false) {
  const TextIndex index = full_text.indexes.Kept(database, mask.field);
  if (!index) return {VRK_NO_WORD_DICTIONARY};
  if (mask.word.empty()) return {};
  IndexSearch search(full_text, database, mask.field, index);
  WordArray words = mask.word == kAnyWord
                        ? search.AllWords()
                        : search.MatchingWords(Concat(FlagPrefix(mask.flags), mask.word), sorted);
  return {search.code(), std::move(words)};
}

size_t CountOf(const WordArray& words) { return words ? words->Count() : 0; }

// A missing dictionary lets the walk go on to the next database; a cancellation or a failed index
// stops it.
bool EndsCall(Code code) { return code != VRK_OK && code != VRK_NO_WORD_DICTIONARY; }

}  // namespace

Code NPA_Wd::Open(std::string_view field, NumberList databases) {
  WdReset();
  databases_ = std::move(databases);
  usable_ = databases_.empty() || full_text_.engine.index_config.UsesFullTextLibrary();
  if (!usable_) return VRK_WRONG_INDEX_TYPE;

  const IndexedField* const row = FindField(field);
  Code code = VRK_OK;
  for (const uint32_t number : databases_) {
    const Db_NPA* const database = full_text_.engine.databases.Select(number);
    if (!database) continue;
    // An unknown field is reported only once a database of the list is found; if none is, Open
    // answers VRK_OK.
    if (!row) return VRK_TEXT_SEARCH_FAILED;
    const TextIndex index = full_text_.indexes.OpenFieldTextIndex(*database, *row);
    full_text_.indexes.Keep(*database, field, index);
    code = index ? VRK_OK : MissingIndexCode(field);
  }
  return code;
}

Code NPA_Wd::Close() {
  for (const uint32_t number : databases_) full_text_.engine.databases.Select(number);
  WdReset();
  return VRK_OK;
}

Code NPA_Wd::WdSearch(const Mask& mask) {
  Engine& engine = full_text_.engine;
  WdReset();
  Code code = VRK_OK;
  for (const uint32_t number : databases_) {
    // The words found in earlier databases stay in place after a cancellation.
    if (engine.cancel.Take()) return VRK_CANCELLED;
    const Db_NPA* const database = engine.databases.Select(number);
    if (!database) continue;
    // Sorting applies within one database. The lists are joined as they come, so a word that two
    // databases hold appears twice.
    const auto found = LookUp(full_text_, *database, mask, engine.index_config.sort_words);
    for (size_t i = 0; i < CountOf(found.value); ++i) {
      words_.emplace_back(found.value->Word(i).substr(0, kWordLength));
      // The size is taken after the word was added, so the first number is 1 and both lists stay
      // equally long.
      numbers_.push_back(words_.size());
    }
    code = found.code;
    if (EndsCall(code)) break;
  }
  return code;
}

// With one database the words found earlier stay as they are; otherwise WdSearch replaces them.
Code NPA_Wd::WdCount(const Mask& mask, uint32_t& count) {
  if (databases_.size() == 1) {
    full_text_.engine.databases.Select(databases_.front());
    return CountInFirst(mask, count);
  }
  const Code code = WdSearch(mask);
  count = words_.size();
  return code;
}

Code NPA_Wd::CountInFirst(const Mask& mask, uint32_t& count) {
  Engine& engine = full_text_.engine;
  count = 0;
  Code code = VRK_OK;
  for (const uint32_t number : databases_) {
    if (engine.cancel.Take()) return VRK_CANCELLED;
    const Db_NPA* const database = engine.databases.Find(number);
    if (!database) continue;
    const auto found = LookUp(full_text_, *database, mask);
    count = CountOf(found.value);
    code = found.code;
    if (count > 0 || EndsCall(code)) break;
  }
  return code;
}

// The view points into the found words, so it ends with the next search, Open or Close.
std::optional<std::string_view> NPA_Wd::WdGetTerm(int32_t number) const {
  if (number < 1 || std::cmp_greater(number, words_.size())) return std::nullopt;
  return words_[number - 1];
}

void NPA_Wd::WdReset() {
  words_.clear();
  numbers_.clear();
}

}  // namespace vrk
