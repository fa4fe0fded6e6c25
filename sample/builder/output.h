// Writing files, where every failure is a BuildError.
#pragma once

#include <string_view>

#include "builder/installation.h"

namespace vrk::builder {

/// Throws, naming `path`, unless `written`.
void CheckWritten(bool written, std::string_view path);

void WriteFolder(std::string_view path);

/// These make the folders above the file too.
void WriteFile(std::string_view path, std::string_view bytes);
void WriteIniFile(std::string_view path, const Settings& settings);

/// Gives the file `from` the further name `to`, in place of any file of that name: a hard link
/// where the file system has them, a copy where it has not. Either way the old file of that name
/// is replaced in one step.
void AddName(std::string_view from, std::string_view to);

}  // namespace vrk::builder
