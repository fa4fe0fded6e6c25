// The state of a file that every search asks after, learnt without a look at the disk while the
// kernel reports that nothing on its path has changed.
#pragma once

#include <optional>
#include <string_view>

#include "platform/file_system.h"

namespace vrk {

/// The same answer as FileStampOf, at the cost of one read of the kernel's change notices once
/// the path has been looked at. Paths that the notices cannot cover fully (relative ones, ones
/// through links or through folders that not everyone may pass, ones on file systems that other
/// machines may change) are looked at every time.
///
/// One change goes untold: a write through a shared memory mapping of the file, which shows only
/// once the writer has let go of its last mapping and descriptor of the file. A program that
/// writes the engine's files so must close them before the engine is to see the new state.
std::optional<FileStamp> WatchedFileStampOf(std::string_view path);

/// The same answer as FileSize, by way of WatchedFileStampOf.
std::optional<uint64_t> WatchedFileSize(std::string_view path);

}  // namespace vrk
