/*
 * Runs the engine's ZIP operations through ZipArchive and turns their outcomes into codes, answers
 * and messages. ExtractTo joins an entry to a file: Deliver gets a function that feeds the entry
 * into a sink, and its answer tells a failed source from a failed write. Both ExtrFileFromZip open
 * through OpenToExtract, so a failed open there also deletes update volumes; UnpackLocal and
 * EntryNames open the archive directly and delete nothing.
 */
#include "documents/archives/vrk_zip.h"

#include "documents/staged_file.h"
#include "platform/file_system.h"
#include "platform/message.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

/// An archive that does not open is taken for the sign of a broken update, which is thrown away.
std::optional<ZipArchive> OpenToExtract(std::string_view path) {
  std::optional<ZipArchive> archive = ZipArchive::Open(path);
  if (!archive) DeleteUpdateVolumes();
  return archive;
}

Delivery ExtractTo(const ZipArchive& archive, uint64_t index, const std::string& password,
                   std::string_view target) {
  return Deliver([&](const ByteSink& sink) { return archive.Extract(index, password, sink); },
                 target);
}

void ReportFailedExtraction() { ShowMessage("Error in Extract; Fatal DLL Exception in Main"); }

// Looks at each folder on the way down, since a link at any depth would lead the rest elsewhere:
// for a/b/c.txt it tests a, then a/b, both under `folder`. A folder step of ".." is refused even
// if the path would come back inside, as in a/../b.
bool StaysInside(std::string_view folder, std::string_view name) {
  if (name.empty() || IsSeparator(name.front()) || !SplitPath(name).drive.empty()) return false;
  std::string path(folder);
  for (const std::string_view step : Split(FolderOf(name), kSeparators)) {
    path = JoinPath(path, step);
    if (step == ".." || IsLink(path)) return false;
  }
  return true;  // a link in the file's own place is replaced, not followed
}

Delivery UnpackEntry(const ZipArchive& archive, uint64_t index, std::string_view folder) {
  const std::string name = archive.NameAt(index);
  if (!StaysInside(folder, name)) return Delivery::kSourceFailed;
  const std::string target = JoinPath(folder, name);
  if (!FolderOf(target).empty() && !MakeFolders(FolderOf(target))) return Delivery::kWriteFailed;
  // A name such as docs/ has no file part, so making the folder was all there was to do.
  return FileNameOf(name).empty() ? Delivery::kDone : ExtractTo(archive, index, {}, target);
}

std::vector<std::string> EntryNames(std::string_view path) {
  std::vector<std::string> names;
  if (const std::optional<ZipArchive> archive = ZipArchive::Open(path)) {
    while (names.size() < archive->Count()) names.push_back(archive->NameAt(names.size()));
  }
  return names;
}

Code Refuse(Code code, std::string_view reason, std::string_view path) {
  ShowMessage(Concat(reason, ": ", path));
  return code;
}

}  // namespace

Code AddZipOne(std::string_view file_path, std::string_view archive_path,
               const ZipArchive::EntryOptions& options) {
  // Opened only to give a missing file its own code: AddFile leaves the reading to Commit, whose
  // failure comes out as VRK_WRITE_FAILED.
  if (!File::Open(file_path)) return Refuse(VRK_FILE_MISSING, "Can't open file", file_path);
  std::string error;
  auto archive = ZipArchive::Open(archive_path, ZipArchive::Mode::kUpdate, &error);
  if (!archive) return Refuse(VRK_BAD_ARCHIVE, error, archive_path);
  if (archive->AddFile(FileNameOf(file_path), file_path, options) && archive->Commit())
    return VRK_OK;
  return Refuse(VRK_WRITE_FAILED, archive->LastError(), archive_path);
}

Code ExtrFileFromZip(std::string_view archive_path, std::string_view folder, std::string_view name,
                     const std::string& password) {
  const std::optional<ZipArchive> archive = OpenToExtract(archive_path);
  if (!archive) return VRK_BAD_ARCHIVE;
  const std::optional<uint64_t> index = archive->Find(name);
  if (!index) return VRK_OK;
  // Only the file part of the stored name is used, so docs/a.txt lands directly in `folder`.
  const std::string target = JoinPath(folder, FileNameOf(archive->NameAt(*index)));
  // An entry that cannot be read, as with a wrong password, ends in VRK_OK like an absent name;
  // only a failed write is reported.
  if (ExtractTo(*archive, *index, password, target) != Delivery::kWriteFailed) return VRK_OK;
  ReportFailedExtraction();
  return VRK_EXTRACTION_FAILED;
}

bool ExtrFileFromZip(std::string_view archive_path, std::string_view name,
                     const std::string& password, const ByteSink& sink) {
  const std::optional<ZipArchive> archive = OpenToExtract(archive_path);
  const std::optional<uint64_t> index = archive ? archive->Find(name) : std::nullopt;
  return index && archive->Extract(*index, password, sink);
}

bool UnpackLocal(std::string_view archive_path, std::string_view folder) {
  const std::optional<ZipArchive> archive = ZipArchive::Open(archive_path);
  if (!archive) return false;
  bool all_unpacked = true, write_failed = false;
  for (uint64_t index = 0; index < archive->Count(); ++index) {
    const Delivery delivery = UnpackEntry(*archive, index, folder);
    all_unpacked &= delivery == Delivery::kDone;
    write_failed |= delivery == Delivery::kWriteFailed;
  }
  // Shown once, however many writes failed; a refused name or damaged data only makes the answer
  // false.
  if (write_failed) ReportFailedExtraction();
  return all_unpacked;
}

VolumeSeries GetZipEntryList(std::string_view base) { return CountVolumes(base, EntryNames); }

void DeleteUpdateVolumes() {
  struct Run {
    uint32_t first, last;
  };
  // Each run ends at its own first gap: with volumes 1, 2, 4 and 10 present, 1, 2 and 10 go and 4
  // stays. Numbers above 97 are not reached.
  for (const auto [first, last] : {Run{1, 9}, Run{10, 97}}) {
    for (uint32_t number = first; number <= last; ++number) {
      const std::string volume = Concat("basa", ZeroPadded(number, 3), ".upd");
      if (!FileExists(volume)) break;
      RemoveFile(volume);
    }
  }
}

}  // namespace vrk
