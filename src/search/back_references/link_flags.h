// Which kinds of link lead to a document, without listing the documents that they come from.
#pragma once

#include <bitset>
#include <string>

#include "engine/engine.h"
#include "search/back_references/link_cache.h"

namespace vrk {

/// A flag for each slot, then one for each of kSeparateLinks.
using LinkFlags = std::bitset<kLinkFlags>;

/// Answers the asked flags for the cache's databases; when none is asked, flag 0 says whether there
/// is any link at all. The first open database alone answers for a slot. The code is that of the
/// last file read. `reg_num` is normalised when a file is read.
Result<LinkFlags> GetLinkFlags(Engine& engine, LinkCache& cache, std::string& reg_num,
                               LinkFlags asked);

}  // namespace vrk
