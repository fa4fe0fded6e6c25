// Fetching the text of a document.
#pragma once

#include <vrk_bd.h>

#include <optional>
#include <string>

namespace host {

/// In UTF-8, as it stands today and without hidden text. Nothing when the document has no text.
std::optional<std::string> ReadText(ENRec document);

}  // namespace host
