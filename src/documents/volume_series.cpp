#include "documents/volume_series.h"

#include <set>

#include "engine/db_npa_n.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {

VolumeSeries CountVolumes(std::string_view base, ListEntries list) {
  // Most numbers have no volume, and the search for a missing file reads the whole folder.
  std::set<std::string> extensions;
  for (const std::string& name : ListFolder(FolderOf(base))) {
    extensions.emplace(SplitPath(name).extension);
  }

  VolumeSeries series;
  for (uint32_t number = 1; number <= kTextVolumes && series.faulty == 0; ++number) {
    const std::string extension = "." + std::to_string(number);
    const std::string path = Concat(base, extension);
    if (!extensions.contains(extension) || !FileExists(path)) continue;
    ++series.volume_count;
    const std::vector<std::string> names = list(path);
    if (names.empty()) series.faulty = number;
    for (const std::string& name : names) series.text_count += SplitPath(name).extension.empty();
  }
  return series;
}

}  // namespace vrk
