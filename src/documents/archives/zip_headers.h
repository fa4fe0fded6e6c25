// The headers of a ZIP archive as they are stored. libzip trusts the central directory alone, and
// where the tail holds several it takes one of them; these hold every directory to the others, and
// read an entry's local header too, and the data descriptor after its data.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vrk {

/// What libzip has taken from the central directory for one entry.
struct CentralEntry {
  std::string_view name;  ///< the stored bytes
  uint16_t method = 0;
  uint32_t crc = 0;
  uint64_t compressed_size = 0;
  uint64_t size = 0;
};

/// The records of the central directory of the archive at `path`, as stored. Every end record in
/// the archive's tail that leads to whole records counts, for a reader may take any of them:
/// nothing when none does, or when two lead to different records. One that leads to no records
/// counts only when no other leads to any.
std::optional<std::string> ReadCentralDirectory(std::string_view path);

/// Whether the `index`th record of `directory` (as ReadCentralDirectory answers it) is `central`,
/// and the entry's local header in the archive at `path` (or the data descriptor that it defers
/// to) states the same method, checksum and sizes as that record. What cannot be read counts as a
/// disagreement.
bool HeadersAgree(std::string_view path, std::string_view directory, uint64_t index,
                  const CentralEntry& central);

}  // namespace vrk
