// Hidden text: the spans of a plain text that a reader may ask not to see.
#pragma once

#include <string_view>

#include "documents/streams.h"

namespace vrk {

/// Opens a hidden span, and the next one closes it. A span that stays open runs to the end.
inline constexpr char kHiddenTextMark = '\xBA';

/// A text has hidden text when any of its blocks has.
bool HasHiddenText(std::string_view block);

/// A sink for one text that passes it on to `visible` without its hidden spans and their marks.
ByteSink StripHiddenText(ByteSink visible);

}  // namespace vrk
