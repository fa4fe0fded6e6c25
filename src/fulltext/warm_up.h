// The warm-up, which spares the first search the opening of the text indexes.
#pragma once

#include "fulltext/full_text.h"

namespace vrk {

/// Opens and keeps the text index of every open database and runs a broad query on the first, on a
/// thread for which it waits. It cannot fail: what goes wrong here is met again by a search.
void WarmUpTextIndexes(FullText& full_text);

}  // namespace vrk
