/*
 * Answers questions about paths and changes what lies under them, without throwing on a failure of
 * the file system. Existence, size, date and stamp all rest on StatusOf, which also checks the
 * kind, so a folder has no file size and a file is no folder. The other functions turn the path
 * into a native one and hand it to the system or to File.
 */
#include "platform/file_system.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/cp1251.h"
#include "platform/file.h"
#include "platform/path.h"

namespace vrk {
namespace {

std::optional<struct stat> StatusOf(std::string_view path, mode_t kind) {
  struct stat status;
  // Most paths are spelt as on disk; only another spelling needs the look-up of each step.
  if (::stat(ExactNativePath(path).c_str(), &status) != 0 &&
      ::stat(NativePath(path).c_str(), &status) != 0) {
    return std::nullopt;
  }
  // stat follows links, so a link to a regular file counts as a regular file.
  if ((status.st_mode & S_IFMT) != kind) return std::nullopt;
  return status;
}

}  // namespace

bool FileExists(std::string_view path) { return StatusOf(path, S_IFREG).has_value(); }

bool FolderExists(std::string_view path) { return StatusOf(path, S_IFDIR).has_value(); }

bool IsLink(std::string_view path) {
  std::error_code error;
  // Looks at the link itself, not at its target; an error counts as no link.
  return std::filesystem::is_symlink(NativePath(path), error);
}

std::optional<uint64_t> FileSize(std::string_view path) {
  const auto status = StatusOf(path, S_IFREG);
  return status ? std::optional<uint64_t>(status->st_size) : std::nullopt;
}

std::optional<DosTime> FileTime(std::string_view path) {
  const auto status = StatusOf(path, S_IFREG);
  return status ? std::optional(ToDosTime(status->st_mtime)) : std::nullopt;
}

std::optional<FileStamp> FileStampOf(std::string_view path) {
  const auto status = StatusOf(path, S_IFREG);
  if (!status) return std::nullopt;
  constexpr int64_t kNanoseconds = 1'000'000'000;
  const auto nanoseconds = [](const timespec& time) {
    // The 64-bit constant widens the product: 2 seconds and 5 nanoseconds give 2000000005.
    return time.tv_sec * kNanoseconds + time.tv_nsec;
  };
  // The change time is taken too, because a program can set the modification time back, as
  // CopyFileTime may, but that very act renews the change time.
  return FileStamp{status->st_dev, status->st_ino, static_cast<uint64_t>(status->st_size),
                   nanoseconds(status->st_mtim), nanoseconds(status->st_ctim)};
}

std::optional<std::string> ReadWholeFile(std::string_view path, uint64_t limit) {
  const std::optional<File> file = File::Open(path);
  return file ? file->ReadAll(limit) : std::nullopt;
}

bool CopyFileTime(std::string_view from, std::string_view to) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(NativePath(from), error);
  // Skipped when the first date could not be read, so that error is the one reported.
  if (!error) std::filesystem::last_write_time(NativePath(to), time, error);
  return !error;
}

bool RemoveFile(std::string_view path) { return ::unlink(NativePath(path).c_str()) == 0; }

bool RenameFile(std::string_view from, std::string_view to) {
  // A file that already bears the new name is replaced in one step.
  return std::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool MakeFolders(std::string_view path) {
  std::error_code error;
  std::filesystem::create_directories(NativePath(path), error);
  // The error decides, not the function's own result, which is false when the folders already
  // exist.
  return !error;
}

std::vector<std::string> ListFolder(std::string_view path) {
  std::vector<std::string> names;
  std::error_code error;
  // A folder that does not open gives the end iterator and so an empty list.
  for (std::filesystem::directory_iterator it(NativePath(JoinPath(path, ".")), error), end;
       !error && it != end; it.increment(error)) {
    // Names that the code page cannot express are left out.
    if (auto name = TryFromUtf8(it->path().filename().native())) names.push_back(std::move(*name));
  }
  // The system lists names in no particular order.
  std::ranges::sort(names);
  return names;
}

}  // namespace vrk
