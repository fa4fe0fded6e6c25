// The one rule by which the entries of a list, and the blocks of a query, combine.
#pragma once

#include <cstdint>

#include "engine/bitset.h"

namespace vrk {

constexpr bool IsOperator(uint16_t op) {
  return op == VRK_OR || op == VRK_OR_NOT || op == VRK_AND || op == VRK_AND_NOT;
}

/// The operator of something that comes first: "or" becomes "and", and a "not" stays.
constexpr uint16_t AsFirstOperator(uint16_t op) { return VRK_AND | (op & 0xFF); }

/// A union of groups, built left to right: an "and" narrows the current group, an "or" closes it
/// and opens the next. The first group starts as every record, so a leading "or" passes them all.
class Combination {
 public:
  explicit Combination(uint32_t size) : group_(Bitset::Full(size)), sum_(size) {}

  /// A value that is no operator leaves `term` out.
  void Add(uint16_t op, Bitset term);

  Bitset Finish() &&;

 private:
  Bitset group_;
  Bitset sum_;
};

}  // namespace vrk
