// The state of the search layer.
#pragma once

#include "engine/engine.h"

namespace vrk {

struct FullText;

/// The layers below must outlive it. What needs no more than the open databases, such as the list
/// operations and the sorter, takes the Engine alone.
struct Search {
  Engine& engine;
  FullText& full_text;

  /// Whether the last query over a list of databases named VRK_DB_INTERNATIONAL alone. Its rubrics
  /// are then its own; beside other databases they are those of the unified classifier.
  bool international_alone = false;
};

}  // namespace vrk
