#include "builder/output.h"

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
    text += Concat(text.empty() ? "[" : "\r\n[", section, "]\r\n");
    for (const auto& [key, value] : values) text += Concat(key, "=", value, "\r\n");
  }
  WriteFile(path, text);
}

}  // namespace vrk::builder
