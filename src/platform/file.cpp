/*
 * Opens regular files and moves bytes at explicit offsets through pread and pwrite. The transfers
 * repeat until all is done, since the system may handle fewer bytes than asked or be interrupted
 * by a signal. Failures come back as an empty optional or false, and the descriptor closes itself
 * on each way out.
 */
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/path.h"
#include "platform/write_failure.h"

namespace vrk {
namespace {

int OpenFlags(File::Mode mode) {
  switch (mode) {
    case File::Mode::kRead:
      return O_RDONLY;
    case File::Mode::kReadWrite:
      return O_RDWR;
    case File::Mode::kCreate:
      // O_NOFOLLOW makes the open fail when the last part of the path is a link, so that the
      // link's target is not emptied.
      return O_RDWR | O_CREAT | O_TRUNC | O_NOFOLLOW;
    case File::Mode::kCreateNew:
      // With O_EXCL the check for the name and the creation are one step, so two processes cannot
      // both succeed.
      return O_RDWR | O_CREAT | O_EXCL;
  }
  return O_RDONLY;
}

}  // namespace

std::optional<File> File::Open(std::string_view path, Mode mode) {
  return OpenNative(NativePath(path).c_str(), mode);
}

std::optional<File> File::OpenNative(const char* native_path, Mode mode) {
  // O_NONBLOCK keeps a pipe that bears a file's name from hanging the open, and the test below
  // keeps a device (a link to /dev/zero, say) from being read without end.
  Descriptor descriptor(::open(native_path, OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK, 0666));
  if (!descriptor) return std::nullopt;
  struct stat status;
  if (::fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return File(std::move(descriptor));
}

std::optional<size_t> File::ReadSomeAt(uint64_t offset, std::span<char> buffer) const {
  size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = ::pread(descriptor(), &buffer[done], buffer.size() - done, offset + done);
    // A count of 0 is the end of the file, which is no error here: the caller gets the shorter
    // length.
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) done += count;
  }
  return done;
}

bool File::ReadAt(uint64_t offset, std::span<char> buffer) const {
  // An empty optional equals no size, so an error and a short read both give false.
  return ReadSomeAt(offset, buffer) == buffer.size();
}

std::optional<std::string> File::ReadAll(uint64_t limit) const {
  const uint64_t size = Size();
  // Tested before the string is allocated, so an oversized file costs no memory.
  if (size > limit) return std::nullopt;
  std::string bytes(size, '\0');
  if (!ReadAt(0, bytes)) return std::nullopt;
  return bytes;
}

bool File::WriteAt(uint64_t offset, std::string_view bytes) {
  if (WriteMustFail()) {  // a test's full disk: half of the bytes, then the failure
    static_cast<void>(WriteAt(offset, bytes.substr(0, bytes.size() / 2)));
    errno = ENOSPC;
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t count = ::pwrite(descriptor(), bytes.data(), bytes.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    // A count of 0 also ends the loop, which would otherwise repeat without progress.
    if (count <= 0) return false;
    bytes.remove_prefix(count);
    offset += count;
  }
  return true;
}

// The end is looked up at each call, as the file is not opened in append mode.
bool File::Append(std::string_view bytes) { return WriteAt(Size(), bytes); }

bool File::Truncate(uint64_t size) { return ::ftruncate(descriptor(), size) == 0; }

bool File::Sync() { return ::fsync(descriptor()) == 0; }

uint64_t File::Size() const {
  struct stat status;
  return ::fstat(descriptor(), &status) == 0 ? status.st_size : 0;
}

DosTime File::LastWriteTime() const {
  struct stat status;
  return ::fstat(descriptor(), &status) == 0 ? ToDosTime(status.st_mtime) : DosTime::kUnknown;
}

}  // namespace vrk
