/*
 * Sums up a query's order list as a mask and counts; a condition outside kKindsOfConditions adds
 * nothing, and the text and the state number raise count but not card_count.
 */
#include "query/kinds.h"

#include "query/record.h"

namespace vrk {

Kinds KindsOf(const ZAPROS1& query) {
  Kinds kinds;
  for (const uint16_t listed : OrderOf(query)) {
    for (const auto [kind, condition] : kKindsOfConditions) {
      if (listed != condition) continue;
      kinds.mask |= kind;
      ++kinds.count;
      if (kind & kCardKinds) ++kinds.card_count;
    }
  }
  return kinds;
}

}  // namespace vrk
