// Reading an installation from a source folder; docs/builder.md describes the folder.
#pragma once

#include <filesystem>

#include "builder/installation.h"

namespace vrk::builder {

/// Databases come in the order of their numbers, acts in the order of their file names. Throws
/// BuildError, which names the file and the line of bad source, or filesystem_error.
Installation ReadSource(const std::filesystem::path& folder);

}  // namespace vrk::builder
