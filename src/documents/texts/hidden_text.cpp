#include "documents/texts/hidden_text.h"

#include <string>
#include <utility>

#include "platform/text.h"

namespace vrk {

bool HasHiddenText(std::string_view block) { return Contains(block, kHiddenTextMark); }

ByteSink StripHiddenText(ByteSink visible) {
  return [visible = std::move(visible), hidden = false](std::string_view block) mutable {
    std::string kept;
    for (;; hidden = !hidden) {
      const size_t mark = block.find(kHiddenTextMark);
      if (!hidden) kept += block.substr(0, mark);
      if (mark == std::string_view::npos) return visible(kept);
      block.remove_prefix(mark + 1);
    }
  };
}

}  // namespace vrk
