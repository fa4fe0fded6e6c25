#include "platform/write_lock.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/path.h"

namespace vrk {
namespace {

using Clock = std::chrono::steady_clock;

/// The locked byte: beyond the end of any file, and within what NFS and SMB servers take.
constexpr off_t kLockedByte = off_t{1} << 62;

constexpr std::chrono::milliseconds kFirstPause{1}, kLongestPause{16};

bool IsSameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/// Waits for the lock until `deadline`, trying again in growing pauses, so that no signal or
/// second thread is needed to end the wait.
LockAttempt LockBefore(int descriptor, Clock::time_point deadline) {
  for (auto pause = kFirstPause;; pause = std::min(2 * pause, kLongestPause)) {
    const LockAttempt attempt = TryLockFile(descriptor);
    if (attempt != LockAttempt::kTaken || Clock::now() >= deadline) return attempt;
    std::this_thread::sleep_for(std::min<Clock::duration>(pause, deadline - Clock::now()));
  }
}

}  // namespace

LockAttempt TryLockFile(int descriptor) {
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = kLockedByte;
  lock.l_len = 1;
  while (::fcntl(descriptor, F_OFD_SETLK, &lock) != 0) {
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EACCES ? LockAttempt::kTaken : LockAttempt::kUnsupported;
  }
  return LockAttempt::kLocked;
}

WriteLock WriteLock::Take(std::string_view path, IfAbsent if_absent,
                          std::chrono::milliseconds wait) {
  const Clock::time_point deadline = Clock::now() + wait;
  constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  for (bool first = true;; first = false) {
    WriteLock lock(Status::kHeld, std::string(path));
    if (!first && Clock::now() >= deadline) {
      lock.status_ = Status::kBusy;  // replaced again and again by the writers before
      return lock;
    }
    const std::string native = NativePath(path);
    lock.held_ = Descriptor(::open(native.c_str(), kFlags));
    if (!lock.held_ && errno == ENOENT && if_absent == IfAbsent::kCreate) {
      lock.held_ = Descriptor(::open(native.c_str(), kFlags | O_CREAT | O_EXCL, 0666));
      if (!lock.held_ && errno == EEXIST) continue;  // another writer was quicker
      lock.created_ = static_cast<bool>(lock.held_);
    }
    if (!lock.held_) {
      lock.status_ = errno == ENOENT || errno == ELOOP ? Status::kAbsent : Status::kRefused;
      return lock;
    }

    // The kernel lets the superuser write anything, so the bits are asked themselves.
    struct stat locked;
    if (::fstat(lock.held_.get(), &locked) != 0 || !S_ISREG(locked.st_mode) ||
        (locked.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      lock.status_ = Status::kRefused;
      return lock;
    }
    const LockAttempt attempt = LockBefore(lock.held_.get(), deadline);
    if (attempt == LockAttempt::kUnsupported) return lock;
    if (attempt == LockAttempt::kTaken) {
      lock.status_ = Status::kBusy;
      lock.created_ = false;
      return lock;
    }
    // The writer before may have replaced or removed the file meanwhile; the lock is then on a file
    // that nobody will read again, and the name is tried anew.
    struct stat named;
    if (::lstat(native.c_str(), &named) == 0 && IsSameFile(named, locked)) return lock;
    lock.created_ = false;
  }
}

WriteLock::WriteLock(WriteLock&& other) noexcept
    : status_(other.status_),
      path_(std::move(other.path_)),
      held_(std::move(other.held_)),
      created_(std::exchange(other.created_, false)) {}

WriteLock& WriteLock::operator=(WriteLock other) noexcept {
  std::swap(status_, other.status_);
  std::swap(path_, other.path_);
  std::swap(held_, other.held_);
  std::swap(created_, other.created_);
  return *this;
}

WriteLock::~WriteLock() {
  // A file made only to be locked goes while it is still held, so no other writer takes it for a
  // file with content.
  if (!created_) return;
  const std::string native = NativePath(path_);
  struct stat locked, named;
  if (::fstat(held_.get(), &locked) == 0 && locked.st_size == 0 &&
      ::lstat(native.c_str(), &named) == 0 && IsSameFile(named, locked)) {
    ::unlink(native.c_str());
  }
}

}  // namespace vrk
