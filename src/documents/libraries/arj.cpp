#include "documents/libraries/arj.h"

#include "documents/staged_file.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr char kArchiveName[] = "@@@@@.@@@";
constexpr char kUnpackedFolder[] = "unpacked";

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
  // The archive lies outside the folder that arj fills, so that no stored file takes its place.
  const std::string unpacked = JoinPath(folder->path(), kUnpackedFolder);
  const auto copy = [&](const ByteSink& sink) { return CopyFileData(archive, sink); };
  if (!MakeFolders(unpacked) ||
      Deliver(copy, JoinPath(folder->path(), kArchiveName)) != Delivery::kDone) {
    return std::nullopt;
  }

  // arj matches names by letter case here, so it unpacks every stored file, and the file is then
  // found as every engine path is: in the exact spelling first, else in any letter case.
  const Command command = {"arj", "e", "-y", Concat("../", kArchiveName)};
  const std::string file = JoinPath(unpacked, name);
  if (!RunProgram(command, {.folder = unpacked}) || IsLink(file)) return std::nullopt;
  return File::Open(file);
}

}  // namespace vrk
