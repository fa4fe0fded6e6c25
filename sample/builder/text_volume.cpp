/*
 * Packs a group of named texts into one file, either as a component library built in memory or as
 * a password-protected ZIP archive written straight to disk. The library is returned as bytes for
 * the caller to save, while the archive is complete only after its commit. Both stop at the first
 * entry that fails.
 */
#include "builder/text_volume.h"

#include "builder/error.h"
#include "builder/output.h"
#include "documents/archives/zip_archive.h"
#include "documents/libraries/implode.h"
#include "documents/libraries/library_format.h"
#include "platform/bytes.h"

namespace vrk::builder {

std::string ComponentLibraryOf(const Files& components) {
  LibraryHeader header{};
  FillField(header.tag, kTextLibraryTag);
  std::string library(BytesOf(header));
  for (const auto& [name, bytes] : components) {
    std::string packed;
    // Packing comes before the entry header because the header holds the packed size, in 32 bits.
    if (!ImplodeFile(SourceOf(bytes), AppendTo(packed)) || packed.size() > UINT32_MAX) {
      throw BuildError(name, " is too large for a component library");
    }
    LibraryEntryHeader entry = {.size = static_cast<uint32_t>(packed.size())};
    SetFieldText(entry.file_name, name);
    SetFieldText(entry.names, name);
    library.append(BytesOf(entry)).append(packed);
  }
  return library;
}

void WriteZipArchive(std::string_view path, const Files& entries, const std::string& password) {
  std::optional<ZipArchive> archive = ZipArchive::Open(path, ZipArchive::Mode::kUpdate);
  CheckWritten(archive.has_value(), path);
  for (const auto& [name, bytes] : entries) {
    CheckWritten(archive->AddBytes(name, bytes, {.password = password}), path);
  }
  CheckWritten(archive->Commit(), path);
}

}  // namespace vrk::builder
