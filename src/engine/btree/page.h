// One page of an index, in the form it has on disk.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/bytes.h"

namespace vrk {

/// A view of a page's bytes: u16 count, u32 left child, then items of u32 reference, u32 right
/// child and the key. Items count from 1, and the left child is child 0, so the keys below child i
/// lie between items i and i + 1. In a leaf every child is 0.
class BtPage {
 public:
  static constexpr uint32_t ItemSize(uint32_t key_length) { return 8 + key_length; }
  static constexpr uint32_t Size(uint32_t key_length, uint32_t items) {
    return kHeadSize + ItemSize(key_length) * items;
  }

  BtPage(char* bytes, uint32_t key_length) : bytes_(bytes), key_length_(key_length) {}

  uint32_t count() const { return Load<uint16_t>(bytes_); }
  uint32_t child(uint32_t i) const { return Load<uint32_t>(ChildAt(i)); }
  uint32_t reference(uint32_t i) const { return Load<uint32_t>(ItemAt(i)); }
  const char* key(uint32_t i) const { return ItemAt(i) + 8; }

  void set_count(uint32_t count) { Store<uint16_t>(bytes_, count); }
  void set_child(uint32_t i, uint32_t page) { Store(ChildAt(i), page); }

  /// Makes the item the one after item `i`. The page must have room.
  void InsertAfter(uint32_t i, const char* item_key, uint32_t item_reference, uint32_t right) {
    std::memmove(ItemAt(i + 2), ItemAt(i + 1), (count() - i) * ItemSize(key_length_));
    Store(ItemAt(i + 1), item_reference);
    set_child(i + 1, right);
    std::memcpy(ItemAt(i + 1) + 8, item_key, key_length_);
    set_count(count() + 1);
  }

  /// Becomes the `items` items of `other` that follow its item `i`, with their children.
  void Assign(BtPage other, uint32_t i, uint32_t items) {
    set_count(items);
    set_child(0, other.child(i));
    std::memcpy(ItemAt(1), other.ItemAt(i + 1), items * ItemSize(key_length_));
  }

 private:
  static constexpr uint32_t kHeadSize = 6;

  char* ItemAt(uint32_t i) const { return bytes_ + Size(key_length_, i - 1); }
  char* ChildAt(uint32_t i) const { return i == 0 ? bytes_ + 2 : ItemAt(i) + 4; }

  char* bytes_;
  uint32_t key_length_;
};

}  // namespace vrk
