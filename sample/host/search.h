// From the words that the user typed to a list of documents.
#pragma once

#include <string>
#include <vector>

#include "engine.h"

namespace host {

/// The documents that answer the UTF-8 `words`: the best first, and of equally good ones the
/// newest. Without words, every document.
std::vector<ENRec> Search(Engine& engine, const std::vector<std::string>& words);

}  // namespace host
