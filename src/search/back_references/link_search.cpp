/*
 * Finds the linking documents by searching the databases one after another and joining their
 * records into one list. For each database the link files give a set of records, from which the
 * deleted ones are taken. Where a twin database has already added documents, those with the same
 * registration number are then dropped. The order of the databases therefore decides which of two
 * twins is listed.
 */
#include "search/back_references/link_search.h"

#include <algorithm>

#include "engine/field_index.h"
#include "search/back_references/link_files.h"
#include "search/combsps.h"
#include "search/reg_numbers.h"

namespace vrk {
namespace {

bool AnswersFromBase(const Db_NPA& database) {
  return database.number() == VRK_DB_ON_BASE && HasObrIndex(database);
}

Result<Bitset> SearchLinkFiles(Engine& engine, const Db_NPA& database, const NumberList& codes,
                               std::string_view reg_num) {
  // The table holds the codes of the link types themselves, so they are passed on as asked; the
  // .obr index knows only slots.
  if (!HasObrIndex(database)) return BackSvFromTbl(engine.btree, database, reg_num, codes);
  const Db_NPA* const source = AnswersFromBase(database) ? engine.databases.base() : &database;
  if (source == nullptr) return {VRK_INDEX_MISSING};
  LinkSlotSet slots;
  for (const uint32_t slot : SlotsToSearch(database, codes)) slots.set(slot);
  return BackSvFromObr(engine.btree, *source, reg_num, slots);
}

/// Drops the records whose registration number is that of a document of `other` in `listed`, and
/// orders the rest by registration number.
Result<NumberList> WithoutTwins(Engine& engine, const Db_NPA& database, NumberList records,
                                const Db_NPA& other, const NumberList& listed) {
  const auto ours = OpenFieldIndex(engine.btree, database, Field("Reg_num"));
  const auto theirs = OpenFieldIndex(engine.btree, other, Field("Reg_num"));
  if (!ours || !theirs) return {VRK_INDEX_MISSING};
  const Result<RegNumTable> reg_nums = RegNumTable::Read(*ours, database);
  if (!reg_nums.ok()) return {reg_nums.code};

  const auto reg_num_of = [&](uint32_t record) { return reg_nums.value.Of(record); };
  // If the other database has listed record 5, and the number of our record 9 leads to record 5
  // there, then 9 is dropped.
  const Bitset twins = Bitset::OfRecords(other.record_count(), listed);
  std::erase_if(records, [&](uint32_t record) {
    return twins.HasRecord(GetNumZapFromRegNum(*theirs, reg_num_of(record)).value);
  });
  // The lookups above use only the value and ignore the code. A failure among them shows here, and
  // the whole result is given up rather than returned with twins in it.
  if (theirs->failed()) return {VRK_INDEX_MISSING};
  std::ranges::stable_sort(records, {}, reg_num_of);
  return {VRK_OK, std::move(records)};
}

std::optional<uint32_t> TwinDatabaseOf(uint32_t number) {
  if (number == VRK_DB_ACTS) return VRK_DB_COURT;
  if (number == VRK_DB_COURT) return VRK_DB_ACTS;
  return std::nullopt;
}

}  // namespace

NumberList SlotsToSearch(const Db_NPA& database, const NumberList& codes) {
  const auto separate =
      std::ranges::find(kSeparateLinks, database.number(), &SeparateLink::database);
  NumberList slots;
  for (uint32_t code : codes) {
    if (separate != std::end(kSeparateLinks)) {
      // In such a database the stored code marks the separate link, so asking for it as an
      // ordinary type finds nothing. This test must come before the translation, which yields that
      // same code: asked for {stored, asked}, the search gets one slot, that of the stored code.
      if (code == separate->stored_code) continue;
      if (code == separate->asked_code) code = separate->stored_code;
    }
    if (const std::optional<size_t> slot = SlotOfLinkType(code)) slots.push_back(*slot);
  }
  return slots;
}

Result<NumberList> GetBackSv_One(Engine& engine, const Db_NPA& database, const NumberList& codes,
                                 std::string_view reg_num) {
  Result<Bitset> found = SearchLinkFiles(engine, database, codes, reg_num);
  if (!found.ok()) return {found.code};
  // If the deleted records cannot be read, the search fails as a whole instead of returning an
  // unfiltered list.
  const Result<Bitset> deleted = DeletedRecords(engine.btree, database, found.value.size());
  if (!deleted.ok()) return {deleted.code};
  found.value.AndNotBitset(deleted.value);
  return {VRK_OK, found.value.Records()};
}

LinkingDocuments FindLinkingDocuments(Engine& engine, const NumberList& codes,
                                      std::string_view reg_num, const NumberList& databases) {
  LinkingDocuments all;
  DocumentList& documents = all.found.value;
  for (const uint32_t number : databases) {
    const Db_NPA* const database = engine.databases.Select(number);
    // A database that is not open is passed over and does not make the answer incomplete.
    if (database == nullptr) continue;
    Result<NumberList> hits = GetBackSv_One(engine, *database, codes, reg_num);

    const std::optional<uint32_t> twin = TwinDatabaseOf(number);
    const NumberList listed = twin ? RecordsOf(documents, *twin) : NumberList();
    // Records of the twin can be listed only if it was searched earlier in this loop, so `Find` is
    // asked for a database known to be open.
    if (!hits.value.empty() && !listed.empty()) {
      hits = WithoutTwins(engine, *database, hits.value, *engine.databases.Find(*twin), listed);
    }

    // Records read from the index of the base database are numbered as they are there, and must be
    // listed under its number.
    const uint16_t listed_as = AnswersFromBase(*database) ? uint32_t{VRK_DB_BASE} : number;
    for (const uint32_t record : hits.value) documents.push_back({listed_as, record});
    all.found.code = hits.code;
    all.complete &= hits.ok();
    // VrkGetNumbListBd reads the records of the last database searched from here.
    engine.results.numbers = std::move(hits.value);
  }
  return all;
}

}  // namespace vrk
