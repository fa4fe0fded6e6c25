// Files and folders that remove themselves and never take the place of something else.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "platform/write_lock.h"

namespace vrk {

/// A new file that is removed with this object unless it was put in another's place.
class TemporaryFile {
 public:
  /// Creates the file at `path` or, when that name is taken, at `path` followed by a number.
  static std::optional<TemporaryFile> Create(std::string_view path);

  /// Creates a file in the folder of `target`, hence on its file system, in which a new content
  /// for the target grows. It bears StagedNameOf(target), or that followed by a number, and is
  /// locked while its writer lives. A staged file that a crashed writer left is removed at the
  /// next write of its target, and by this process's first write in its folder.
  static std::optional<TemporaryFile> CreateBeside(std::string_view target);

  /// A name of this engine's own: kStagedPrefix, a hash of the target's name in any letter case,
  /// and ".tmp".
  static std::string StagedNameOf(std::string_view target);
  static constexpr std::string_view kStagedPrefix = "vrk_bd_new.";

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile other) noexcept;
  ~TemporaryFile();

  File& file() { return file_; }
  const std::string& path() const { return path_; }

  /// Renames the file over `target`, which must lie on the same file system, and keeps the
  /// target's permissions. Readers see the old content or the new, never a part, and after a
  /// power failure too: the file is synced before the rename and its folder after it. A link that
  /// bears the target's name is replaced, never written through. The target's write lock is taken
  /// for the rename, and a target that it refuses (write-protected, say) is left as it is.
  [[nodiscard]] bool Replace(std::string_view target);

  /// The same for the target of a lock that the caller holds.
  [[nodiscard]] bool Replace(WriteLock& target);

  /// Gives the file, synced, the name `name` in the same folder, which nothing may bear yet: a
  /// file that took the name meanwhile stays, and the answer is false with errno EEXIST. Readers
  /// and a crash find the whole content under the name or nothing.
  [[nodiscard]] bool PutUnderNewName(std::string_view name);

 private:
  TemporaryFile(File file, std::string path) : file_(std::move(file)), path_(std::move(path)) {}

  bool TakeNewName(std::string_view name);

  File file_;
  std::string path_;  ///< empty once there is nothing to remove
};

/// Creates or replaces a file in one step, through a staged file beside it: the one way in which
/// the engine writes a whole file. After a failure it is as it was. A write-protected file, and
/// one that other writers keep locked for longer than kWriterWait, are not written.
[[nodiscard]] bool ReplaceWholeFile(std::string_view path, std::string_view bytes);

/// The same for the file of a lock that the caller holds.
[[nodiscard]] bool ReplaceWholeFile(WriteLock& target, std::string_view bytes);

/// Puts the folder's entries on the disk, as a new file's name. Some file systems cannot sync a
/// folder; the entry is then as durable as they make it.
void SyncFolder(std::string_view folder);

/// Removes the staged files in `folder` that no living writer holds.
void RemoveDeadStagedFiles(std::string_view folder);

/// A new private folder in the system's folder for temporary files, removed with all it holds.
/// A locked file beside it, of its name and kAliveExtension, shows that its owner lives, so that
/// the folder that a crashed process left is removed by the user's next process that makes one.
class TemporaryFolder {
 public:
  static std::optional<TemporaryFolder> Create();

  /// Removes the user's folders in `parent` that a dead process left.
  static void RemoveDeadFolders(std::string_view parent);
  static constexpr std::string_view kAliveExtension = ".alive";

  TemporaryFolder(TemporaryFolder&& other) noexcept;
  TemporaryFolder& operator=(TemporaryFolder other) noexcept;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  explicit TemporaryFolder(std::string path) : path_(std::move(path)) {}

  std::string path_;
  Descriptor alive_;  ///< the marker, locked while the folder is in use
};

}  // namespace vrk
