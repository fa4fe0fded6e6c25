// The pages of all open indexes that are in memory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/btree/record_file.h"

namespace vrk {

/// A fixed number of slots, reused least recently used first. A changed page is written when its
/// slot is reused or its file is flushed. A slot is valid until the next call that takes one.
class BtPageCache {
 public:
  struct Slot {
    BtFile* file = nullptr;  ///< null while the slot is free
    uint32_t page = 0;
    bool dirty = false;
    bool checked = false;  ///< whether the index has looked the page over since it was read
    uint64_t last_use = 0;
    std::string bytes;
  };

  explicit BtPageCache(size_t slots) : slots_(slots) {}

  /// These answer null on a failure, whose reason is in the file.
  Slot* BtGetPage(BtFile& file, uint32_t page);

  /// A zeroed page under a new number.
  Slot* BtNewPage(BtFile& file);

  /// Gives the page's record back to its file, without writing it.
  [[nodiscard]] bool BtReleasePage(Slot& slot);

  /// Writes the file's changed pages and frees all its slots.
  [[nodiscard]] bool BtFlushPages(BtFile& file);

  /// Gives back the memory of the free slots.
  void Shrink();

 private:
  Slot& TakeSlot(size_t page_size);
  Slot& Use(Slot& slot, BtFile& file, uint32_t page);
  static bool Evict(Slot& slot);

  std::vector<Slot> slots_;
  Slot* latest_ = nullptr;
  uint64_t clock_ = 0;
};

}  // namespace vrk
