// The state of a file that every search asks after, learnt without a look at the disk while the
// kernel reports that nothing on its path has changed.
#pragma once

#include <optional>
#include <string_view>

#include "platform/file_system.h"

namespace vrk {

/// The same answer as FileStampOf, at the cost of one read of the kernel's change notices once
/// the path has been looked at. Paths that the notices cannot cover fully (relative ones, ones
/// through links, ones on file systems that other machines may change) are looked at every time.
std::optional<FileStamp> WatchedFileStampOf(std::string_view path);

/// The same answer as FileSize, by way of WatchedFileStampOf.
std::optional<uint64_t> WatchedFileSize(std::string_view path);

}  // namespace vrk
