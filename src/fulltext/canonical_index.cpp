#include "fulltext/canonical_index.h"

#include <chrono>

#include "platform/file_watch.h"

namespace vrk {
namespace {

/// A file changed so recently that another change could bear the same time is not trusted to stay.
bool IsSettled(const FileStamp& stamp) {
  constexpr auto kClockStep = std::chrono::milliseconds(50);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::abs(now - std::chrono::nanoseconds(stamp.changed_ns)) >= kClockStep;
}

}  // namespace

BtIndex* CanonicalIndex::Open(BtToolbox& btree, std::string_view root_folder) {
  const std::string path = CanonicalIndexPath(root_folder);
  const std::optional<FileStamp> stamp = WatchedFileStampOf(path);
  if (path != seen_path_ || stamp != seen_stamp_) {
    ++version_;
    seen_path_ = path;
    seen_stamp_ = stamp;
  }
  if (index_ && path == path_ && stamp && stamp == stamp_) return index_.get();
  Close();
  if (!stamp) return nullptr;
  index_ = btree.BtOpenIndex(path, kCanonicalIndexKey);
  // Otherwise it serves this condition and is opened again for the next.
  if (index_ && IsSettled(*stamp) && WatchedFileStampOf(path) == stamp) {
    path_ = path;
    stamp_ = stamp;
  }
  return index_.get();
}

void CanonicalIndex::Close() {
  index_.reset();
  stamp_.reset();
  path_.clear();
}

}  // namespace vrk
