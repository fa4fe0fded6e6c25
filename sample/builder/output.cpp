/*
 * Turns a failed file operation into a BuildError that names the path. Ini text is composed in
 * memory and goes out by the same route as other files: the folders above first, then the whole
 * file at once. A further name is made under a staging name beside the target and then renamed
 * over it.
 */
#include "builder/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "builder/error.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace vrk::builder {

void CheckWritten(bool written, std::string_view path) {
  if (!written) throw BuildError("cannot write ", FromUtf8(NativePath(path)));
}

void WriteFolder(std::string_view path) { CheckWritten(MakeFolders(path), path); }

void WriteFile(std::string_view path, std::string_view bytes) {
  WriteFolder(FolderOf(path));
  CheckWritten(ReplaceWholeFile(path, bytes), path);
}

void WriteIniFile(std::string_view path, const Settings& settings) {
  std::string text;
  for (const auto& [section, values] : settings) {
    // A blank line parts the sections; none stands before the first.
    text += Concat(text.empty() ? "[" : "\r\n[", section, "]\r\n");
    for (const auto& [key, value] : values) text += Concat(key, "=", value, "\r\n");
  }
  WriteFile(path, text);
}

namespace {

/// The errors of link() that say the file system cannot give a file another name.
bool HasNoLinks(int error) {
  return error == EXDEV || error == EPERM || error == ENOTSUP || error == EOPNOTSUPP ||
         error == EMLINK || error == ENOSYS;
}

}  // namespace

void AddName(std::string_view from, std::string_view to) {
  const std::string source = NativePath(from);
  const std::string target = NativePath(to);
  // It lies in the target's own folder, because rename() cannot cross file systems.
  const std::string staged = target + ".link";
  ::unlink(staged.c_str());
  bool staged_well = ::link(source.c_str(), staged.c_str()) == 0;
  // Other errors, such as a missing source, get no copy and end in the exception below.
  if (!staged_well && HasNoLinks(errno)) {
    std::error_code error;
    staged_well = std::filesystem::copy_file(source, staged, error);
  }
  const bool renamed = staged_well && std::rename(staged.c_str(), target.c_str()) == 0;
  // A target that is this very file already keeps the staged name too.
  ::unlink(staged.c_str());
  CheckWritten(renamed, to);
}

}  // namespace vrk::builder
