// What inner functions answer: the host's result code, and with it a value.
#pragma once

#include <cstdint>

#include "vrk_bd.h"

namespace vrk {

/// One of the result codes that vrk_bd.h names.
using Code = int32_t;

/// After a failure the value is empty, unless the function says what it holds.
template <typename T>
struct [[nodiscard]] Result {
  Code code = VRK_OK;
  T value{};

  bool ok() const { return code == VRK_OK; }
};

}  // namespace vrk
