// What the tests of the full-text layer do as a host.
#pragma once

#include <gmock/gmock.h>

#include "support/installation.h"

namespace vrk::test {

/// A database with an act for each text. "|" breaks a line.
builder::Database TextDb(uint16_t number, const std::vector<std::string>& texts);

/// A query with that one condition.
ZAPROS1 TextQuery(VrkTextBlock ZAPROS1::*block, std::string_view words, int32_t window);

Result<DocumentList> Ask(ZAPROS1 query, const NumberList& databases = {0});

/// The records of database 0 that a search finds, which must succeed.
NumberList Records(const ZAPROS1& query);
NumberList InText(std::string_view words, int32_t window);

/// The path of the main file of a full-text index.
std::string IndexFile(const Installation& site, uint16_t database, std::string_view suffix);

/// The engine looks at the host program's name and at the files beside it, which all tests share.
/// A test that needs its own begins with `if (RerunAs(...)) return;`: that runs it in a copy of the
/// program in a new folder, with or without the language libraries, and answers false in the copy.
enum class Languages { kPresent, kMissing };
bool RerunAs(std::string_view program_name, Languages languages = Languages::kPresent);

}  // namespace vrk::test
