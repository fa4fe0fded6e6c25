// The keys of an index and their order.
#pragma once

#include <cstdint>

namespace vrk {

enum class BtKeyType : uint8_t {
  kSigned = 0,    ///< 1, 2 or 4 bytes
  kUnsigned = 1,  ///< 1, 2 or 4 bytes
  kFloat = 2,     ///< 4 or 8 bytes
  kString = 3,    ///< compared up to the first zero byte
  kBytes = 4,
};

/// What a reader must know of an index: the file does not record it.
struct BtKeyFormat {
  uint32_t length;
  bool duplicates;  ///< whether items may share a key; those are ordered by their references
  BtKeyType type;
};

/// Orders two keys of `length` bytes like memcmp.
using BtKeyComparison = int (*)(const char* a, const char* b, uint32_t length);

/// Null when the type does not allow the length.
BtKeyComparison ComparisonFor(BtKeyFormat format);

}  // namespace vrk
