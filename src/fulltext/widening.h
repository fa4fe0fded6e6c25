// By how much the window of a text query grows when it finds too little.
#pragma once

#include <cstddef>
#include <cstdint>

#include "fulltext/preparation.h"

namespace vrk {

/// False for bare numbers, and for the set phrases that a wider window would only drown.
bool MayWiden(const TextCondition& condition);

/// Widens `window`, with which the condition found `hits`, and answers whether it did.
bool WidenTxtWindow(const TextCondition& condition, int32_t& window, size_t hits);

}  // namespace vrk
