// Opening, closing and reading of an index.
#include "engine/btree/index.h"

#include "platform/file_system.h"
#include "platform/text.h"

namespace vrk {

BtIndex::BtIndex(BtFile file, BtKeyFormat format, BtSettings settings, BtPageCache& cache)
    : file_(std::move(file)),
      format_(format),
      compare_(ComparisonFor(format)),
      settings_(settings),
      cache_(cache),
      key_(format.length, '\0') {}

// The result is dropped, so a caller who needs it must close first. The cache must outlive the
// index, whose pages are flushed here.
BtIndex::~BtIndex() { static_cast<void>(BtCloseIndex()); }

bool BtIndex::BtFlushIndex() {
  return cache_.BtFlushPages(file_) && file_.WriteHeader() && file_.Sync() && !failed();
}

bool BtIndex::BtCloseIndex() {
  if (!std::exchange(open_, false)) return !failed();
  // Must precede Close, which ends writing. The file is closed even when a page could not be
  // written.
  const bool flushed = cache_.BtFlushPages(file_);
  return file_.Close() && flushed && !failed();
}

bool BtIndex::BtEraseIndex() {
  const bool closed = BtCloseIndex();
  return (RemoveFile(file_.path()) || file_.Fail(BtError::kErase)) && closed;
}

std::optional<BtPage> BtIndex::PageAt(uint32_t page, Use use) {
  BtPageCache::Slot* const slot = failed() ? nullptr : cache_.BtGetPage(file_, page);
  if (slot == nullptr) return std::nullopt;
  const BtPage view(slot->bytes.data(), format_.length);
  // A page is checked once per stay in the cache, since evicting it clears `checked`.
  if (!slot->checked && !(slot->checked = IsSound(view))) {
    file_.Fail(BtError::kRead);
    return std::nullopt;
  }
  if (use == Use::kChange) slot->dirty = true;
  return view;
}

bool BtIndex::IsSound(BtPage page) const {
  // Comes first because the loop below trusts the count to keep it inside the page. Equal
  // neighbouring keys pass.
  if (page.count() > settings_.items_per_page) return false;
  const bool leaf = page.child(0) == 0;
  for (uint32_t i = 1; i <= page.count(); ++i) {
    if ((page.child(i) == 0) != leaf) return false;
    if (i > 1 && compare_(page.key(i - 1), page.key(i), format_.length) > 0) return false;
  }
  return true;
}

/// Extends the path by a page. A walk enters each page of a tree once, so one that enters more
/// pages than the file holds, or goes too deep, is caught in a loop.
std::optional<BtPage> BtIndex::Enter(uint32_t page) {
  if (path_.size() == settings_.max_height || ++pages_entered_ > file_.last_record()) {
    file_.Fail(BtError::kRead);
  }
  path_.push_back({page, 0});
  return PageAt(page);
}

void BtIndex::Rewind() {
  path_.clear();
  direction_ = Direction::kNone;
  pages_entered_ = 0;
}

void BtIndex::SetKey(std::string_view key) { FillField(key_, key); }

int BtIndex::BtCompareKeys(uint32_t reference, BtPage page, uint32_t item) const {
  const int order = compare_(key_.data(), page.key(item), format_.length);
  // With duplicates the reference breaks the tie: 7 against an item's 5 gives 1.
  if (order != 0 || !format_.duplicates) return order;
  return (reference > page.reference(item)) - (reference < page.reference(item));
}

/// Leads the path to the item of key_ and `reference` and answers true, or else to the place in a
/// leaf where that item belongs.
bool BtIndex::BtFindPath(uint32_t reference) {
  Rewind();
  for (uint32_t next = file_.root(); next != 0;) {
    const std::optional<BtPage> page = Enter(next);
    if (!page) return false;
    // On a miss `high` ends as the number of items below the one sought. With 4 items and a place
    // between 2 and 3, middle 2 sets low to 3, middle 3 sets high to 2, and the way goes on
    // through child 2. A `high` of 0 leads to the left child.
    uint32_t low = 1, high = page->count();
    while (low <= high) {
      const uint32_t middle = (low + high) / 2;
      const int order = BtCompareKeys(reference, *page, middle);
      if (order == 0) {
        path_.back().item = middle;
        return true;
      }
      if (order < 0) {
        high = middle - 1;
      } else {
        low = middle + 1;
      }
    }
    path_.back().item = high;
    next = page->child(high);
  }
  return false;
}

std::optional<BtItem> BtIndex::BtFindFirst(std::string_view key) {
  SetKey(key);
  // No reference is below 0, so among duplicates the search ends on the first or just before it.
  // After a miss BtNextKey steps from that place to the next greater item.
  if (!BtFindPath(0)) return BtNextKey();
  return Land(*PageAt(path_.back().page), path_.back().item, Direction::kNone);
}

std::optional<BtItem> BtIndex::BtFindKey(std::string_view key) {
  // Needs its own copy, as BtFindFirst overwrites key_ with the key it lands on.
  std::string sought(format_.length, '\0');
  FillField(sought, key);
  const std::optional<BtItem> item = BtFindFirst(sought);
  if (!item || compare_(sought.data(), item->key.data(), format_.length) != 0) return std::nullopt;
  return item;
}

void BtIndex::Turn(Direction direction) {
  // A walk that turns may enter the same pages again, so the count that detects loops starts anew.
  if (std::exchange(direction_, direction) != direction) pages_entered_ = 0;
}

/// Extends the path from `page` down the near edge of its subtree.
void BtIndex::Descend(uint32_t page, Direction direction) {
  while (page != 0) {
    const std::optional<BtPage> entered = Enter(page);
    if (!entered) return;
    path_.back().item = direction == Direction::kForwards ? 0 : entered->count();
    page = entered->child(path_.back().item);
  }
}

/// Answers an item, reached from key_ in `direction`. A key out of order betrays a wrong child.
std::optional<BtItem> BtIndex::Land(BtPage page, uint32_t item, Direction direction) {
  const int order = compare_(page.key(item), key_.data(), format_.length);
  if ((direction == Direction::kForwards && order < 0) ||
      (direction == Direction::kBackwards && order > 0)) {
    file_.Fail(BtError::kRead);
    return std::nullopt;
  }
  // Copied so that the answered view does not depend on the page's slot. The next step checks its
  // order against this copy.
  std::memcpy(key_.data(), page.key(item), format_.length);
  return BtItem{key_, page.reference(item)};
}

std::optional<BtItem> BtIndex::BtNextKey() {
  const bool positioned = !path_.empty();
  Turn(Direction::kForwards);
  if (!positioned) {
    Descend(file_.root(), direction_);
  } else if (const std::optional<BtPage> page = PageAt(path_.back().page)) {
    Descend(page->child(path_.back().item), direction_);
  }
  // Climbs out of exhausted pages. An ancestor's `item` names the child just left, so the item
  // after it comes next. After a failure PageAt answers nothing and the path empties.
  for (; !path_.empty(); path_.pop_back()) {
    const std::optional<BtPage> page = PageAt(path_.back().page);
    if (page && path_.back().item < page->count()) {
      // Without a position key_ may hold an unrelated key, so the order is not checked.
      return Land(*page, ++path_.back().item, positioned ? direction_ : Direction::kNone);
    }
  }
  Rewind();
  return std::nullopt;
}

std::optional<BtItem> BtIndex::BtPrevKey() {
  const bool positioned = !path_.empty();
  Turn(Direction::kBackwards);
  if (!positioned) {
    Descend(file_.root(), direction_);
  } else if (const std::optional<BtPage> page = PageAt(path_.back().page)) {
    // From item 3 the way goes down child 2, which lies between items 2 and 3. In a leaf that
    // child is 0, and item 2 itself is answered.
    Descend(page->child(--path_.back().item), direction_);
  }
  for (; !path_.empty(); path_.pop_back()) {
    const std::optional<BtPage> page = PageAt(path_.back().page);
    if (page && path_.back().item > 0) {
      return Land(*page, path_.back().item, positioned ? direction_ : Direction::kNone);
    }
  }
  Rewind();
  return std::nullopt;
}

}  // namespace vrk
