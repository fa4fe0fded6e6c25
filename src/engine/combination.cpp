/*
 * Combines terms strictly in the order given, so A or B and C comes out as A or (B and C).
 */
#include "engine/combination.h"

#include <utility>

namespace vrk {

void Combination::Add(uint16_t op, Bitset term) {
  if (op == VRK_OR_NOT || op == VRK_AND_NOT) term.NotBitset();
  if (op == VRK_AND || op == VRK_AND_NOT) {
    group_.AndBitset(term);
  } else if (op == VRK_OR || op == VRK_OR_NOT) {
    sum_.OrBitset(group_);
    group_ = std::move(term);
  }
}

Bitset Combination::Finish() && {
  // The last group is still open here; without this step its records would be missing.
  sum_.OrBitset(group_);
  return std::move(sum_);
}

}  // namespace vrk
