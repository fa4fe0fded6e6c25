/*
 * Orders a document list by named keys and counts its documents by act type, both by walking field
 * indexes instead of cards. A sort resolves its keys to indexes, turns the list into global
 * numbers, orders those and converts them back. One index is walked directly, while several are
 * first reduced to ranks. Both public operations that do work also replace the host's buffer of
 * database numbers.
 */
#include "search/sorting.h"

#include <algorithm>

#include "search/combsps.h"
#include "search/sort/orders.h"

namespace vrk {
namespace {

/// Legal force, the force of the issuing body and date: the order that one index holds ready.
constexpr std::string_view kCombinedKeys[] = {"Ur_s", "Ur_s_org", "D_pr"};

/// The indexes that serve the keys; null for a name that is no indexed field.
std::vector<const IndexedField*> FieldsOf(const std::vector<std::string>& keys,
                                          bool sort_index_fault) {
  // The keys must match in number and order. They then count as a single field, so the sort takes
  // the shorter path through one index.
  if (!sort_index_fault && std::ranges::equal(keys, kCombinedKeys)) return {&Field("Komb_vod")};
  std::vector<const IndexedField*> fields;
  for (const std::string& key : keys) {
    // With the fault flag set, the index of Org_pr stands in for that of Ur_s_org, and the
    // combined index above is passed over too.
    fields.push_back(sort_index_fault && key == "Ur_s_org" ? &Field("Org_pr") : FindField(key));
  }
  return fields;
}

Result<DocumentList> SortSchByIdx(Engine& engine, DocumentList list, const SortOrder& order) {
  const std::vector<const IndexedField*> fields = FieldsOf(order.keys, engine.sort_index_fault);
  if (fields.empty()) return {VRK_OK, std::move(list)};
  // Both ordering functions dereference every field, so a null has to stop here.
  if (std::ranges::count(fields, nullptr) > 0) return {VRK_TEMP_INDEX_FAILED};

  const ListedDocuments listed(engine, list);
  const std::optional<NumberList> globals = fields.size() == 1
                                                ? OrderByField(listed, *fields[0], order.descending)
                                                : OrderByRanks(listed, fields, order.descending);
  if (!globals) return {VRK_TEMP_INDEX_FAILED};
  return {VRK_OK, listed.ListOf(*globals)};
}

}  // namespace

Result<DocumentList> SortBd(Engine& engine, DocumentList list, const SortOrder& order) {
  engine.cancel.Clear();
  // Taken before the list is moved into the sort, and also for an empty list, so the buffer never
  // keeps the numbers of an earlier one.
  engine.results.numbers = GetNumBdFromSch(list);
  if (list.empty()) return {};
  Result<DocumentList> sorted = SortSchByIdx(engine, std::move(list), order);
  // The flag is read only after the sort has finished, and a cancellation replaces its result,
  // even a failure.
  if (engine.cancel.Take()) return {VRK_CANCELLED};
  return sorted;
}

Result<DocumentList> SortFound(Engine& engine, Result<DocumentList> found, const SortOrder& order) {
  if (!found.ok() || found.value.empty() || order.keys.empty()) return found;
  return SortBd(engine, std::move(found.value), order);
}

Result<DocumentList> GetVidAktSch(Engine& engine, const DocumentList& list) {
  engine.results.numbers = GetNumBdFromSch(list);
  const ListedDocuments listed(engine, list);
  DocumentList histogram;
  uint32_t last_type = 0;
  Bitset uncounted = listed.set();
  // Keys arrive ascending, so equal types are adjacent and the last entry is the one being
  // counted. Types 1, 1, 3 give {1, 2}, {3, 1}; a document with both 1 and 3 counts only under 1.
  const bool complete = listed.ForEachValue(Field("Vid_akt"), false, [&](BtItem item) {
    if (!uncounted.GetBit(item.reference)) return;
    uncounted.ResetBit(item.reference);
    const uint32_t type = item.NumericKey();
    // The test for an empty histogram lets a first type of 0 open an entry, although it equals the
    // initial last_type.
    if (histogram.empty() || type != last_type)
      histogram.push_back({static_cast<uint16_t>(type), 0});
    ++histogram.back().record;
    last_type = type;
  });
  if (!complete) return {VRK_TEMP_INDEX_FAILED};
  // Documents without an act type are reported only beside some that have one.
  if (last_type == 0) histogram.clear();
  return {VRK_OK, std::move(histogram)};
}

}  // namespace vrk
