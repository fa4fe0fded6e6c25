// The engines for numeric keys: codes and dates.
#include "platform/bytes.h"
#include "search/fields/field_search.h"
#include "search/fields/filtr_sps_sch.h"
#include "search/fields/frame.h"

namespace vrk {
namespace {

/// The items that one entry selects.
struct Stretch {
  KeyRange keys;
  bool untagged_only = false;

  bool operator==(const Stretch&) const = default;
};

Code Collect(BtIndex& index, Stretch stretch, const CancelFlag& cancel, Bitset& hits) {
  if (stretch.keys.empty()) return VRK_OK;
  const uint32_t first = stretch.keys.from;
  return CollectRecords(index, BytesOf(first), cancel, hits, [stretch](BtItem item) {
    if (!stretch.keys.Contains(item.NumericKey())) return Verdict::kStop;
    return stretch.untagged_only && TagOf(item.reference) != 0 ? Verdict::kPass : Verdict::kTake;
  });
}

}  // namespace

Result<Bitset> SearchCodeIdx(Engine& engine, const Db_NPA& database, const IndexedField& field,
                             std::span<const MASKA_Code> codes) {
  const auto select = [&](BtIndex& index, const MASKA_Code& entry, Bitset& hits) {
    return Collect(index, {KeyRange::Of(entry.comparison, entry.value)}, engine.cancel, hits);
  };
  return SearchField(engine, database, field, codes, select);
}

Result<Bitset> SearchCodeIdx_PPrakt(Engine& engine, const Db_NPA& database, uint32_t practice) {
  const MASKA_Code entry[] = {{VRK_AND, VRK_EQUAL, practice}};
  return SearchCodeIdx(engine, database, Field("ForPPrakt"), entry);
}

Result<Bitset> SearchDateIdx(Engine& engine, const Db_NPA& database, const IndexedField& field,
                             std::span<const MASKA_Date> dates, DatesOfDocument which) {
  const KeyRange passing = FiltrDateSps(dates);

  // The date test narrows both ends of a range to the same stretch, which is then walked once.
  std::optional<Stretch> walked;
  Bitset walked_hits;

  const auto select = [&](BtIndex& index, const MASKA_Date& entry, Bitset& hits) {
    const Stretch stretch{DatesOf(entry).Within(passing),
                          which == DatesOfDocument::kFirst && entry.comparison != VRK_EQUAL};
    if (std::exchange(walked, stretch) == stretch) {
      hits = walked_hits;
      return VRK_OK;
    }
    const Code code = Collect(index, stretch, engine.cancel, hits);
    walked_hits = hits;
    return code;
  };
  return SearchField(engine, database, field, dates, select);
}

}  // namespace vrk
