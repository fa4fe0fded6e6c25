// What can go wrong with a data or index file.
#pragma once

#include <cstdint>
#include <string_view>

namespace vrk {

enum class BtError : int16_t {
  kNone = 0,
  kRead = 100,  ///< also a page that cannot belong to a sound tree
  kWrite = 101,
  kRecordTooSmall = 1001,
  kKeyTooLong = 1002,
  kRecordSizeMismatch = 1003,
  kPageSizeMismatch = 1004,
  kNoMemory = 1005,
  kNoRecord = 1011,
  kFlush = 1012,
  kClose = 1013,
  kErase = 1014,
};

std::string_view BtErrorText(BtError error);

}  // namespace vrk
