/*
 * Packs local time into one number, with the larger units in the higher bits.
 */
#include "platform/dos_time.h"

namespace vrk {

DosTime ToDosTime(std::time_t time) {
  std::tm local;
  if (::localtime_r(&time, &local) == nullptr) return DosTime::kUnknown;
  const uint32_t years = static_cast<uint32_t>(local.tm_year - 80) & 0x7F;
  const uint32_t date = years << 9 | (local.tm_mon + 1) << 5 | local.tm_mday;
  // For 13:45:31 the fields are 13, 45 and 15.
  const uint32_t clock = local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2;
  return DosTime{date << 16 | clock};
}

}  // namespace vrk
