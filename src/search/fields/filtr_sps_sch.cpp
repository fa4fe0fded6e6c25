#include "search/fields/filtr_sps_sch.h"

#include "engine/conditions.h"

namespace vrk {

KeyRange DatesOf(const MASKA_Date& entry) {
  const std::optional<PackedDate> date = DateOf(entry);
  return date ? KeyRange::Of(entry.comparison, *date) : KeyRange::None();
}

KeyRange FiltrDateSps(std::span<const MASKA_Date> dates) {
  KeyRange passing;
  for (const MASKA_Date& entry : dates) {
    if (entry.op == VRK_AND) passing = passing.Within(DatesOf(entry));
  }
  return passing;
}

}  // namespace vrk
