// The lock by which processes that share a folder take turns at changing a file.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "platform/descriptor.h"

namespace vrk {

/// How long a writer waits for the writers before it, at most.
inline constexpr std::chrono::milliseconds kWriterWait{5000};

/// An advisory lock on one file, of this engine's own. A writer holds it from before it reads the
/// file to after it has put the new content in the file's place, so that no other writer's change
/// is lost in between. Readers take no lock: a writer never changes a file in place but replaces it
/// whole (TemporaryFile::Replace), so a reader sees the old file or the new.
///
/// The lock is an fcntl record lock of an open file description, which the kernel also takes on
/// NFS and SMB folders, and which no other descriptor of the same process releases. It covers one
/// byte far beyond the end of any file, so that a server that enforces byte-range locks keeps no
/// reader from the content. On a file system that takes no locks at all a writer goes on unlocked,
/// as it would without this lock.
class WriteLock {
 public:
  enum class Status {
    kHeld,     ///< no other writer changes the file until this lock goes
    kAbsent,   ///< no file of its own bears the name (nothing, or a link): nothing to hold
    kBusy,     ///< other writers kept it for the whole wait
    kRefused,  ///< it is nothing that this process may write: write-protected, a folder, a device
  };

  enum class IfAbsent { kLeave, kCreate };

  /// Waits at most `wait` for the writers before it. A file that the file's permission bits
  /// protect is refused whoever asks, as a read-only file is. With kCreate an absent file is
  /// created empty, so that there is something to hold; it goes again with the lock unless it was
  /// replaced in the meantime.
  static WriteLock Take(std::string_view path, IfAbsent if_absent = IfAbsent::kLeave,
                        std::chrono::milliseconds wait = kWriterWait);

  WriteLock(WriteLock&& other) noexcept;
  WriteLock& operator=(WriteLock other) noexcept;
  ~WriteLock();

  Status status() const { return status_; }
  const std::string& path() const { return path_; }

  /// Whether the writer may go on: to change the file, or to create it.
  bool permits_writing() const { return status_ == Status::kHeld || status_ == Status::kAbsent; }

  /// Told once the file has been replaced, so that a file that Take created stays.
  void Replaced() { created_ = false; }

 private:
  WriteLock(Status status, std::string path) : status_(status), path_(std::move(path)) {}

  Status status_;
  std::string path_;
  Descriptor held_;  ///< the file as it was locked; closing it lets the next writer in
  bool created_ = false;
};

/// What one attempt at the lock of an open file found.
enum class LockAttempt { kLocked, kTaken, kUnsupported };

/// Tries once to lock `descriptor`, open for writing, with the byte that WriteLock uses.
LockAttempt TryLockFile(int descriptor);

}  // namespace vrk
