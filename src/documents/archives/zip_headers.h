// The headers of a ZIP archive as they are stored. libzip trusts the central directory alone; these
// read an entry's local header too, and the data descriptor after its data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vrk {

/// What libzip has taken from the central directory for one entry.
struct CentralEntry {
  std::string_view name;  ///< the stored bytes
  uint64_t compressed_size = 0;
  uint64_t size = 0;
};

/// Whether the `index`th record of the central directory of the archive at `path` is `central`,
/// and the entry's local header (or the data descriptor that it defers to) states the same
/// method, checksum and sizes as that record. What cannot be read counts as a disagreement.
bool HeadersAgree(std::string_view path, uint64_t index, const CentralEntry& central);

}  // namespace vrk
