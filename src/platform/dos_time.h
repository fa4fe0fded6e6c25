// File dates as the databases compare them: local time, in steps of two seconds.
#pragma once

#include <cstdint>
#include <ctime>

namespace vrk {

/// The date in the high 16 bits (years since 1980, month, day) and the time in the low 16 (hour,
/// minute, half the second).
enum class DosTime : uint32_t { kUnknown = 0xFFFFFFFF };

DosTime ToDosTime(std::time_t time);

}  // namespace vrk
