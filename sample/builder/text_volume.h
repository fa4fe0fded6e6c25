// The two kinds of file that hold the texts of a group of records.
#pragma once

#include <string>
#include <string_view>

#include "builder/act.h"

namespace vrk::builder {

/// A text library with each of `components` imploded.
std::string ComponentLibraryOf(const Files& components);

/// Writes a new archive. Throws BuildError.
void WriteZipArchive(std::string_view path, const Files& entries, const std::string& password);

}  // namespace vrk::builder
