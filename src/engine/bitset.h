// The work bitset: a set of records of one database, or of global document numbers.
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/lists.h"

namespace vrk {

/// Bits outside the size are never set and may be named freely, so numbers from files and hosts
/// need no check of their own. Two bitsets that are combined must have the same size.
class Bitset {
 public:
  Bitset() = default;
  explicit Bitset(uint32_t size) : size_(size), words_(size / kWordBits + 1) {}

  static Bitset Full(uint32_t size);
  static Bitset OfRecords(uint32_t size, std::span<const uint32_t> records);

  uint32_t size() const { return size_; }

  void SetBit(uint32_t bit) {
    if (bit < size_) words_[bit / kWordBits] |= Mask(bit);
  }
  void ResetBit(uint32_t bit) {
    if (bit < size_) words_[bit / kWordBits] &= ~Mask(bit);
  }
  bool GetBit(uint32_t bit) const { return bit < size_ && (words_[bit / kWordBits] & Mask(bit)); }

  /// Record r of a database is bit r - 1.
  void AddRecord(uint32_t record) { SetBit(record - 1); }
  bool HasRecord(uint32_t record) const { return GetBit(record - 1); }

  void NotBitset();
  void OrBitset(const Bitset& other);
  void AndBitset(const Bitset& other);
  void AndNotBitset(const Bitset& other);

  uint32_t Count() const;

  /// The records whose bits are set, ascending.
  NumberList Records() const;

  /// Calls `visit` with every set bit, ascending.
  template <typename Visit>
  void ForEachBit(Visit visit) const {
    for (uint32_t i = 0; i < words_.size(); ++i) {
      for (uint64_t word = words_[i]; word != 0; word &= word - 1) {
        visit(i * kWordBits + std::countr_zero(word));
      }
    }
  }

 private:
  static constexpr uint32_t kWordBits = 64;
  static uint64_t Mask(uint32_t bit) { return uint64_t{1} << bit % kWordBits; }

  uint32_t size_ = 0;
  std::vector<uint64_t> words_ = {0};
};

}  // namespace vrk
