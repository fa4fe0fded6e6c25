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
///
/// Some changes go untold. A write through a shared memory mapping of the file shows only once the
/// writer has let go of its last mapping and descriptor of the file: a program that writes the
/// engine's files so must close them before the engine is to see the new state. And a host that
/// moves itself to another root folder or set of mounts (chroot, unshare, setns) must do so
/// before it first asks, since nothing reports the move to the process that makes it; so must a
/// host that changes the user, the groups or the privileges it runs as, which would let it pass
/// other folders.
std::optional<FileStamp> WatchedFileStampOf(std::string_view path);

/// The same answer as FileSize, by way of WatchedFileStampOf.
std::optional<uint64_t> WatchedFileSize(std::string_view path);

/// While one lives on a thread, the kernel's change notices are read once, at the thread's first
/// look: each file is then answered as it stood at that moment, and a change made later shows at
/// the first look after the round. A search that reads several files so takes them all as they
/// were when it began. Rounds may stand within each other; the outermost one counts.
class WatchRound {
 public:
  WatchRound();
  ~WatchRound();
  WatchRound(const WatchRound&) = delete;
  WatchRound& operator=(const WatchRound&) = delete;
};

}  // namespace vrk
