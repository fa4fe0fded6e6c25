/*
 * Runs the title, act number and text conditions of a query and answers each as a set of records.
 * The index configuration decides the route: with the full-text library a condition becomes one
 * request or a search word by word, and without it the title and act number go to B-tree indexes.
 * Query-wide language options are merged into the title and text blocks before they are searched.
 * Failures of the library are shown to the user here and still handed back to the caller.
 */
#include "search/text_conditions.h"

#include <algorithm>

#include "engine/conditions.h"
#include "fulltext/text_search.h"
#include "platform/cp1251.h"
#include "platform/message.h"
#include "search/fields/field_search.h"

namespace vrk {
namespace {

// The index type follows each of these.
constexpr std::string_view kNoTitleIndex =
    "Поиск по полю Название не может быть выполнен. Не найден индекс по тексту типа "_cp;
constexpr std::string_view kNoTextIndex =
    "Поиск по полю ТЕКСТ не может быть выполнен. Не найден индекс по тексту типа "_cp;
constexpr std::string_view kWrongTextIndex =
    "Поиск по полю ТЕКСТ не может быть выполнен требуемого типа. Определен индекс по тексту типа "_cp;
constexpr std::string_view kNoActNumberIndex =
    "Поиск по полю N_ПРИНЯТИЯ не может быть выполнен.Не найден индекс типа "_cp;

void Complain(const Engine& engine, std::string_view message) {
  ShowMessage(Concat(message, std::to_string(engine.index_config.type)), kEngineCaption);
}

/// Hands `found` on, after a message when its code is negative.
Result<Bitset> Explained(const Engine& engine, Result<Bitset> found, std::string_view no_index) {
  // Only negative codes mean a message; any other code passes on silently for the caller to judge.
  if (found.code < 0) Complain(engine, no_index);
  return found;
}

// Bits are only added, so options already set in the block survive, and a second call for the same
// block changes nothing. Any other character in the query's fields adds no option.
void AddQueryOptions(const ZAPROS1& query, VrkTextBlock& block) {
  if (query.language == '0') block.options |= VRK_TEXT_BOTH_LANGUAGES;
  if (query.language == '1') block.options |= VRK_TEXT_RUSSIAN_ONLY;
  if (query.language == '2') block.options |= VRK_TEXT_BELARUSIAN_ONLY;
  if (query.interpret == '1') block.options |= VRK_TEXT_WIDEN_ZERO;
}

bool AsksForAllWords(const VrkTextBlock& block) {
  const std::span<const MASKA> words = UsedEntries(block.entries);
  // all_of is true for an empty range, so a block without words has to be excluded first.
  return !words.empty() &&
         std::ranges::all_of(words, [](const MASKA& word) { return word.op == VRK_AND; });
}

/// One request serves a window or a plain "and"; other operators need the words one by one.
Result<Bitset> SearchForms(FullText& full_text, VrkTextBlock& block, const Db_NPA& database,
                           std::string_view field) {
  // A negative window means that no word distance was asked for. Words joined only by "and" still
  // go out as one request, with the window normalised to -1 and the options cleared, including
  // those just added from the query. A single word with another operator sends the whole block
  // word by word.
  if (block.window < 0) {
    if (!AsksForAllWords(block)) return SearchTxtQueryByWord(full_text, block, database, field);
    block.window = -1;
    block.options = 0;
  }
  return SearchTxtQuery(full_text, block, database, field);
}

}  // namespace

Result<Bitset> SearchTitle(Search& search, const Db_NPA& database, ZAPROS1& query) {
  VrkTextBlock& block = query.Code_akt;
  AddQueryOptions(query, block);
  // The B-tree search receives only the words, so the options and the window have no effect on
  // this route.
  if (!search.engine.index_config.UsesFullTextLibrary()) {
    return SearchWordIdx(search.engine, database, Field("Code_akt"), UsedEntries(block.entries));
  }
  return Explained(search.engine, SearchForms(search.full_text, block, database, "Code_akt"),
                   kNoTitleIndex);
}

Result<Bitset> SearchActNumber(Search& search, const Db_NPA& database, ZAPROS1& query) {
  VrkTextBlock& block = query.Num_pr;
  if (!search.engine.index_config.UsesFullTextLibrary()) {
    return SearchWordIdx(search.engine, database, Field("Num_pr"), UsedEntries(block.entries));
  }
  // Unlike the title and text, the act number takes no query-wide options, and a negative window
  // always means word by word, even for a plain "and".
  const auto find = block.window >= 0 ? SearchTxtField : SearchTxtFieldByWord;
  return Explained(search.engine, find(search.full_text, block, database, "Num_pr"),
                   kNoActNumberIndex);
}

std::optional<Result<Bitset>> SearchText(Search& search, const Db_NPA& database, ZAPROS1& query) {
  const auto search_in = [&](std::string_view field) -> std::optional<Result<Bitset>> {
    AddQueryOptions(query, query.Text);
    if (!search.engine.index_config.UsesFullTextLibrary()) {
      Complain(search.engine, kWrongTextIndex);
      return std::nullopt;
    }
    return Explained(search.engine, SearchForms(search.full_text, query.Text, database, field),
                     kNoTextIndex);
  };
  std::optional<Result<Bitset>> found = search_in("Text");
  // A failure in the main index ends the search, so the additional index cannot hide it behind a
  // partial answer.
  if (database.bank().has_additional_text_index != 1 || (found && !found->ok())) return found;

  std::optional<Result<Bitset>> additional = search_in("Text_Dop");
  // Both searches depend on the same configuration, so they are either both present or both
  // absent; testing `found` therefore also guards the access to `additional`. If the additional
  // search failed, its failure is answered and the main hits are dropped.
  if (found && additional->ok()) additional->value.OrBitset(found->value);
  return additional;
}

}  // namespace vrk
