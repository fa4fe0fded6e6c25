// The text query for words with mixed operators: a request for each word, combined here.
#include <algorithm>
#include <utility>

#include "engine/combination.h"
#include "engine/conditions.h"
#include "fulltext/alphabet.h"
#include "fulltext/index_search.h"
#include "fulltext/preparation.h"
#include "fulltext/query_index.h"
#include "fulltext/query_text.h"
#include "fulltext/text_search.h"

namespace vrk {
namespace {

/// Whether the word, as it was typed, is one of the stop words.
bool IsStopWord(std::string_view word) { return !Contains(word, ';') && IsStopWordEntry(word); }

/// What is asked of the index for one word: its forms, or what its flags make of them.
WordForms AskedForms(WordForms forms, std::string_view word, uint16_t flags) {
  if (HasWildcard(word)) return forms;
  if (flags & VRK_WORD_EXACT) KeepTypedForm(word, forms);
  const std::string prefix = FlagPrefix(flags);
  forms.russian.insert(0, prefix);
  forms.belarusian.insert(0, prefix);
  return forms;
}

/// The words' forms, which the later databases of a search find ready.
const std::vector<WordForms>& FormsOfEntries(FullText& full_text, std::span<const MASKA> entries) {
  FullText::PerWordTexts& last = full_text.per_word_texts;
  if (std::ranges::equal(entries, last.words, {}, WordOf)) return last.forms;

  FullText::PerWordTexts fresh;
  WordAnswers answers = full_text.Answers();
  for (const MASKA& entry : entries) {
    fresh.words.emplace_back(WordOf(entry));
    fresh.forms.push_back(FormsOfWord(answers, {}, WordOf(entry)));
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
  // A dropped word leaves the combination as if it had not been typed: the first word that is
  // searched takes the operator of a list's first entry, also when it came with none.
  bool first = true;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (IsStopWord(WordOf(entries[i]))) continue;
    const WordForms word = AskedForms(forms[i], WordOf(entries[i]), block.word_flags[i]);
    Bitset records(database.record_count());
    search.RunTxtRequest(word.russian, records);
    if (word.belarusian != word.russian) search.RunTxtRequest(word.belarusian, records);
    const uint16_t op = entries[i].op;
    combination.Add(std::exchange(first, false) ? AsFirstOperator(op) : op, std::move(records));
  }
  if (field == kTitleField) ReleaseTitleIndex(full_text, database);
  return search.Answer(std::move(combination).Finish());
}

}  // namespace vrk
