// The entrance to B-tree files: page geometry, the shared page cache, opening and creating.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/btree/index.h"
#include "platform/temporary.h"

namespace vrk {

/// The geometry of every index of an installation.
inline constexpr BtSettings kInstallationSettings = {
    .max_key_length = 24, .items_per_page = 64, .cached_pages = 24, .max_height = 24};

/// Must outlive the indexes that it opens. Its settings never change: whoever needs wider keys
/// makes a toolbox of their own. Opening answers null or nothing on a failure, with the reason in
/// error(), which is kNone for a file that simply does not open.
class BtToolbox {
 public:
  explicit BtToolbox(BtSettings settings = kInstallationSettings)
      : settings_(settings), cache_(settings.cached_pages) {}

  /// Frees the page cache's memory; the next index takes it anew.
  void BtRelease() { cache_.Shrink(); }

  std::unique_ptr<BtIndex> BtOpenIndex(std::string_view path, BtKeyFormat format,
                                       BtAccess access = BtAccess::kReadOnly);

  /// Creates or empties the file. The new index can be read back without closing it.
  std::unique_ptr<BtIndex> BtCreateIndex(std::string_view path, BtKeyFormat format);

  /// The same in a new temporary file, whose descriptor the index takes over. Opening it again to
  /// empty it would make some file systems write it all to the disk when it is closed.
  std::unique_ptr<BtIndex> BtCreateIndex(TemporaryFile& temporary, BtKeyFormat format);

  std::optional<BtFile> BtOpenDataFile(std::string_view path,
                                       BtAccess access = BtAccess::kReadOnly);

  BtError error() const { return error_; }

  /// Whether the file that last failed to open is there, but not sound.
  bool met_damage() const { return error_ != BtError::kNone; }

 private:
  bool Accepts(BtKeyFormat format);
  uint16_t PageSize(BtKeyFormat format) const;
  std::unique_ptr<BtIndex> MakeIndex(std::optional<BtFile> file, BtKeyFormat format);

  BtSettings settings_;
  BtPageCache cache_;
  BtError error_ = BtError::kNone;
};

}  // namespace vrk
