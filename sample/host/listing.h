// Showing documents to the user.
#pragma once

#include <ostream>
#include <span>

#include "engine.h"

namespace host {

/// One line for each document, in UTF-8: its date, number and title.
void ListDocuments(Engine& engine, std::span<const ENRec> documents, std::ostream& out);

}  // namespace host
