// The numeric keys that a comparison admits.
#pragma once

#include <algorithm>
#include <cstdint>

#include "vrk_bd.h"

namespace vrk {

/// The keys from `from` up to, but not including, `to`.
struct KeyRange {
  static constexpr uint64_t kEnd = uint64_t{1} << 32;

  uint64_t from = 0;
  uint64_t to = kEnd;

  static constexpr KeyRange None() { return {0, 0}; }

  /// Empty for a value that is no VrkComparison.
  static constexpr KeyRange Of(uint16_t comparison, uint64_t value) {
    switch (comparison) {
      case VRK_EQUAL:
        return {value, value + 1};
      case VRK_GREATER:
        return {value + 1, kEnd};
      case VRK_GREATER_OR_EQUAL:
        return {value, kEnd};
      case VRK_LESS:
        return {0, value};
      case VRK_LESS_OR_EQUAL:
        return {0, value + 1};
      default:
        return None();
    }
  }

  constexpr bool empty() const { return from >= to; }
  constexpr bool Contains(uint32_t key) const { return key >= from && key < to; }

  constexpr KeyRange Within(KeyRange other) const {
    return {std::max(from, other.from), std::min(to, other.to)};
  }

  bool operator==(const KeyRange&) const = default;
};

}  // namespace vrk
