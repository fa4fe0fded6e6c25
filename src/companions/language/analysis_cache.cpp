/*
 * Stores analyses as packed byte records in one growing buffer, found through an open hash table
 * of offsets into it. Find decodes a record into a fresh Analysis, and Keep appends one after
 * making room; both reach the slot through SlotOf. Offsets rather than pointers let the buffer
 * move as it grows. Nothing here locks: AnalysisCache::Of holds the part's mutex around each call.
 */
#include "companions/language/analysis_cache.h"

#include <algorithm>
#include <limits>

namespace vrk::language {
namespace {

constexpr size_t kLargestSize = std::numeric_limits<uint8_t>::max();
constexpr uint8_t kCommon = 1;

/// The table is grown before more than half of its slots are taken.
constexpr size_t kFirstSlots = 1024;

/// The slot where a word's search starts: the part took the hash's low bits.
size_t FirstSlot(size_t hash, size_t slots) { return (hash >> 4) & (slots - 1); }

// The size must already be known to fit in one byte, which Keep checks before it writes anything.
void Append(std::vector<char>& records, std::string_view text) {
  records.push_back(static_cast<char>(text.size()));
  records.insert(records.end(), text.begin(), text.end());
}

}  // namespace

std::optional<Analysis> AnalysisCache::Part::Find(std::string_view word, size_t hash) const {
  if (slots_.empty()) return std::nullopt;
  const uint32_t taken = slots_[SlotOf(word, hash)];
  if (taken == 0) return std::nullopt;
  // A slot holds the offset plus one, so 0 can mean empty even though the first record lies at
  // offset 0.
  const char* at = records_.data() + taken - 1;
  at += 1 + static_cast<uint8_t>(*at);
  Analysis analysis;
  analysis.common = (static_cast<uint8_t>(*at++) & kCommon) != 0;
  const size_t count = static_cast<uint8_t>(*at++);
  analysis.forms.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const size_t size = static_cast<uint8_t>(*at++);
    analysis.forms.emplace_back(at, size);
    at += size;
  }
  return analysis;
}

void AnalysisCache::Part::Keep(std::string_view word, size_t hash, const Analysis& analysis,
                               size_t most_bytes) {
  const auto too_long = [](const std::string& form) { return form.size() > kLargestSize; };
  if (word.size() > kLargestSize || analysis.forms.size() > kLargestSize ||
      std::ranges::any_of(analysis.forms, too_long)) {
    return;
  }
  // The three bytes are the word's size, the flags and the count of forms. A word of 5 letters
  // with one form of 5 takes 3 + 5 + 1 + 5 = 14.
  size_t size = 3 + word.size();
  for (const std::string& form : analysis.forms) size += 1 + form.size();
  if (Bytes() + size > most_bytes) Clear();
  if (size > most_bytes || records_.size() + size > std::numeric_limits<uint32_t>::max()) return;
  // Must precede the search below: SlotOf needs a table with an empty slot, and growing would
  // invalidate the reference to the slot.
  if (2 * (count_ + 1) > slots_.size()) Grow();

  uint32_t& slot = slots_[SlotOf(word, hash)];
  // Another thread may have kept the word since this one looked.
  if (slot != 0) return;
  slot = static_cast<uint32_t>(records_.size() + 1);
  ++count_;
  Append(records_, word);
  records_.push_back(static_cast<char>(analysis.common ? kCommon : 0));
  records_.push_back(static_cast<char>(analysis.forms.size()));
  for (const std::string& form : analysis.forms) Append(records_, form);
}

// The mask works only while the number of slots is a power of two, and an absent word ends the
// loop only at an empty slot.
size_t AnalysisCache::Part::SlotOf(std::string_view word, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t slot = FirstSlot(hash, slots_.size());; slot = (slot + 1) & mask) {
    const uint32_t taken = slots_[slot];
    if (taken == 0 || WordAt(taken - 1) == word) return slot;
  }
}

std::string_view AnalysisCache::Part::WordAt(uint32_t offset) const {
  const char* at = records_.data() + offset;
  return {at + 1, static_cast<uint8_t>(*at)};
}

void AnalysisCache::Part::Grow() {
  std::vector<uint32_t> old = std::move(slots_);
  slots_.assign(std::max(kFirstSlots, 2 * old.size()), 0);
  for (const uint32_t taken : old) {
    if (taken == 0) continue;
    const std::string_view word = WordAt(taken - 1);
    // The hash must be the one that AnalysisCache::Of computes, or words moved here would not be
    // found again.
    slots_[SlotOf(word, std::hash<std::string_view>()(word))] = taken;
  }
}

size_t AnalysisCache::Part::Bytes() const {
  return records_.size() + slots_.size() * sizeof(uint32_t);
}

// All three go together, as a slot left over would point into records that are gone.
void AnalysisCache::Part::Clear() {
  records_ = {};
  slots_ = {};
  count_ = 0;
}

}  // namespace vrk::language
