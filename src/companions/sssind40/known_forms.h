// The dictionary forms of every word met while an index is written, held compactly.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "companions/sssind40/alphabet.h"

namespace vrk::sssind {

/// A word and its forms, as KnownForms keeps them: this header, then the bytes of the word, then
/// each form, its size first.
class KnownWord {
 public:
  std::string_view word() const { return {Bytes(), word_size_}; }

  /// Calls `visit` with each form, in ascending order.
  template <typename Visit>
  void ForEachForm(Visit visit) const {
    const char* at = Bytes() + word_size_;
    for (uint16_t i = 0; i < form_count_; ++i) {
      const size_t size = static_cast<uint8_t>(at[0]) | static_cast<uint8_t>(at[1]) << 8;
      visit(std::string_view(at + 2, size));
      at += 2 + size;
    }
  }

  /// Of the words known, in the order in which they came: 0, 1, 2 and so on.
  uint32_t number() const { return number_; }

 private:
  friend class KnownForms;
  KnownWord(uint16_t word_size, uint16_t form_count, uint32_t number)
      : word_size_(word_size), form_count_(form_count), number_(number) {}

  const char* Bytes() const { return reinterpret_cast<const char*>(this + 1); }

  uint16_t word_size_;
  uint16_t form_count_;
  uint32_t number_;
};

/// The dictionary forms of the words met so far, for all the threads that make terms: each
/// distinct word is looked up once in a build. A word stays where it is while the others come,
/// and costs its bytes and those of its forms and some thirty more.
class KnownForms {
 public:
  KnownForms() = default;
  KnownForms(const KnownForms&) = delete;
  KnownForms& operator=(const KnownForms&) = delete;

  const KnownWord& Of(std::string_view word, const Alphabet& alphabet);

  /// Calls `visit` with each word known, in no order.
  template <typename Visit>
  void ForEach(Visit visit) const {
    const std::lock_guard lock(mutex_);
    for (const KnownWord* const known : slots_) {
      if (known != nullptr) visit(*known);
    }
  }

 private:
  const KnownWord* Find(std::string_view word) const;
  const KnownWord& Keep(std::string_view word, const std::vector<std::string>& forms);
  char* Space(size_t size);
  void Grow();

  mutable std::mutex mutex_;  ///< over all below
  std::vector<std::unique_ptr<char[]>> buffers_;
  size_t last_size_ = 0;           ///< of the last buffer
  size_t used_ = 0;                ///< of the last buffer
  std::vector<KnownWord*> slots_;  ///< an open hash table; null for an empty slot
  size_t count_ = 0;
};

}  // namespace vrk::sssind
