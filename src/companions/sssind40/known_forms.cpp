/*
 * Answers the forms of a word from a hash table of records laid out in large buffers. Of searches
 * the table under the mutex, looks a new word up outside it and searches again before Keep writes
 * the record. Find, Keep, Space and Grow take no lock themselves and count on Of holding it.
 * Buffers stay put while the object lives, so a returned reference outlasts the lock.
 */
#include "companions/sssind40/known_forms.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "companions/sssind40/word_forms.h"
#include "platform/keyed_hash.h"

namespace vrk::sssind {
namespace {

constexpr size_t kBufferSize = 1 << 20;
constexpr size_t kFirstSlots = 1 << 12;

size_t HashOf(std::string_view word) { return KeyedHash(word); }

// Low byte first, as ForEachForm reads it: 300 becomes 44, then 1.
void PutSize(char*& at, size_t size) {
  *at++ = static_cast<char>(size & 0xFF);
  *at++ = static_cast<char>(size >> 8);
}

}  // namespace

const KnownWord* KnownForms::Find(std::string_view word) const {
  if (slots_.empty()) return nullptr;
  const size_t mask = slots_.size() - 1;
  // Ends at an empty slot at the latest, and Grow sees to it that there is one.
  for (size_t slot = HashOf(word) & mask;; slot = (slot + 1) & mask) {
    if (slots_[slot] == nullptr || slots_[slot]->word() == word) return slots_[slot];
  }
}

void KnownForms::Grow() {
  // Never more than half full, so that a look-up probes a slot or two.
  const std::vector<KnownWord*> old = std::move(slots_);
  // Doubling from the first size keeps the count of slots a power of two, which the mask needs.
  slots_.assign(std::max(kFirstSlots, old.size() * 2), nullptr);
  const size_t mask = slots_.size() - 1;
  for (KnownWord* const held : old) {
    if (held == nullptr) continue;
    size_t slot = HashOf(held->word()) & mask;
    while (slots_[slot] != nullptr) slot = (slot + 1) & mask;
    slots_[slot] = held;
  }
}

char* KnownForms::Space(size_t size) {
  // Rounded up so that the next record starts aligned too.
  size = (size + alignof(KnownWord) - 1) / alignof(KnownWord) * alignof(KnownWord);
  if (used_ + size > last_size_) {
    // A word with forms beyond the measure of texts has a buffer of its own.
    last_size_ = std::max(size, kBufferSize);
    buffers_.push_back(std::make_unique<char[]>(last_size_));
    used_ = 0;
  }
  char* const space = buffers_.back().get() + used_;
  used_ += size;
  return space;
}

const KnownWord& KnownForms::Keep(std::string_view word, const std::vector<std::string>& forms) {
  size_t size = sizeof(KnownWord) + word.size();
  for (const std::string& form : forms) size += 2 + form.size();
  char* const space = Space(size);
  auto* const known =
      new (space) KnownWord(static_cast<uint16_t>(word.size()), static_cast<uint16_t>(forms.size()),
                            static_cast<uint32_t>(count_));
  char* at = space + sizeof(KnownWord);
  at = std::copy(word.begin(), word.end(), at);
  for (const std::string& form : forms) {
    PutSize(at, form.size());
    at = std::copy(form.begin(), form.end(), at);
  }
  // Growing comes before the slot is chosen, because it changes the mask. With 4096 slots, the
  // 2049th word makes them 8192.
  if (2 * (count_ + 1) > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  size_t slot = HashOf(word) & mask;
  while (slots_[slot] != nullptr) slot = (slot + 1) & mask;
  slots_[slot] = known;
  ++count_;
  return *known;
}

const KnownWord& KnownForms::Of(std::string_view word, const Alphabet& alphabet) {
  {
    const std::lock_guard lock(mutex_);
    if (const KnownWord* known = Find(word)) return *known;
  }
  // Looked up without the lock, so that the threads ask the dictionaries side by side.
  std::vector<std::string> forms = FormsOf(word, alphabet);
  const std::lock_guard lock(mutex_);
  // Another thread may have met the word meanwhile.
  if (const KnownWord* known = Find(word)) return *known;
  return Keep(word, forms);
}

}  // namespace vrk::sssind
