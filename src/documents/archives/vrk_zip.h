// The engine's operations on ZIP archives. The public header has the contracts of the exports.
#pragma once

#include <string>
#include <string_view>

#include "documents/archives/zip_archive.h"
#include "documents/streams.h"
#include "documents/volume_series.h"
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

/// Counts a series of volumes as ZIP archives.
VolumeSeries GetZipEntryList(std::string_view base);

/// Deletes the volumes of an update in the current folder: from basa001.upd up to the first gap,
/// and again from basa010.upd.
void DeleteUpdateVolumes();

}  // namespace vrk
