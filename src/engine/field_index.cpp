/*
 * Builds the paths of a database's index files from its base path, opens those files and answers
 * small lookups in them. Finding a record's key means walking the index from the front, because a
 * B-tree is ordered by key and not by record; finding the record of a registration number is a
 * direct key search. The deleted documents are a list apart, in which the keys themselves are the
 * record numbers. A walk ends in the same way at the last key and on a read failure, so the
 * readers ask failed() afterwards where the difference matters.
 */
#include "engine/field_index.h"

#include "engine/dates.h"
#include "engine/make_path.h"
#include "platform/file_system.h"
#include "platform/file_watch.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

/// Null when no document is deleted: there is no file, or only a header, whatever that says.
Result<std::unique_ptr<BtIndex>> OpenDeletedIndex(BtToolbox& btree, const Db_NPA& database) {
  const std::string path = MakePathByFlags(database.paths().base, kDeletedIndexName);
  if (WatchedFileSize(path) == sizeof(BtFileHeader)) return {};
  std::unique_ptr<BtIndex> index = btree.BtOpenIndex(path, kRecordListKey);
  // A null index is no error by itself. Only met_damage() turns it into a code, and DeletedRecords
  // takes null with VRK_OK as nothing deleted.
  return {btree.met_damage() ? VRK_INDEX_MISSING : VRK_OK, std::move(index)};
}

/// What `describe` makes of the first item of a record.
template <typename Describe>
Result<std::string> FindByRecord(std::unique_ptr<BtIndex> index, uint32_t record,
                                 Describe describe) {
  if (!index) return {VRK_FAILED};
  while (const std::optional<BtItem> item = index->BtNextKey()) {
    // RecordOf drops the tag in the top byte, so the references 0x05000007 and 0x00000007 both
    // belong to record 7.
    if (RecordOf(item->reference) == record) return {VRK_OK, describe(*item)};
  }
  return {index->failed() ? VRK_FAILED : VRK_OK};
}

}  // namespace

std::string TextIndexName(std::string_view base_path, std::string_view suffix) {
  // With the suffix "tcf", a file name "abcdef" becomes "abcd_tcf"; a shorter name is kept whole.
  return Concat(FolderOf(base_path), FileNameOf(base_path).substr(0, 4), "_", suffix);
}

std::string FieldIndexPath(std::string_view base_path, const IndexedField& field) {
  return MakePath(base_path, field.extension, "e");
}

uint32_t WordVolumeCount(uint32_t record_count) {
  // Subtracting 1 first keeps a full volume from starting another: 1000 records need 1 volume,
  // 1001 need 2. Zero is handled apart because the unsigned subtraction would wrap.
  return record_count == 0 ? 1 : (record_count - 1) / kRecordsPerWordVolume + 1;
}

std::string WordVolumePath(std::string_view base_path, uint32_t volume) {
  // Volume 3 gets the extension ".t03".
  return MakePath(base_path, ".t" + ZeroPadded(volume, 2), "e");
}

std::unique_ptr<BtIndex> OpenFieldIndex(BtToolbox& btree, const Db_NPA& database,
                                        const IndexedField& field) {
  return btree.BtOpenIndex(FieldIndexPath(database.paths().base, field), field.key);
}

Result<Bitset> ReadRecordList(BtIndex& list, uint32_t record_count) {
  Bitset records(record_count);
  while (const std::optional<BtItem> item = list.BtNextKey()) records.AddRecord(item->NumericKey());
  // Without this check, a list cut short by a read failure would pass for the whole one.
  if (list.failed()) return {VRK_INDEX_MISSING};
  return {VRK_OK, std::move(records)};
}

Result<Bitset> DeletedRecords(BtToolbox& btree, const Db_NPA& database) {
  return DeletedRecords(btree, database, database.record_count());
}

Result<Bitset> DeletedRecords(BtToolbox& btree, const Db_NPA& database, uint32_t record_count) {
  const auto [code, index] = OpenDeletedIndex(btree, database);
  if (code != VRK_OK) return {code};
  if (index) return ReadRecordList(*index, record_count);
  return {VRK_OK, Bitset(record_count)};
}

uint32_t CountDeleted(BtToolbox& btree, const Db_NPA& database) {
  // Keeps the value and drops the code, so a caller that must know of damage has to use
  // DeletedRecords.
  const std::unique_ptr<BtIndex> index = OpenDeletedIndex(btree, database).value;
  uint32_t count = 0;
  while (index && index->BtNextKey()) ++count;
  return count;
}

Result<std::string> RegNumByRecNo(BtToolbox& btree, const Db_NPA& database, uint32_t record) {
  return FindByRecord(OpenFieldIndex(btree, database, Field("Reg_num")), record, [](BtItem item) {
    return std::string(FieldText(item.key).substr(0, kRegNumLength));
  });
}

Result<std::string> DateByRecNo(BtToolbox& btree, const Db_NPA& database, uint32_t record) {
  return FindByRecord(OpenFieldIndex(btree, database, Field("Country")), record,
                      [](BtItem item) { return PackedDateToText(item.NumericKey()); });
}

Result<uint32_t> RecNoByRegNum(BtToolbox& btree, const Db_NPA& database, std::string_view reg_num) {
  const std::unique_ptr<BtIndex> index = OpenFieldIndex(btree, database, Field("Reg_num"));
  if (!index) return {VRK_REG_NUM_INDEX_MISSING};
  if (const std::optional<BtItem> item = index->BtFindKey(reg_num)) {
    return {VRK_OK, RecordOf(item->reference)};
  }
  return {index->failed() ? VRK_REG_NUM_INDEX_MISSING : VRK_REG_NUM_UNKNOWN};
}

}  // namespace vrk
