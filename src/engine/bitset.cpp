#include "engine/bitset.h"

#include <algorithm>
#include <functional>

namespace vrk {

Bitset Bitset::Full(uint32_t size) {
  Bitset full(size);
  full.NotBitset();
  return full;
}

Bitset Bitset::OfRecords(uint32_t size, std::span<const uint32_t> records) {
  Bitset set(size);
  for (const uint32_t record : records) set.AddRecord(record);
  return set;
}

void Bitset::NotBitset() {
  for (uint64_t& word : words_) word = ~word;
  words_.back() &= Mask(size_) - 1;
}

void Bitset::OrBitset(const Bitset& other) {
  std::ranges::transform(words_, other.words_, words_.begin(), std::bit_or());
}

void Bitset::AndBitset(const Bitset& other) {
  std::ranges::transform(words_, other.words_, words_.begin(), std::bit_and());
}

void Bitset::AndNotBitset(const Bitset& other) {
  std::ranges::transform(words_, other.words_, words_.begin(),
                         [](uint64_t ours, uint64_t theirs) { return ours & ~theirs; });
}

uint32_t Bitset::Count() const {
  uint32_t count = 0;
  for (const uint64_t word : words_) count += std::popcount(word);
  return count;
}

NumberList Bitset::Records() const {
  NumberList records;
  records.reserve(Count());
  ForEachBit([&](uint32_t bit) { records.push_back(bit + 1); });
  return records;
}

}  // namespace vrk
