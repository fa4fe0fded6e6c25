// Files and folders that remove themselves and never take the place of something else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace vrk {

/// A new file that is removed with this object unless it was put in another's place.
class TemporaryFile {
 public:
  /// Creates the file at `path` or, when that name is taken, at `path` followed by a number.
  static std::optional<TemporaryFile> Create(std::string_view path);

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile other) noexcept;
  ~TemporaryFile();

  File& file() { return file_; }
  const std::string& path() const { return path_; }

  /// Renames the file over `target`, which must lie on the same file system, and keeps the
  /// target's permissions. Readers see the old content or the new, never a part. A link that bears
  /// the target's name is replaced, never written through. Sync the file first when the old
  /// content must also survive a power failure.
  [[nodiscard]] bool Replace(std::string_view target);

 private:
  TemporaryFile(File file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}

  File file_;
  std::string path_;  ///< empty once there is nothing to remove
};

/// Creates or replaces a file in one step, through a staged file beside it: the one way in which
/// the engine writes a whole file. After a failure it is as it was.
[[nodiscard]] bool ReplaceWholeFile(std::string_view path, std::string_view bytes);

/// A new private folder in the system's folder for temporary files, removed with all it holds.
class TemporaryFolder {
 public:
  static std::optional<TemporaryFolder> Create();

  TemporaryFolder(TemporaryFolder&& other) noexcept;
  TemporaryFolder& operator=(TemporaryFolder other) noexcept;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  explicit TemporaryFolder(std::string path) : path_(std::move(path)) {}

  std::string path_;
};

}  // namespace vrk
