// Compression into the implode format, for those who write component libraries.
#pragma once

#include "documents/streams.h"

namespace vrk {

/// Writes one stream in binary mode with the largest dictionary.
[[nodiscard]] bool ImplodeFile(const ByteSource& source, const ByteSink& packed);

}  // namespace vrk
