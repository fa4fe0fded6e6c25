// The canonical-form index: how much a dictionary form widens the window of a query that holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/btree/toolbox.h"
#include "platform/file_system.h"
#include "platform/text.h"

namespace vrk {

/// A key is a form in lower case; its reference is the number of words to add.
inline constexpr BtKeyFormat kCanonicalIndexKey = {24, false, BtKeyType::kString};

inline std::string CanonicalIndexPath(std::string_view root_folder) {
  return Concat(root_folder, "\\database\\Common\\info\\data\\canon_idx.icw");
}

/// The index of an installation, kept open from one text condition to the next while its file stays
/// as it was: the same file, of the same size and dates. A changed file is opened anew.
class CanonicalIndex {
 public:
  /// Null when the installation has none. Valid until the next call, or Close.
  BtIndex* Open(BtToolbox& btree, std::string_view root_folder);

  void Close();

  /// Names what the last Open found: it changes whenever Open finds another file, a changed one,
  /// or none where there was one. What was read from the index holds while it stays the same.
  uint64_t version() const { return version_; }

 private:
  std::string path_;
  std::optional<FileStamp> stamp_;
  std::unique_ptr<BtIndex> index_;

  std::string seen_path_;
  std::optional<FileStamp> seen_stamp_;
  uint64_t version_ = 0;
};

}  // namespace vrk
