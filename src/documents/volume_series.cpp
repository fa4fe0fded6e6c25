#include "documents/volume_series.h"

#include "engine/db_npa_n.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {

VolumeSeries CountVolumes(std::string_view base, ListEntries list) {
  VolumeSeries series;
  for (uint32_t number = 1; number <= kTextVolumes && series.faulty == 0; ++number) {
    const std::string path = Concat(base, ".", std::to_string(number));
    if (!FileExists(path)) continue;
    ++series.volume_count;
    const std::vector<std::string> names = list(path);
    if (names.empty()) series.faulty = number;
    for (const std::string& name : names) series.text_count += SplitPath(name).extension.empty();
  }
  return series;
}

}  // namespace vrk
