// What all field engines share: the walk over a stretch of an index, and the loop over entries.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/combination.h"
#include "engine/engine.h"
#include "engine/field_index.h"

namespace vrk {

/// What a walk does with an item.
enum class Verdict { kTake, kPass, kStop };

/// Walks forwards from the first key not below `from` and adds to `hits` the records of the items
/// that `judge(BtItem)` takes.
template <typename Judge>
Code CollectRecords(BtIndex& index, std::string_view from, const CancelFlag& cancel, Bitset& hits,
                    Judge judge) {
  index.WalkFrom(index.BtFindFirst(from), [&](BtItem item) {
    const Verdict verdict = judge(item);
    if (verdict == Verdict::kTake) hits.AddRecord(RecordOf(item.reference));
    return verdict != Verdict::kStop && !cancel.IsSet();
  });
  if (cancel.IsSet()) return VRK_CANCELLED;
  return index.failed() ? VRK_INDEX_MISSING : VRK_OK;
}

/// Combines the sets that `select(entry, Bitset& hits)` fills; the first failure ends the search.
template <typename Entry, typename Select>
Result<Bitset> CombineEntries(const CancelFlag& cancel, const Db_NPA& database,
                              std::span<Entry> entries, Select select) {
  Combination combination(database.record_count());
  for (Entry& entry : entries) {
    Bitset hits(database.record_count());
    const Code code = cancel.IsSet() ? VRK_CANCELLED : select(entry, hits);
    if (code != VRK_OK) return {code};
    combination.Add(entry.op, std::move(hits));
  }
  return {VRK_OK, std::move(combination).Finish()};
}

/// CombineEntries with `select(BtIndex&, entry, Bitset& hits)` on the index of a field, which an
/// empty list does not need.
template <typename Entry, typename Select>
Result<Bitset> SearchField(Engine& engine, const Db_NPA& database, const IndexedField& field,
                           std::span<Entry> entries, Select select) {
  std::unique_ptr<BtIndex> index;
  if (!entries.empty() && !(index = OpenFieldIndex(engine.btree, database, field))) {
    return {VRK_INDEX_MISSING};
  }
  return CombineEntries(engine.cancel, database, entries,
                        [&](Entry& entry, Bitset& hits) { return select(*index, entry, hits); });
}

}  // namespace vrk
