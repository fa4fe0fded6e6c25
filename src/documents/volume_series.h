// Counting what the numbered text volumes of a database hold, whatever their kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

struct VolumeSeries {
  uint32_t text_count = 0;    ///< the entries whose names have no extension
  uint32_t volume_count = 0;  ///< the faulty one included
  uint32_t faulty = 0;        ///< the number of the volume that ended the count; 0 for none
};

/// The names of a volume's entries; none when it does not open.
using ListEntries = std::vector<std::string> (*)(std::string_view path);

/// Counts through the volumes `base`.1 to `base`.999 that exist, up to the first without entries.
VolumeSeries CountVolumes(std::string_view base, ListEntries list);

}  // namespace vrk
