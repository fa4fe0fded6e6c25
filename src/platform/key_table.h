// Finds which of the keys of a file read into memory equals a text, at the cost of a hash.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/keyed_hash.h"

namespace vrk {

/// The numbers of `count` distinct keys, which `key_at` gives by number, in a table of open
/// addressing: a look-up reads a slot or two and compares one key, where halving a sorted file
/// would compare about twenty and miss the cache for most of them. The table keeps only the
/// numbers, four bytes for every half slot.
class KeyTable {
 public:
  KeyTable() = default;

  template <typename KeyAt>
  KeyTable(uint32_t count, const KeyAt& key_at)
      : slots_(std::bit_ceil(uint64_t{count} * 2 + 1), kEmpty), mask_(slots_.size() - 1) {
    for (uint32_t i = 0; i < count; ++i) {
      size_t slot = Hash(key_at(i)) & mask_;
      while (slots_[slot] != kEmpty) slot = (slot + 1) & mask_;
      slots_[slot] = i;
    }
  }

  /// The number of the key that equals `key`, if any.
  template <typename KeyAt>
  std::optional<uint32_t> Find(std::string_view key, const KeyAt& key_at) const {
    if (slots_.empty()) return std::nullopt;
    for (size_t slot = Hash(key) & mask_; slots_[slot] != kEmpty; slot = (slot + 1) & mask_) {
      if (key_at(slots_[slot]) == key) return slots_[slot];
    }
    return std::nullopt;
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  static size_t Hash(std::string_view key) { return KeyedHash(key); }

  std::vector<uint32_t> slots_;  ///< at most half of them taken, so that every search ends
  size_t mask_ = 0;
};

}  // namespace vrk
