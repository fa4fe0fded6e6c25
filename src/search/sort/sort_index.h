// The temporary index in which a sort orders its keys.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/btree/toolbox.h"
#include "platform/temporary.h"

namespace vrk {

/// A B-tree file that lives as long as this object. Its references are global document numbers, so
/// equal keys stay in global order. It has a toolbox of its own, which takes wider keys than an
/// installation's and whose pages do not crowd out those of the field index being read.
///
/// A failure to create, write or read it makes every later call do nothing, and ForEach fail.
class SortIndex {
 public:
  static constexpr uint16_t kMaxKeyLength = 40;

  SortIndex(std::string_view folder, uint32_t key_length, BtKeyType key_type);

  /// Ascending order is the fastest.
  void Add(std::string_view key, uint32_t global) {
    if (index_) index_->BtInsertKey(key, global);
  }

  /// Calls `visit(BtItem)` for every item, and answers whether those were all that were added.
  template <typename Visit>
  [[nodiscard]] bool ForEach(bool descending, Visit visit) {
    if (!index_) return false;
    if (descending) {
      while (const std::optional<BtItem> item = index_->BtPrevKey()) visit(*item);
    } else {
      index_->WalkFrom(index_->BtNextKey(), [&](BtItem item) {
        visit(item);
        return true;
      });
    }
    return !index_->failed();
  }

 private:
  BtToolbox btree_;
  std::optional<TemporaryFile> file_;
  std::unique_ptr<BtIndex> index_;
};

}  // namespace vrk
