// Insertion into an index: a full page splits in the middle and hands its median up.
#include <algorithm>

#include "engine/btree/index.h"

namespace vrk {

bool BtIndex::BtInsertKey(std::string_view key, uint32_t reference) {
  SetKey(key);
  const bool stored =
      AppendToLastLeaf(reference) || (!BtFindPath(reference) && BtInsertItem(reference));
  Rewind();
  return stored && !failed();
}

/// The short way for keys that come in ascending order: no descent while the last leaf has room.
bool BtIndex::AppendToLastLeaf(uint32_t reference) {
  if (last_leaf_ == 0) return false;
  const std::optional<BtPage> leaf = PageAt(last_leaf_);
  if (!leaf || leaf->count() == settings_.items_per_page ||
      BtCompareKeys(reference, *leaf, leaf->count()) <= 0) {
    return false;
  }
  PageAt(last_leaf_, Use::kChange)->InsertAfter(leaf->count(), key_.data(), reference, 0);
  return true;
}

/// Puts key_ at the end of the path, splitting full pages from the leaf upwards.
bool BtIndex::BtInsertItem(uint32_t reference) {
  const bool greatest = std::ranges::all_of(path_, [&](Step step) {
    const std::optional<BtPage> page = PageAt(step.page);
    return page && step.item == page->count();
  });
  uint32_t right = 0;
  last_leaf_ = 0;
  for (; !path_.empty(); path_.pop_back()) {
    const Step step = path_.back();
    std::optional<BtPage> page = PageAt(step.page, Use::kChange);
    if (!page) return false;
    if (page->count() < settings_.items_per_page) {
      page->InsertAfter(step.item, key_.data(), reference, right);
      if (greatest && right == 0) last_leaf_ = step.page;
      return true;
    }
    if (!Split(step, reference, right)) return false;
  }

  BtPageCache::Slot* const root = failed() ? nullptr : cache_.BtNewPage(file_);
  if (root == nullptr) return false;
  BtPage page(root->bytes.data(), format_.length);
  page.set_child(0, file_.root());
  page.InsertAfter(0, key_.data(), reference, right);
  file_.set_root(root->page);
  return true;
}

/// Adds the item of key_, `reference` and `right` to a full page and moves the upper half to a new
/// page. The three then describe the median, which the parent must take.
bool BtIndex::Split(Step step, uint32_t& reference, uint32_t& right) {
  const uint32_t half = settings_.items_per_page / 2;
  std::string overfull_bytes(BtPage::Size(format_.length, 2 * half + 1), '\0');
  BtPage overfull(overfull_bytes.data(), format_.length);

  BtPage lower = *PageAt(step.page, Use::kChange);
  overfull.Assign(lower, 0, 2 * half);
  overfull.InsertAfter(step.item, key_.data(), reference, right);
  lower.Assign(overfull, 0, half);

  BtPageCache::Slot* const upper = cache_.BtNewPage(file_);
  if (upper == nullptr) return false;
  BtPage(upper->bytes.data(), format_.length).Assign(overfull, half + 1, half);

  SetKey({overfull.key(half + 1), format_.length});
  reference = overfull.reference(half + 1);
  right = upper->page;
  return true;
}

}  // namespace vrk
