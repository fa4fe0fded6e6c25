// From the words that the user typed to a list of documents.
#pragma once

#include <string>
#include <vector>

#include "engine.h"

namespace host {

/// The documents, newest first, whose titles hold all the UTF-8 `words`. A first word that names
/// an act type asks for that type. Without words, every document.
std::vector<ENRec> Search(Engine& engine, const std::vector<std::string>& words);

}  // namespace host
