/*
 * Looks registration numbers up in the Reg_num index of one database or of several, and can also
 * turn such an index round into a table by record. The lookups rest on the one that takes an open
 * index, where record 0 means "not found" and the code tells absence from damage. The search for
 * many numbers goes through the open databases in slot order and keeps a claim for each number, so
 * that the first database holding it wins.
 */
#include "search/reg_numbers.h"

#include <algorithm>
#include <optional>

#include "engine/field_index.h"
#include "engine/words.h"
#include "platform/text.h"
#include "search/combsps.h"

namespace vrk {
namespace {

/// Nothing for a number that no database has claimed yet.
using Claims = std::vector<std::optional<ENRec>>;

/// Settles the unclaimed numbers that the database of `slot` holds.
Code Claim(Engine& engine, const OpenSet::Slot& slot, BtIndex& index,
           std::span<const std::string_view> reg_nums, Claims& claims) {
  const Result<Bitset> deleted = DeletedRecords(engine.btree, *slot.database);
  if (!deleted.ok()) return deleted.code;
  for (size_t i = 0; i < claims.size(); ++i) {
    if (claims[i]) continue;
    const auto [code, record] = GetNumZapFromRegNum(index, reg_nums[i]);
    if (code != VRK_OK) return code;
    // A deleted document claims its number too, with an empty ENRec. The number then counts as
    // settled, and later databases are not asked for it.
    if (record != 0)
      claims[i] = deleted.value.HasRecord(record) ? ENRec{} : ENRec{slot.number, record};
  }
  return VRK_OK;
}

}  // namespace

Result<uint32_t> GetNumZapFromRegNum(BtIndex& index, std::string_view reg_num) {
  const std::string key = LowerFirstWord(reg_num);
  // A key longer than the index stores cannot be in it, so this is a plain "not found" and no
  // failure.
  if (key.size() > index.format().length) return {};
  if (const std::optional<BtItem> item = index.BtFindKey(key)) {
    return {VRK_OK, RecordOf(item->reference)};
  }
  // A failed read also yields no item, so the index itself must be asked which of the two
  // happened.
  return {index.failed() ? VRK_INDEX_MISSING : VRK_OK};
}

Result<uint32_t> GetNumZapFromRegNum(Engine& engine, Db_NPA& database, std::string_view reg_num) {
  const std::unique_ptr<BtIndex> index = OpenFieldIndex(engine.btree, database, Field("Reg_num"));
  const Result<uint32_t> found =
      index ? GetNumZapFromRegNum(*index, reg_num) : Result<uint32_t>{VRK_INDEX_MISSING};
  database.SetLastError(found.code);
  return found;
}

Result<DocumentList> GetNumberFromRegNum(Engine& engine, std::string_view reg_num,
                                         const NumberList& databases) {
  Result<uint32_t> record;
  for (const uint32_t number : databases) {
    Db_NPA* const database = engine.databases.Select(number);
    record =
        database ? GetNumZapFromRegNum(engine, *database, reg_num) : Result<uint32_t>{VRK_NOT_OPEN};
    // The record decides and not the code, so a database that is not open or has no index does not
    // stop the search: if the first is closed and the second holds the number, the answer is
    // VRK_OK.
    if (record.value != 0) return {VRK_OK, {{engine.databases.current_number(), record.value}}};
  }
  return {record.code};
}

Result<DocumentList> GetNumZapFromRegNum_Sps(Engine& engine,
                                             std::span<const std::string_view> reg_nums) {
  Result<DocumentList> found;
  Claims claims(reg_nums.size());
  const std::span<const OpenSet::Slot> slots = engine.databases.slots();
  // Stops once no number is unclaimed. An empty request has no claims at all, so the loop is not
  // entered and `claims.back()` below has an element to read.
  for (size_t i = 0; i < slots.size() && std::ranges::count(claims, std::optional<ENRec>()); ++i) {
    Db_NPA& database = *slots[i].database;
    const std::unique_ptr<BtIndex> index = OpenFieldIndex(engine.btree, database, Field("Reg_num"));
    const Code opened = database.SetLastError(index ? VRK_OK : VRK_INDEX_MISSING);
    // Tested before this database makes its claims. For numbers A and B, with B in slot 0 and A in
    // slot 1, slot 1 is still searched for A, but slot 0 stays current and gives the code.
    if (!claims.back()) {
      engine.databases.SelectSlot(i);
      found.code = opened;
    }
    // A database whose index is absent without damage is skipped, and the search goes on.
    const bool damaged = index ? Claim(engine, slots[i], *index, reg_nums, claims) != VRK_OK
                               : engine.btree.met_damage();
    if (damaged) return {VRK_INDEX_MISSING};
  }
  for (const std::optional<ENRec>& claim : claims) found.value.push_back(claim.value_or(ENRec{}));
  engine.results.numbers = GetNumBdFromSch(found.value);
  return found;
}

Result<RegNumTable> RegNumTable::Read(BtIndex& index, const Db_NPA& database) {
  RegNumTable table;
  table.key_length_ = index.format().length;
  table.keys_.resize(database.record_count() * table.key_length_);
  // An earlier lookup may have left the index at any key.
  index.Rewind();
  while (const std::optional<BtItem> item = index.BtNextKey()) {
    const uint32_t record = RecordOf(item->reference);
    // References outside the database are skipped, and a record with several keys keeps the first
    // in index order.
    if (record == 0 || record > database.record_count() || !table.Of(record).empty()) continue;
    // Each record has a slot of fixed width: with keys of 10 bytes, record 3 occupies bytes 20 to
    // 29.
    item->key.copy(&table.keys_[(record - 1) * table.key_length_], table.key_length_);
  }
  if (index.failed()) return {VRK_INDEX_MISSING};
  return {VRK_OK, std::move(table)};
}

std::string_view RegNumTable::Of(uint32_t record) const {
  const size_t end = record * key_length_;
  // An `end` of 0 covers both record 0 and a table that was never read. In the example of 10
  // bytes, record 3 has an `end` of 30, and the last 10 of the first 30 bytes are its key.
  if (end == 0 || end > keys_.size()) return {};
  return FieldText(std::span(keys_).first(end).last(key_length_));
}

}  // namespace vrk
