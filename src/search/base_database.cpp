/*
 * Connects the base database with the open ones through the registration number, the one thing
 * that both sides share. Going to the base, the number is read from a card; coming back, it is
 * taken from the index of the base, which has no cards. Sorting sets the documents of the base
 * aside and appends them afterwards.
 */
#include "search/base_database.h"

#include "engine/field_index.h"
#include "engine/words.h"
#include "search/combsps.h"
#include "search/reg_numbers.h"
#include "search/sorting.h"

namespace vrk {

Result<DocumentList> SortWithBaseLast(Engine& engine, Result<DocumentList> found,
                                      const SortOrder& order) {
  // Without sort keys the list keeps its order, and documents of the base stay where they stand.
  if (!found.ok() || order.keys.empty()) return found;
  const DocumentList base = GetSchFromSch({VRK_DB_BASE}, found.value);
  std::erase_if(found.value, IsOfBase);
  Result<DocumentList> sorted = SortFound(engine, std::move(found), order);
  if (sorted.ok()) sorted.value.insert(sorted.value.end(), base.begin(), base.end());
  return sorted;
}

Result<std::optional<uint32_t>> ToBaseRecord(Engine& engine, uint32_t record) {
  Db_NPA* const database = engine.databases.Select(VRK_DB_ON_BASE);
  const Code read = database ? database->GetRec(record) : VRK_NOT_OPEN;
  if (read != VRK_OK || !engine.databases.IsBasePaired()) return {read};
  const Result<uint32_t> found = RecNoByRegNum(engine.btree, *engine.databases.SelectBase(),
                                               LowerFirstWord(CopyRegNum(database->card())));
  // No value is returned here, since 0 would claim that the index was searched in vain.
  if (found.code == VRK_REG_NUM_INDEX_MISSING) return {found.code};
  return {found.code, found.value};
}

Result<uint32_t> FromBaseRecord(Engine& engine, uint32_t base_record) {
  Db_NPA* const database = engine.databases.Select(VRK_DB_ON_BASE);
  if (database == nullptr || engine.databases.base() == nullptr) return {VRK_FAILED};
  const Result<std::string> reg_num =
      RegNumByRecNo(engine.btree, *engine.databases.base(), base_record);
  // A record without a number gives 0 under the code of the lookup, and the second search is
  // spared.
  if (!reg_num.ok() || reg_num.value.empty()) return {reg_num.code};
  return GetNumZapFromRegNum(engine, *database, reg_num.value);
}

}  // namespace vrk
