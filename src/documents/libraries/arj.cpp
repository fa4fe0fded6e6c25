#include "documents/libraries/arj.h"

#include "documents/staged_file.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/temporary.h"

namespace vrk {
namespace {

constexpr char kArchiveName[] = "@@@@@.@@@";

bool IsPlainName(std::string_view name) {
  return name.find_first_not_of('.') != std::string_view::npos &&
         name.find_first_of(kSeparators) == std::string_view::npos && !name.starts_with('-') &&
         !name.starts_with('!');
}

}  // namespace

std::optional<File> UnpackArj(FileRange archive, std::string_view name) {
  if (!IsPlainName(name)) return std::nullopt;
  const std::optional<TemporaryFolder> folder = TemporaryFolder::Create();
  if (!folder) return std::nullopt;
  const auto copy = [&](const ByteSink& sink) { return CopyFileData(archive, sink); };
  if (Deliver(copy, JoinPath(folder->path(), kArchiveName)) != Delivery::kDone) return std::nullopt;

  // arj matches names by letter case here, and is content when one of them matches.
  const Command command = {
      "arj", "e", "-y", kArchiveName, ToUtf8(ToUpper(name)), ToUtf8(ToLower(name)), ToUtf8(name)};
  const std::string unpacked = JoinPath(folder->path(), name);
  if (!RunProgram(command, {.folder = folder->path()}) || IsLink(unpacked)) return std::nullopt;
  return File::Open(unpacked);
}

}  // namespace vrk
