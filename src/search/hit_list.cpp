/*
 * Narrows a set of records step by step, each function taking the result of the one before and
 * handing its code on.
 */
#include "search/hit_list.h"

#include "engine/field_index.h"

namespace vrk {

Result<Bitset> Restrict(Result<Bitset> found, const NumberList* restriction) {
  if (restriction) found.value.AndBitset(Bitset::OfRecords(found.value.size(), *restriction));
  return found;
}

Result<Bitset> RemoveDeleted(Engine& engine, const Db_NPA& database, Result<Bitset> found) {
  // With nothing found the deleted records are not read, so damage there goes unreported.
  if (!found.ok() || found.value.Count() == 0) return found;
  const Result<Bitset> deleted = DeletedRecords(engine.btree, database);
  if (!deleted.ok()) return {deleted.code};
  found.value.AndNotBitset(deleted.value);
  return found;
}

Result<NumberList> ListRecords(const Result<Bitset>& found) {
  if (!found.ok()) return {found.code};
  return {VRK_OK, found.value.Records()};
}

Result<NumberList> ListHits(Engine& engine, const Db_NPA& database, Result<Bitset> found,
                            const NumberList* restriction) {
  // Restricting first can empty the set, which spares reading the deleted records.
  return ListRecords(RemoveDeleted(engine, database, Restrict(std::move(found), restriction)));
}

}  // namespace vrk
