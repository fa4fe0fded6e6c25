// The state of the full-text layer.
#pragma once

#include "engine/engine.h"

namespace vrk {

struct FullText {
  Engine& engine;
};

}  // namespace vrk
