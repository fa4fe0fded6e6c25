// A set of distinct short words, held compactly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

/// The words lie one after the other in buffers of a fixed size, in the order in which they came,
/// and an open hash table of their numbers finds one again. So a word costs its bytes and some
/// twenty more, where a tree of strings costs several times as much, and the set grows without
/// ever copying a word.
class WordSet {
 public:
  static constexpr size_t kLongestWord = 255;

  /// Adds a word of at most kLongestWord bytes unless the set holds it; true when it was new. The
  /// words are numbered from 0 in the order of their coming.
  bool Insert(std::string_view word);

  size_t size() const { return places_.size(); }

  /// Of all the words together, which must stay below 4 GB.
  uint64_t bytes() const { return bytes_; }

  std::string_view WordOf(uint32_t number) const;

  /// The numbers of all the words, the words in rising byte order.
  std::vector<uint32_t> InByteOrder() const;

 private:
  /// The slot that holds the word, or the empty one where it would go.
  size_t SlotOf(std::string_view word) const;
  void Grow();

  struct Place {
    uint32_t offset;  ///< in all the buffers, one after the other
    uint8_t size;
  };

  std::vector<std::string> buffers_;
  uint64_t bytes_ = 0;
  std::vector<Place> places_;
  std::vector<uint32_t> slots_;  ///< a word's number plus one; 0 for an empty slot
};

}  // namespace vrk
