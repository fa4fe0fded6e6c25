/*
 * Runs a search of one database from a bare list of entries. Code and rubric lists share one path:
 * the cancel flag is cleared, the first operator is adjusted, the field is searched, and the hits
 * are restricted, rid of deleted records and listed. Text words take a path of their own, because
 * their operators stay as given and their engine depends on the index configuration.
 */
#include "search/list_searches.h"

#include "engine/combination.h"
#include "engine/conditions.h"
#include "fulltext/text_search.h"
#include "search/fields/field_search.h"
#include "search/hit_list.h"

namespace vrk {
namespace {

/// A list given on its own has no size but its empty entry.
template <typename Entry>
std::span<Entry> WholeList(Entry* entries) {
  // SIZE_MAX leaves the empty entry as the only end, so a caller must supply one.
  return UsedEntries(entries, SIZE_MAX);
}

/// Runs `find(entries in use)` as a search of its own.
template <typename Entry, typename Find>
Result<NumberList> SearchList(Engine& engine, const Db_NPA& database, Entry* entries,
                              const NumberList* restriction, Find find) {
  engine.cancel.Clear();
  // This changes the caller's own list and touches the first entry before looking for the end, so
  // even an empty list needs its closing entry.
  entries[0].op = AsFirstOperator(entries[0].op);
  Result<Bitset> found = find(WholeList(entries));
  // Asked before the code of `found` is looked at, so a cancelled search reports VRK_CANCELLED
  // whatever its engine returned.
  if (engine.cancel.Take()) return {VRK_CANCELLED};
  return ListHits(engine, database, std::move(found), restriction);
}

/// Null when the database has no rubrics of that classification.
const IndexedField* RubricField(const Db_NPA& database, uint16_t classification) {
  // Idx_ryb depends on the database: in the international one it holds the international rubrics,
  // and the unified ones are in Idx_ryb_EPK; elsewhere it holds the unified ones.
  const bool international = database.number() == VRK_DB_INTERNATIONAL;
  if (classification == VRK_UNIFIED_RUBRICS) {
    return international ? &Field("Idx_ryb_EPK") : &Field("Idx_ryb");
  }
  return classification == VRK_INTERNATIONAL_RUBRICS && international ? &Field("Idx_ryb") : nullptr;
}

}  // namespace

Result<NumberList> SearchTerm_One(Engine& engine, const Db_NPA& database, MASKA_Code* codes,
                                  const NumberList* restriction) {
  return SearchList(engine, database, codes, restriction, [&](std::span<MASKA_Code> used) {
    return SearchCodeIdx(engine, database, Field("Term"), used);
  });
}

Result<NumberList> SearchIdxRub_One(Engine& engine, const Db_NPA& database, MASKA_IdxRub* rubrics,
                                    const NumberList* restriction, uint16_t classification) {
  const IndexedField* const field = RubricField(database, classification);
  return SearchList(engine, database, rubrics, restriction, [&](std::span<MASKA_IdxRub> used) {
    return field ? SearchRubIdx(engine, database, *field, used) : Result<Bitset>();
  });
}

Result<NumberList> SearchTextBd_One(Search& search, Db_NPA& database, MASKA* words,
                                    const NumberList* restriction) {
  search.engine.cancel.Clear();
  Result<Bitset> found = search.engine.index_config.UsesFullTextLibrary()
                             ? SearchTxtBdWords(search.full_text, WholeList(words), database)
                             : SearchTextVolIdx(search.engine, database, WholeList(words));
  // A negative code is replaced by the general text failure, while any other goes on to
  // ListRecords as it is.
  if (found.code < 0) return {VRK_TEXT_SEARCH_FAILED};
  // ListHits is not used here, since SearchTextVolIdx has already removed the deleted records.
  return ListRecords(Restrict(std::move(found), restriction));
}

}  // namespace vrk
