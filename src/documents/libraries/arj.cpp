#include "documents/libraries/arj.h"

#include "documents/staged_file.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk {
namespace {

constexpr char kArchiveName[] = "@@@@@.@@@";
constexpr char kUnpackedFolder[] = "unpacked";

/// arj lists each member in a few lines; this leaves room for a hundred thousand of them.
constexpr uint64_t kListingLimit = 64 << 20;

uint64_t BytesIn(std::string_view folder) {
  uint64_t bytes = 0;
  for (const std::string& name : ListFolder(folder)) {
    bytes += FileSize(JoinPath(folder, name)).value_or(0);
  }
  return bytes;
}

bool IsPlainName(std::string_view name) {
  return name.find_first_not_of('.') != std::string_view::npos &&
         name.find_first_of(kSeparators) == std::string_view::npos && !name.starts_with('-') &&
         !name.starts_with('!');
}

/// The name under which the archive stores `name`, in UTF-8 as arj wants it, folders included: the
/// name itself when the archive has a file of that spelling, else the first stored file whose name
/// differs from it only in letter case. arj's verbose listing starts each member's line with its
/// number and ")", and arj unpacks a file without its folders.
std::optional<std::string> StoredName(const std::string& archive, std::string_view folder,
                                      std::string_view name, const GiveUp& give_up) {
  const std::optional<std::string> listing =
      RunProgram({"arj", "v", "-y", archive},
                 {.folder = folder, .give_up = give_up, .output_limit = kListingLimit});
  if (!listing) return std::nullopt;
  std::optional<std::string> found;
  for (const std::string_view line : SplitLines(*listing)) {
    const size_t digits = line.find_first_not_of("0123456789");
    if (digits == 0 || digits == std::string_view::npos || line.substr(digits, 2) != ") ") continue;
    const std::string_view stored = line.substr(digits + 2);
    const std::optional<std::string> member = TryFromUtf8(FileNameOf(stored));
    // A stored name that arj would read as a switch or a list of names is passed over.
    if (!member || stored.starts_with('-') || stored.starts_with('!')) continue;
    if (*member == name) return std::string(stored);
    if (!found && EqualsIgnoringCase(*member, name)) found = std::string(stored);
  }
  return found;
}

}  // namespace

std::optional<File> UnpackArj(FileRange archive, std::string_view name, const ArjBounds& bounds) {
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

  // arj matches names by letter case here, so the member is looked up in the archive's listing
  // and then unpacked alone, under the name that the archive gives it: a damaged neighbour does
  // not cost this text.
  const auto cancelled = [&] { return bounds.cancel != nullptr && bounds.cancel->IsSet(); };
  const std::string archive_path = Concat("../", kArchiveName);
  const std::optional<std::string> stored = StoredName(archive_path, unpacked, name, cancelled);
  if (!stored) return std::nullopt;
  const Command command = {"arj", "e", "-y", archive_path, *stored};
  const auto give_up = [&] { return cancelled() || BytesIn(unpacked) > bounds.unpack_limit; };
  if (!RunProgram(command, {.folder = unpacked, .give_up = give_up})) return std::nullopt;
  const std::string file = JoinPath(unpacked, FromUtf8(FileNameOf(*stored)));
  if (IsLink(file)) return std::nullopt;
  return File::Open(file);
}

}  // namespace vrk
