// Finds the documents that hold a plan.
#pragma once

#include "companions/sssind40/plan.h"

namespace vrk::sssind {

/// How many documents have their word positions in memory at once.
inline constexpr size_t kDocumentsAtOnce = 4096;

Documents Match(const Plan& plan, const Store& store, const Vocabulary& vocabulary,
                const Progress& progress);

}  // namespace vrk::sssind
