// Decompression of the implode format.
#pragma once

#include "documents/streams.h"

namespace vrk {

/// Reads either mode and any dictionary size. Fails for a stream that is damaged or lacks its end
/// mark; what follows that mark is ignored.
[[nodiscard]] bool ExplodeFile(FileRange packed, const ByteSink& sink);

}  // namespace vrk
