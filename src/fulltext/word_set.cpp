/*
 * Stores each new word's bytes at the end of the last buffer and its number plus one in a hash
 * slot. A look-up goes from the hash to a slot, from there to a place and then to the bytes, which
 * are compared. Insert must make room in the table before it takes a slot.
 */
#include "fulltext/word_set.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "platform/keyed_hash.h"

namespace vrk {
namespace {

// A power of two, and doubling keeps it one, so that size less one serves as the mask in SlotOf.
constexpr size_t kFirstSlots = 1 << 12;
constexpr size_t kBufferSize = 1 << 20;

size_t HashOf(std::string_view word) { return KeyedHash(word); }

}  // namespace

std::string_view WordSet::WordOf(uint32_t number) const {
  const Place place = places_[number];
  // Offset 1048581 is byte 5 of buffer 1.
  return std::string_view(buffers_[place.offset / kBufferSize])
      .substr(place.offset % kBufferSize, place.size);
}

size_t WordSet::SlotOf(std::string_view word) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = HashOf(word) & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == 0 || WordOf(slots_[slot] - 1) == word) return slot;
  }
}

void WordSet::Grow() {
  // Never more than half full, so that a look-up probes a slot or two.
  const std::vector<uint32_t> old = std::move(slots_);
  slots_.assign(std::max(kFirstSlots, old.size() * 2), 0);
  for (const uint32_t held : old) {
    if (held != 0) slots_[SlotOf(WordOf(held - 1))] = held;
  }
}

bool WordSet::Insert(std::string_view word) {
  // An empty table has no slot to look at, so it is tested first.
  if (!slots_.empty() && slots_[SlotOf(word)] != 0) return false;
  if (2 * (places_.size() + 1) > slots_.size()) Grow();
  // A word is never split between two buffers.
  if (buffers_.empty() || buffers_.back().size() + word.size() > kBufferSize) {
    buffers_.emplace_back().reserve(kBufferSize);
  }
  std::string& buffer = buffers_.back();
  places_.push_back(
      {.offset = static_cast<uint32_t>((buffers_.size() - 1) * kBufferSize + buffer.size()),
       .size = static_cast<uint8_t>(word.size())});
  buffer.append(word);
  bytes_ += word.size();
  // The slot is sought anew, since Grow may have moved everything.
  slots_[SlotOf(word)] = static_cast<uint32_t>(places_.size());
  return true;
}

std::vector<uint32_t> WordSet::InByteOrder() const {
  std::vector<uint32_t> numbers(places_.size());
  std::iota(numbers.begin(), numbers.end(), 0u);
  std::ranges::sort(numbers, std::less<>(), [&](uint32_t number) { return WordOf(number); });
  return numbers;
}

}  // namespace vrk
