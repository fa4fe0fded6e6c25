#include "companions/sssind40/file_switch.h"

#include <sys/stat.h>

#include "platform/file_system.h"
#include "platform/path.h"

namespace vrk::sssind {
namespace {

/// Far beyond a seal or an alphabet, the only files that are kept.
constexpr uint64_t kMaxKeptSize = 16 << 20;

}  // namespace

bool FileSwitch::Stage(std::string_view target, std::string_view bytes) {
  std::optional<TemporaryFile> file = TemporaryFile::CreateBeside(target);
  return file && file->file().WriteAt(0, bytes) && Stage(target, std::move(*file));
}

bool FileSwitch::Stage(std::string_view target, TemporaryFile file) {
  if (!file.file().Sync()) return false;
  steps_.push_back({std::string(target), std::move(file)});
  return true;
}

bool FileSwitch::Commit() {
  std::vector<Kept> kept;
  for (size_t i = 0; i < steps_.size(); ++i) {
    Step& step = steps_[i];
    const bool is_last = i + 1 == steps_.size();
    std::optional<Kept> old = is_last ? Kept() : Keep(step.target);
    if (!old || !step.file.Replace(step.target)) {
      while (i-- > 0) PutBack(steps_[i].target, kept[i]);
      return false;
    }
    kept.push_back(std::move(*old));
  }
  return true;
}

std::optional<FileSwitch::Kept> FileSwitch::Keep(const std::string& target) {
  struct stat status;
  if (::lstat(NativePath(target).c_str(), &status) != 0) {
    if (errno == ENOENT) return Kept();
    return std::nullopt;
  }
  // Only a regular file is ever replaced (TemporaryFile::Replace), and this is the file's copy.
  const std::optional<std::string> bytes = ReadWholeFile(target, kMaxKeptSize);
  if (!S_ISREG(status.st_mode) || !bytes) return std::nullopt;
  std::optional<TemporaryFile> copy = TemporaryFile::CreateBeside(target);
  if (!copy || !copy->file().WriteAt(0, *bytes) || !copy->file().Sync() ||
      !CopyFileTime(target, copy->path())) {
    return std::nullopt;
  }
  return Kept{std::move(copy)};
}

void FileSwitch::PutBack(const std::string& target, Kept& kept) {
  // Nothing more can be done when this fails too, and the caller answers the failure.
  if (kept.copy) {
    static_cast<void>(kept.copy->Replace(target));
  } else {
    RemoveFile(target);
  }
}

}  // namespace vrk::sssind
