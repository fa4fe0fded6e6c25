// An open B-tree index and a position in it.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/btree/key.h"
#include "engine/btree/page.h"
#include "engine/btree/page_cache.h"
#include "engine/btree/record_file.h"

namespace vrk {

struct BtSettings {
  uint16_t max_key_length;
  uint16_t items_per_page;  ///< even
  uint16_t cached_pages;
  uint16_t max_height;
};

struct BtItem {
  std::string_view key;  ///< all its bytes, padding included; valid until the index is next used
  uint32_t reference;

  /// The value of an unsigned key.
  uint32_t NumericKey() const {
    uint32_t value = 0;
    if (key.size() >= sizeof value) return Load<uint32_t>(key.data());
    std::memcpy(&value, key.data(), key.size());
    return value;
  }
};

/// A classic B-tree: inner pages hold items too, and leaves are not chained. BtToolbox opens one.
///
/// A key argument is padded with zero bytes or cut to the index's key length; BytesOf gives the
/// key of a number. An operation answers nothing both at the end of the index and on a failure,
/// so a walk must ask failed() before it trusts what it gathered. Every page is distrusted: a
/// count, child or key order that no sound tree has is a failure, and so is a cycle. After a
/// failure every operation answers nothing.
class BtIndex {
 public:
  BtIndex(BtFile file, BtKeyFormat format, BtSettings settings, BtPageCache& cache);
  BtIndex(const BtIndex&) = delete;
  BtIndex& operator=(const BtIndex&) = delete;
  ~BtIndex();

  /// The item with this key; of several, the one with the smallest reference.
  std::optional<BtItem> BtFindKey(std::string_view key);

  /// The first item whose key is not below this one.
  std::optional<BtItem> BtFindFirst(std::string_view key);

  /// Step from the item last answered. Without a position (in a new index, after an insertion,
  /// after Rewind and after running off either end) they give the first and the last item.
  std::optional<BtItem> BtNextKey();
  std::optional<BtItem> BtPrevKey();
  void Rewind();

  /// Hands `visit` the item last answered, `first`, and those after it for as long as it answers
  /// true; then rewinds. Several times as fast as BtNextKey, because the items of a leaf are shown
  /// where they lie. For the same reason `visit` must use no index of this toolbox.
  template <typename Visit>
  void WalkFrom(std::optional<BtItem> first, Visit visit);

  /// False when an equal item is already there, or on a failure. Ascending order is the fastest.
  bool BtInsertKey(std::string_view key, uint32_t reference);

  /// These answer whether everything ever done to the index succeeded. The destructor closes too.
  [[nodiscard]] bool BtFlushIndex();
  [[nodiscard]] bool BtCloseIndex();
  bool BtEraseIndex();

  BtKeyFormat format() const { return format_; }
  BtError error() const { return file_.error(); }
  bool failed() const { return error() != BtError::kNone; }

 private:
  /// A page on the way from the root, and the item after which the way goes on (0: the left child).
  struct Step {
    uint32_t page;
    uint32_t item;
  };
  enum class Direction { kNone, kForwards, kBackwards };
  enum class Use { kRead, kChange };

  std::optional<BtPage> PageAt(uint32_t page, Use use = Use::kRead);
  bool IsSound(BtPage page) const;
  std::optional<BtPage> Enter(uint32_t page);

  void SetKey(std::string_view key);
  int BtCompareKeys(uint32_t reference, BtPage page, uint32_t item) const;
  bool BtFindPath(uint32_t reference);
  void Turn(Direction direction);
  void Descend(uint32_t page, Direction direction);
  std::optional<BtItem> Land(BtPage page, uint32_t item, Direction direction);

  bool AppendToLastLeaf(uint32_t reference);
  bool BtInsertItem(uint32_t reference);
  bool Split(Step step, uint32_t& reference, uint32_t& right);

  BtFile file_;
  BtKeyFormat format_;
  BtKeyComparison compare_;
  BtSettings settings_;
  BtPageCache& cache_;
  bool open_ = true;

  std::string key_;  ///< the key sought, being inserted or last answered
  std::vector<Step> path_;
  Direction direction_ = Direction::kNone;
  uint32_t pages_entered_ = 0;  ///< since the walk began or turned
  uint32_t last_leaf_ = 0;      ///< the leaf of the greatest item, when an insertion has met it
};

template <typename Visit>
void BtIndex::WalkFrom(std::optional<BtItem> first, Visit visit) {
  for (std::optional<BtItem> item = first; item && visit(*item); item = BtNextKey()) {
    const BtPage page = *PageAt(path_.back().page);
    if (page.child(0) != 0) continue;
    const uint32_t count = page.count(), length = format_.length;
    for (uint32_t i = path_.back().item + 1; i <= count; ++i) {
      if (!visit(BtItem{{page.key(i), length}, page.reference(i)})) return Rewind();
    }
    path_.back().item = count;
    SetKey({page.key(count), length});
  }
  Rewind();
}

}  // namespace vrk
