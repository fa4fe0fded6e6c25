// Questions and operations on whole files and folders, named by engine paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_time.h"

namespace vrk {

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);

/// Whether the last step of the path is a symbolic link.
bool IsLink(std::string_view path);

/// Nothing when there is no such file.
std::optional<uint64_t> FileSize(std::string_view path);
std::optional<DosTime> FileTime(std::string_view path);

/// The largest text that is read whole to be handed on: a page or an XML text to render or to
/// translate, a text file to translate or to reduce to dictionary forms. The texts of the
/// databases reach 100 MB, and markup makes a page several times its text. A file beyond this is
/// damage, which would cost the host its memory.
inline constexpr uint64_t kWholeTextLimit = uint64_t{1} << 30;

/// The content of a regular file. Nothing for anything else (a folder, a pipe, a device, also
/// through a link), for a file that cannot be read, and for one longer than `limit` bytes, which
/// is not read at all. Each caller names the limit of what it reads.
/// Files are written through ReplaceWholeFile (platform/temporary.h), which no link can divert.
std::optional<std::string> ReadWholeFile(std::string_view path, uint64_t limit);

/// Tells one state of a file from another: which file the path leads to, its size, and the times
/// of its last write and of its last change, which no program can set.
struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t size = 0;
  int64_t written_ns = 0;
  int64_t changed_ns = 0;

  bool operator==(const FileStamp&) const = default;
};

/// Nothing when there is no such file.
std::optional<FileStamp> FileStampOf(std::string_view path);

/// Dates the file `to` like the file `from`.
[[nodiscard]] bool CopyFileTime(std::string_view from, std::string_view to);

bool RemoveFile(std::string_view path);

/// Replaces `to`. Both must lie on one file system.
[[nodiscard]] bool RenameFile(std::string_view from, std::string_view to);

/// Makes the folder and its parents where they are missing.
[[nodiscard]] bool MakeFolders(std::string_view path);

/// The names of a folder's files and folders, in byte order. Names that the code page cannot
/// write are left out. An empty path is the current folder.
std::vector<std::string> ListFolder(std::string_view path);

}  // namespace vrk
