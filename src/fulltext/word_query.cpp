// The text query for words with mixed operators: a request for each word, combined here.
#include <algorithm>

#include "engine/combination.h"
#include "engine/conditions.h"
#include "fulltext/alphabet.h"
#include "fulltext/index_search.h"
#include "fulltext/query_index.h"
#include "fulltext/text_search.h"

namespace vrk {
namespace {

/// Whether some stop word begins or ends with the word as it was typed.
bool ResemblesStopWord(std::string_view word) {
  return Contains(kStopWords, Concat(word, ";")) || Contains(kStopWords, Concat(";", word));
}

/// The words' forms, which the later databases of a search find ready.
const std::vector<WordForms>& FormsOfEntries(FullText& full_text, std::span<const MASKA> entries) {
  FullText::PerWordTexts& last = full_text.per_word_texts;
  if (std::ranges::equal(entries, last.words, {}, WordOf)) return last.forms;

  FullText::PerWordTexts fresh;
  const std::string folder = LinguisticFolder(full_text.engine.root_folder);
  for (const MASKA& entry : entries) {
    fresh.words.emplace_back(WordOf(entry));
    fresh.forms.push_back(FormsOfWord(full_text.languages, folder, {}, WordOf(entry)));
  }
  last = std::move(fresh);
  return last.forms;
}

}  // namespace

Result<Bitset> SearchTxtQueryByWord(FullText& full_text, const VrkTextBlock& block,
                                    const Db_NPA& database, std::string_view field) {
  if (auto answer = AnswerWithoutSearch(full_text.indexes, block, database, field)) return *answer;

  const auto entries = UsedEntries(block.entries);
  const std::vector<WordForms>& forms = FormsOfEntries(full_text, entries);
  IndexSearch search(full_text, database, field, full_text.indexes.Kept(database, field));
  Combination combination(database.record_count());
  for (size_t i = 0; i < entries.size(); ++i) {
    if (ResemblesStopWord(WordOf(entries[i]))) continue;
    const WordForms& word = forms[i];
    Bitset records(database.record_count());
    search.RunTxtRequest(word.russian, records);
    if (word.belarusian != word.russian) search.RunTxtRequest(word.belarusian, records);
    combination.Add(entries[i].op, std::move(records));
  }
  if (field == kTitleField) ReleaseTitleIndex(full_text, database);
  return search.Answer(std::move(combination).Finish());
}

}  // namespace vrk
