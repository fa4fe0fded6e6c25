// The engine for rubric numbers.
#include <algorithm>

#include "engine/conditions.h"
#include "platform/bytes.h"
#include "platform/text.h"
#include "search/fields/field_search.h"
#include "search/fields/frame.h"

namespace vrk {
namespace {

/// The bytes that a rubric shares with all its sub-rubrics.
std::string_view BranchOf(const RubricNumber& rubric) {
  const size_t depth = std::ranges::find(rubric, 0) - rubric.begin();
  return BytesOf(rubric).substr(0, depth * sizeof rubric[0]);
}

Code CollectRubric(BtIndex& index, const MASKA_IdxRub& entry, const CancelFlag& cancel,
                   Bitset& hits) {
  const std::optional<RubricNumber> named = RubricOf(entry);
  if (!named) return VRK_OK;
  const RubricNumber& rubric = *named;
  const std::string_view key = BytesOf(rubric);
  const auto collect_prefixed = [&](std::string_view prefix) {
    return CollectRecords(index, key, cancel, hits, [&](BtItem item) {
      return item.key.starts_with(prefix) ? Verdict::kTake : Verdict::kStop;
    });
  };
  // Keys are compared up to their first zero byte. While all parts lie below 256 that leaves the
  // top-level part, so the scan takes the rubric and the later ones under the same top.
  const auto collect_later = [&](std::string_view top) {
    return CollectRecords(index, key, cancel, hits, [&](BtItem item) {
      const std::string_view other = FieldText(item.key);
      return other.size() < top.size() || other == top ? Verdict::kTake : Verdict::kPass;
    });
  };

  switch (entry.comparison) {
    case VRK_EQUAL:
      return collect_prefixed(key);
    case VRK_GREATER:
    case VRK_GREATER_OR_EQUAL:
      return collect_prefixed(BranchOf(rubric));
    case VRK_LESS:
    case VRK_LESS_OR_EQUAL:
      return collect_later(FieldText(key));
    default:
      return VRK_OK;
  }
}

}  // namespace

Result<Bitset> SearchRubIdx(Engine& engine, const Db_NPA& database, const IndexedField& field,
                            std::span<const MASKA_IdxRub> rubrics) {
  const auto select = [&](BtIndex& index, const MASKA_IdxRub& entry, Bitset& hits) {
    return CollectRubric(index, entry, engine.cancel, hits);
  };
  return SearchField(engine, database, field, rubrics, select);
}

}  // namespace vrk
