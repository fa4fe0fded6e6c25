// The optional settings files of a source folder: ini files in UTF-8.
#pragma once

#include <string_view>

#include "builder/installation.h"

namespace vrk::builder {

Settings ParseSettings(std::string_view source, std::string_view file);

/// The section [BUILDER] gives the database's options, and the others go into its ini file. Throws
/// a BuildError that begins with "`file`:line".
void ParseDatabaseSettings(std::string_view source, std::string_view file, Database& database);

}  // namespace vrk::builder
