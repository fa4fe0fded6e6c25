/*
 * Picks the comparison function for a key format; the function is then called through a pointer
 * with raw key bytes.
 */
#include "engine/btree/key.h"

#include <cstring>

#include "platform/bytes.h"

namespace vrk {
namespace {

template <typename Number>
int CompareNumbers(const char* a, const char* b, uint32_t) {
  const auto x = Load<Number>(a), y = Load<Number>(b);
  // Subtracting could overflow; for int32_t, -2147483648 against 1 gives -1 here. A NaN compares
  // equal to everything.
  return (x > y) - (x < y);
}

int CompareStrings(const char* a, const char* b, uint32_t length) {
  // A key that fills its whole length needs no closing zero byte.
  return std::strncmp(a, b, length);
}

int CompareBytes(const char* a, const char* b, uint32_t length) {
  return std::memcmp(a, b, length);
}

/// The comparison of the one of `Numbers` that has this size.
template <typename... Numbers>
BtKeyComparison NumberComparison(uint32_t length) {
  // Stays null when no size matches, as with 8 bytes for an integer type.
  BtKeyComparison comparison = nullptr;
  ((comparison = sizeof(Numbers) == length ? CompareNumbers<Numbers> : comparison), ...);
  return comparison;
}

}  // namespace

BtKeyComparison ComparisonFor(BtKeyFormat format) {
  if (format.length == 0) return nullptr;
  switch (format.type) {
    case BtKeyType::kSigned:
      return NumberComparison<int8_t, int16_t, int32_t>(format.length);
    case BtKeyType::kUnsigned:
      return NumberComparison<uint8_t, uint16_t, uint32_t>(format.length);
    case BtKeyType::kFloat:
      return NumberComparison<float, double>(format.length);
    case BtKeyType::kString:
      return CompareStrings;
    case BtKeyType::kBytes:
      return CompareBytes;
  }
  return nullptr;
}

}  // namespace vrk
