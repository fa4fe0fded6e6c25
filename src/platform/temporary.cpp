#include "platform/temporary.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {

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

bool TemporaryFile::Replace(std::string_view target) {
  // The name is looked at, not what a link there points to: the rename puts the file in the link's
  // place and leaves the link's target as it was, whatever it is.
  if (struct stat old; ::lstat(NativePath(target).c_str(), &old) == 0) {
    if (S_ISREG(old.st_mode)) {
      ::fchmod(file_.descriptor(), old.st_mode & 0777);
    } else if (!S_ISLNK(old.st_mode)) {
      return false;  // a folder, a pipe or a device is nobody's file to replace
    }
  }
  if (!file_.Close() || !RenameFile(path_, target)) return false;
  path_.clear();
  return true;
}

bool ReplaceWholeFile(std::string_view path, std::string_view bytes) {
  std::optional<TemporaryFile> staged = TemporaryFile::Create(JoinPath(FolderOf(path), "new.tmp"));
  return staged && staged->file().WriteAt(0, bytes) && staged->Replace(path);
}

std::optional<TemporaryFolder> TemporaryFolder::Create() {
  std::error_code error;
  const std::string parent = std::filesystem::temp_directory_path(error);
  std::string native = (!error && TryFromUtf8(parent) ? parent : "/tmp") + "/vrk_bd.XXXXXX";
  if (::mkdtemp(native.data()) == nullptr) return std::nullopt;
  return TemporaryFolder(FromUtf8(native));
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept
    : path_(std::exchange(other.path_, {})) {}

TemporaryFolder& TemporaryFolder::operator=(TemporaryFolder other) noexcept {
  std::swap(path_, other.path_);
  return *this;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(ToUtf8(path_), ignored);
}

}  // namespace vrk
