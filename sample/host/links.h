// What later acts have done to a document, from the engine's back references.
#pragma once

#include <vector>

#include "engine.h"

namespace host {

/// The documents of all open databases that link to `document` in one way, oldest first.
std::vector<ENRec> LinkingDocuments(Engine& engine, ENRec document, VrkLinkType type);

}  // namespace host
