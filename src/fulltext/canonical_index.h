// The canonical-form index: how much a dictionary form widens the window of a query that holds it.
#pragma once

#include <string>
#include <string_view>

#include "engine/btree/key.h"
#include "platform/text.h"

namespace vrk {

/// A key is a form in lower case; its reference is the number of words to add.
inline constexpr BtKeyFormat kCanonicalIndexKey = {24, false, BtKeyType::kString};

inline std::string CanonicalIndexPath(std::string_view root_folder) {
  return Concat(root_folder, "\\database\\Common\\info\\data\\canon_idx.icw");
}

}  // namespace vrk
