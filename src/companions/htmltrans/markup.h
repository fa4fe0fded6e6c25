// Tells the text of an HTML page from its markup.
#pragma once

#include <string_view>
#include <vector>

namespace vrk::htmltrans {

/// The runs of text, in order, as views into the page. Between them lie tags, comments,
/// declarations, character references, scripts and styles. Markup that is never closed takes the
/// rest of the page.
std::vector<std::string_view> TextRuns(std::string_view page);

}  // namespace vrk::htmltrans
