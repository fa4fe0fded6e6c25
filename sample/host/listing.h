// Showing documents to the user.
#pragma once

#include <ostream>
#include <span>

#include "engine.h"
#include "reference_book.h"

namespace host {

/// One line for each document, in UTF-8: its date, number and title, then its type, issuing bodies
/// and rubrics. Indented below it stand the acts that amend or repeal it.
void ListDocuments(Engine& engine, const ReferenceBook& book, std::span<const ENRec> documents,
                   std::ostream& out);

}  // namespace host
