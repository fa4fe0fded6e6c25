#include "search/fields/filtr_sps_sch.h"

#include "engine/dates.h"
#include "platform/text.h"

namespace vrk {

KeyRange DatesOf(const MASKA_Date& entry) {
  return KeyRange::Of(entry.comparison, PackDate(FieldText(entry.date)));
}

KeyRange FiltrDateSps(std::span<const MASKA_Date> dates) {
  KeyRange passing;
  for (const MASKA_Date& entry : dates) {
    if (entry.op == VRK_AND) passing = passing.Within(DatesOf(entry));
  }
  return passing;
}

}  // namespace vrk
