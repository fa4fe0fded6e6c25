/*
 * Looks up the links to a registration number in either file form. Both start from an index with
 * that number as its key, whose items are gathered into a list of references. In the .obr index a
 * reference packs the linking record and the slot together, so one lookup is enough. In the table
 * form it is the number of a row, and the registration number in that row must still be turned
 * into a record.
 */
#include "search/back_references/link_files.h"

#include <algorithm>

#include "engine/field_index.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "search/reg_numbers.h"

namespace vrk {
namespace {

constexpr size_t kTableRegNumOffset = offsetof(LinkTableRecord, reg_num);

std::string ObrPath(const Db_NPA& database) {
  return Concat(database.paths().base, kBackReferenceExtension);
}

std::unique_ptr<BtIndex> OpenObrIndex(BtToolbox& btree, const Db_NPA& database) {
  return btree.BtOpenIndex(ObrPath(database), Field("Back_sv").key);
}

/// The slot fills the bits between an item's record number and its tag.
size_t SlotOf(uint32_t obr_reference) { return (obr_reference % (1u << kTagShift)) >> kRecordBits; }

/// The references of all items of one registration number.
Result<NumberList> ReferencesOf(std::unique_ptr<BtIndex> index, std::string_view reg_num) {
  if (!index) return {VRK_INDEX_MISSING};
  NumberList references;
  // The items of one number stand side by side, so reading stops at the first other key. The
  // comparison is exact, and a number in another letter case would find nothing.
  for (auto item = index->BtFindKey(reg_num); item && FieldText(item->key) == reg_num;
       item = index->BtNextKey()) {
    references.push_back(item->reference);
  }
  // A failed read ends the loop just as the last item does. Without this test a list cut short
  // would pass as whole.
  if (index->failed()) return {VRK_INDEX_MISSING};
  return {VRK_OK, std::move(references)};
}

}  // namespace

bool HasObrIndex(const Db_NPA& database) { return FileExists(ObrPath(database)); }

Result<Bitset> BackSvFromObr(BtToolbox& btree, const Db_NPA& database, std::string_view reg_num,
                             LinkSlotSet slots) {
  const Result<NumberList> references = ReferencesOf(OpenObrIndex(btree, database), reg_num);
  Bitset records(database.record_count());
  for (const uint32_t reference : references.value) {
    const size_t slot = SlotOf(reference);
    // The range is tested first, because the bits of a reference may give a slot that `slots` does
    // not have.
    if (slot < kLinkSlots && slots[slot]) records.AddRecord(RecordOf(reference));
  }
  return {references.code, std::move(records)};
}

Result<Bitset> BackSvFromTbl(BtToolbox& btree, const Db_NPA& database, std::string_view reg_num,
                             const NumberList& codes) {
  const auto rows = ReferencesOf(OpenFieldIndex(btree, database, Field("Back_sv")), reg_num);
  const std::unique_ptr<BtIndex> reg_nums = OpenFieldIndex(btree, database, Field("Reg_num"));
  std::optional<BtFile> table =
      btree.BtOpenDataFile(Concat(database.paths().base, kLinkTableExtension));
  // A row no longer than the offset would leave no registration number to read.
  if (!rows.ok() || !reg_nums || !table || table->record_size() <= kTableRegNumOffset) {
    return {VRK_INDEX_MISSING};
  }

  Bitset records(database.record_count());
  std::string row(table->record_size(), '\0');
  for (const uint32_t number : rows.value) {
    if (!table->BtReadRecord(number, row)) return {VRK_INDEX_MISSING};
    // A row begins with the code of its link type. Rows of other types are passed over before the
    // lookup, which costs an index search.
    if (std::ranges::count(codes, Load<uint32_t>(row.data())) == 0) continue;
    const Result<uint32_t> record =
        GetNumZapFromRegNum(*reg_nums, FieldText(std::span(row).subspan(kTableRegNumOffset)));
    if (!record.ok()) return {record.code};
    records.AddRecord(record.value);
  }
  return {VRK_OK, std::move(records)};
}

Result<LinkSlotSet> BackSvFlags(BtToolbox& btree, const Db_NPA& database,
                                std::string_view reg_num) {
  const Result<NumberList> references = ReferencesOf(OpenObrIndex(btree, database), reg_num);
  LinkSlotSet slots;
  for (const uint32_t reference : references.value) {
    if (SlotOf(reference) < kLinkSlots) slots.set(SlotOf(reference));
  }
  return {references.code, slots};
}

Result<bool> BackSvExists(BtToolbox& btree, const Db_NPA& database, std::string_view reg_num) {
  std::unique_ptr<BtIndex> index = OpenObrIndex(btree, database);
  // The table is not opened: an entry in the index is proof enough, whatever its link type.
  if (!index) index = OpenFieldIndex(btree, database, Field("Back_sv"));
  const Result<NumberList> references = ReferencesOf(std::move(index), reg_num);
  return {references.code, !references.value.empty()};
}

}  // namespace vrk
