// The engine's operations on ZIP archives. The public header has the contracts of the exports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/archives/zip_archive.h"
#include "documents/streams.h"
#include "engine/result.h"

namespace vrk {

Code AddZipOne(std::string_view file_path, std::string_view archive_path,
               const ZipArchive::EntryOptions& options);

Code ExtrFileFromZip(std::string_view archive_path, std::string_view folder, std::string_view name,
                     const std::string& password);

/// The same into a sink; answers whether the entry arrived whole.
bool ExtrFileFromZip(std::string_view archive_path, std::string_view name,
                     const std::string& password, const ByteSink& sink);

/// Unpacks every entry that it can, with its folders, and answers whether that was all of them.
/// An entry whose name leads out of `folder`, by itself or through a link, is not unpacked.
bool UnpackLocal(std::string_view archive_path, std::string_view folder);

struct ZipSeries {
  uint32_t text_count = 0;     ///< the entries whose names have no extension
  uint32_t archive_count = 0;  ///< the faulty one included
  uint32_t faulty = 0;         ///< the number of the archive that ended the count; 0 for none
};

/// Counts through the archives `base`.1 to `base`.999 that exist, up to the first that does not
/// open or is empty.
ZipSeries GetZipEntryList(std::string_view base);

/// Deletes the volumes of an update in the current folder: from basa001.upd up to the first gap,
/// and again from basa010.upd.
void DeleteUpdateVolumes();

}  // namespace vrk
