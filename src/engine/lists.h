// Result lists as the engine passes them around, and the two buffers in which the host sees them.
#pragma once

#include <cstdint>
#include <vector>

#include "vrk_bd.h"

inline bool operator==(ENRec a, ENRec b) {
  return a.database == b.database && a.record == b.record;
}

namespace vrk {

/// Documents of any databases: a SchalaE.
using DocumentList = std::vector<ENRec>;

/// Record numbers of one database, database numbers or link types: a Schala.
using NumberList = std::vector<uint32_t>;

/// The lists last handed to the host. Inner code never reads its input from here, so replacing
/// one cannot pull the ground from under a running call.
struct ResultBuffers {
  DocumentList documents;
  NumberList numbers;
};

}  // namespace vrk
