/*
 * Keeps pages of several files in a shared set of slots. A lookup tries the slot used last, then
 * scans them all, and on a miss evicts the one with the lowest use clock, writing it if changed. A
 * slot names its file by address, so a file must be flushed before it moves or goes away.
 */
#include "engine/btree/page_cache.h"

#include <algorithm>

namespace vrk {

BtPageCache::Slot* BtPageCache::BtGetPage(BtFile& file, uint32_t page) {
  const auto holds_page = [&](const Slot& slot) { return slot.page == page && slot.file == &file; };
  if (latest_ != nullptr && holds_page(*latest_)) return latest_;
  if (const auto hit = std::ranges::find_if(slots_, holds_page); hit != slots_.end()) {
    return &Use(*hit, file, page);
  }
  Slot& slot = TakeSlot(file.record_size());
  return file.BtReadRecord(page, slot.bytes) ? &Use(slot, file, page) : nullptr;
}

BtPageCache::Slot* BtPageCache::BtNewPage(BtFile& file) {
  Slot& slot = TakeSlot(file.record_size());
  const std::optional<uint32_t> page = file.BtNewRecord();
  if (!page) return nullptr;
  std::ranges::fill(slot.bytes, '\0');
  slot.dirty = slot.checked = true;
  return &Use(slot, file, *page);
}

bool BtPageCache::BtReleasePage(Slot& slot) {
  // Done while the slot still names its file. Clearing `dirty` then keeps Evict from writing old
  // bytes over the free-list link.
  const bool freed = slot.file->BtFreeRecord(slot.page);
  slot.dirty = false;
  return Evict(slot) && freed;
}

bool BtPageCache::BtFlushPages(BtFile& file) {
  bool written = true;
  for (Slot& slot : slots_) {
    if (slot.file == &file) written &= Evict(slot);
  }
  return written;
}

void BtPageCache::Shrink() {
  for (Slot& slot : slots_) {
    if (slot.file == nullptr) std::string().swap(slot.bytes);
  }
}

BtPageCache::Slot& BtPageCache::TakeSlot(size_t page_size) {
  // A free slot has last_use 0 and so goes first. The cache must have at least one slot.
  Slot& slot = *std::ranges::min_element(slots_, {}, &Slot::last_use);
  Evict(slot);  // A failed write is the failure of the page's own file, and stays recorded there.
  slot.bytes.resize(page_size);
  return slot;
}

BtPageCache::Slot& BtPageCache::Use(Slot& slot, BtFile& file, uint32_t page) {
  slot.file = &file;
  slot.page = page;
  slot.last_use = ++clock_;
  latest_ = &slot;
  return slot;
}

bool BtPageCache::Evict(Slot& slot) {
  const bool written = !slot.dirty || slot.file->BtWriteRecord(slot.page, slot.bytes);
  // Frees the slot but keeps its buffer for the next page.
  slot = {.bytes = std::move(slot.bytes)};
  return written;
}

}  // namespace vrk
