#include "platform/temporary.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr std::string_view kStagedExtension = ".tmp";
constexpr size_t kHashDigits = 8;

bool IsDigits(std::string_view text, bool hexadecimal) {
  return std::ranges::all_of(text, [&](char c) {
    return (c >= '0' && c <= '9') || (hexadecimal && c >= 'a' && c <= 'f');
  });
}

/// The prefix, the hash, the extension and an optional number.
bool IsStagedName(std::string_view name) {
  if (!name.starts_with(TemporaryFile::kStagedPrefix)) return false;
  name.remove_prefix(TemporaryFile::kStagedPrefix.size());
  if (name.size() < kHashDigits || !IsDigits(name.substr(0, kHashDigits), true)) return false;
  name.remove_prefix(kHashDigits);
  return name.starts_with(kStagedExtension) &&
         IsDigits(name.substr(kStagedExtension.size()), false);
}

/// A staged file whose writer lives holds its lock; only the dead one's can be taken. The name is
/// asked again under the lock, so that a file that took the name meanwhile stays.
bool RemoveIfDead(std::string_view path) {
  const std::string native = NativePath(path);
  const Descriptor descriptor(::open(native.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat held, named;
  return descriptor && ::fstat(descriptor.get(), &held) == 0 && S_ISREG(held.st_mode) &&
         TryLockFile(descriptor.get()) == LockAttempt::kLocked &&
         ::lstat(native.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
         named.st_ino == held.st_ino && ::unlink(native.c_str()) == 0;
}

/// Each folder is swept once in a process, when the first file is staged in it; later writers
/// remove the dead files that they meet.
void SweepOnce(std::string_view folder) {
  constexpr size_t kMostRemembered = 4096;  // a host that writes into ever new folders
  static std::mutex mutex;
  static std::set<std::string> swept;
  const std::lock_guard lock(mutex);
  if (swept.size() == kMostRemembered) swept.clear();
  if (swept.insert(FullPath(folder)).second) RemoveDeadStagedFiles(folder);
}

}  // namespace

std::optional<TemporaryFile> TemporaryFile::Create(std::string_view path) {
  constexpr int kAttempts = 1000;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string name = Concat(path, attempt == 0 ? "" : std::to_string(attempt));
    if (std::optional<File> file = File::Open(name, File::Mode::kCreateNew)) {
      return TemporaryFile(std::move(*file), std::move(name));
    }
    if (errno != EEXIST) break;
  }
  return std::nullopt;
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : file_(std::move(other.file_)), path_(std::exchange(other.path_, {})) {}

TemporaryFile& TemporaryFile::operator=(TemporaryFile other) noexcept {
  std::swap(file_, other.file_);
  std::swap(path_, other.path_);
  return *this;
}

TemporaryFile::~TemporaryFile() {
  if (!path_.empty()) RemoveFile(path_);
}

std::string TemporaryFile::StagedNameOf(std::string_view target) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : ToLower(FileNameOf(target))) {
    hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  }
  char digits[kHashDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", hash);
  return Concat(kStagedPrefix, digits, kStagedExtension);
}

std::optional<TemporaryFile> TemporaryFile::CreateBeside(std::string_view target) {
  const std::string_view folder = FolderOf(target);
  SweepOnce(folder);
  const std::string base = JoinPath(folder, StagedNameOf(target));
  const auto name_of = [&](int number) {
    return Concat(base, number == 0 ? "" : std::to_string(number));
  };
  constexpr int kNames = 1000, kAttempts = 2 * kNames;
  int number = 0;
  for (int attempt = 0; attempt < kAttempts && number < kNames; ++attempt) {
    const std::string name = name_of(number);
    std::optional<File> file = File::Open(name, File::Mode::kCreateNew);
    if (!file) {
      if (errno != EEXIST) return std::nullopt;
      if (!RemoveIfDead(name)) ++number;
      continue;
    }
    // Between the creation and the lock a sweeper may have taken the file for a dead one.
    const LockAttempt lock = TryLockFile(file->descriptor());
    if (lock == LockAttempt::kTaken) {
      ++number;
      continue;
    }
    struct stat held, named;
    if (lock == LockAttempt::kLocked &&
        (::fstat(file->descriptor(), &held) != 0 ||
         ::lstat(NativePath(name).c_str(), &named) != 0 || named.st_dev != held.st_dev ||
         named.st_ino != held.st_ino)) {
      continue;
    }
    // The writers before this one may have left followers too.
    for (int next = number + 1; next < kNames && FileExists(name_of(next)); ++next) {
      RemoveIfDead(name_of(next));
    }
    return TemporaryFile(std::move(*file), name);
  }
  return std::nullopt;
}

bool TemporaryFile::Replace(std::string_view target) {
  WriteLock lock = WriteLock::Take(target);
  return lock.permits_writing() && Replace(lock);
}

bool TemporaryFile::Replace(WriteLock& target) {
  if (!target.permits_writing()) return false;
  // The name is looked at, not what a link there points to: the rename puts the file in the link's
  // place and leaves the link's target as it was, whatever it is.
  if (struct stat old; ::lstat(NativePath(target.path()).c_str(), &old) == 0) {
    if (S_ISREG(old.st_mode)) {
      ::fchmod(file_.descriptor(), old.st_mode & 0777);
    } else if (!S_ISLNK(old.st_mode)) {
      return false;  // a folder, a pipe or a device is nobody's file to replace
    }
  }
  // The file stays open, and so locked, until it bears the target's name: a staged file that is
  // closed could be taken for a crashed writer's.
  if (!file_.Sync() || !RenameFile(path_, target.path())) return false;
  path_.clear();
  target.Replaced();
  SyncFolder(FolderOf(target.path()));
  static_cast<void>(file_.Close());  // what it held is on the disk already
  return true;
}

bool TemporaryFile::PutUnderNewName(std::string_view name) {
  if (!file_.Sync() || !TakeNewName(name)) return false;
  path_.clear();
  SyncFolder(FolderOf(name));
  static_cast<void>(file_.Close());
  return true;
}

bool TemporaryFile::TakeNewName(std::string_view name) {
  const std::string from = NativePath(path_), to = NativePath(name);
  // A second name never replaces a file; where the file system has none, a rename that replaces
  // nothing; and where it has neither, the name is claimed first, empty, and then replaced.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  if (errno == EEXIST) return false;
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return false;
  return File::Open(name, File::Mode::kCreateNew) && RenameFile(path_, name);
}

bool ReplaceWholeFile(std::string_view path, std::string_view bytes) {
  WriteLock lock = WriteLock::Take(path);
  return lock.permits_writing() && ReplaceWholeFile(lock, bytes);
}

bool ReplaceWholeFile(WriteLock& target, std::string_view bytes) {
  std::optional<TemporaryFile> staged = TemporaryFile::CreateBeside(target.path());
  return staged && staged->file().WriteAt(0, bytes) && staged->Replace(target);
}

void SyncFolder(std::string_view folder) {
  const std::string native = NativePath(folder.empty() ? "." : folder);
  const Descriptor descriptor(::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (descriptor) static_cast<void>(::fsync(descriptor.get()));
}

void RemoveDeadStagedFiles(std::string_view folder) {
  for (const std::string& name : ListFolder(folder)) {
    if (IsStagedName(name)) RemoveIfDead(JoinPath(folder, name));
  }
}

std::optional<TemporaryFolder> TemporaryFolder::Create() {
  std::error_code error;
  const std::string parent = std::filesystem::temp_directory_path(error);
  const std::string native_parent = !error && TryFromUtf8(parent) ? parent : "/tmp";
  static std::once_flag swept;
  std::call_once(swept, [&] { RemoveDeadFolders(FromUtf8(native_parent)); });
  // The marker comes first and the folder after it, so that a writer killed in between leaves no
  // folder that a sweeper cannot tell from a living one's.
  constexpr int kAttempts = 10;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string marker = Concat(native_parent, "/vrk_bd.XXXXXX", kAliveExtension);
    Descriptor alive(
        ::mkostemps(marker.data(), static_cast<int>(kAliveExtension.size()), O_CLOEXEC));
    if (!alive) return std::nullopt;
    // A sweeper may have taken the marker for a dead one, and removed it, before it was locked:
    // the marker is then another name's, or none, and the next name is tried. The marker is locked
    // through the descriptor that made it, since its name may be gone already.
    struct stat held, named;
    if (TryLockFile(alive.get()) == LockAttempt::kTaken || ::fstat(alive.get(), &held) != 0 ||
        ::lstat(marker.c_str(), &named) != 0 || held.st_dev != named.st_dev ||
        held.st_ino != named.st_ino) {
      continue;
    }
    const std::string native = marker.substr(0, marker.size() - kAliveExtension.size());
    if (::mkdir(native.c_str(), 0700) != 0) {
      ::unlink(marker.c_str());
      continue;
    }
    TemporaryFolder folder(FromUtf8(native));
    folder.alive_ = std::move(alive);
    return folder;
  }
  return std::nullopt;
}

void TemporaryFolder::RemoveDeadFolders(std::string_view parent) {
  constexpr std::string_view kPrefix = "vrk_bd.";
  constexpr size_t kNameSize = kPrefix.size() + 6 + kAliveExtension.size();
  for (const std::string& name : ListFolder(parent)) {
    if (!name.starts_with(kPrefix) || !name.ends_with(kAliveExtension) ||
        name.size() != kNameSize) {
      continue;
    }
    // Only a folder whose owner took the lock is known; one without may be about to get it.
    const std::string alive = JoinPath(parent, name);
    const std::string native = NativePath(alive);
    const Descriptor held(::open(native.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status, named;
    if (!held || ::fstat(held.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid() || TryLockFile(held.get()) != LockAttempt::kLocked) {
      continue;
    }
    // Another sweeper may have removed this dead marker after it was opened, and a new folder may
    // have taken its name since: only the marker that was locked is the dead one's.
    if (::lstat(native.c_str(), &named) != 0 || named.st_dev != status.st_dev ||
        named.st_ino != status.st_ino) {
      continue;
    }
    const std::string folder = NativePath(alive.substr(0, alive.size() - kAliveExtension.size()));
    if (struct stat inner; ::lstat(folder.c_str(), &inner) == 0 && S_ISDIR(inner.st_mode)) {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
    ::unlink(native.c_str());
  }
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept
    : path_(std::exchange(other.path_, {})), alive_(std::move(other.alive_)) {}

TemporaryFolder& TemporaryFolder::operator=(TemporaryFolder other) noexcept {
  std::swap(path_, other.path_);
  std::swap(alive_, other.alive_);
  return *this;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (path_.empty()) return;
  std::filesystem::remove_all(ToUtf8(path_), ignored);
  if (alive_) RemoveFile(Concat(path_, kAliveExtension));  // while it is still locked
}

}  // namespace vrk
