// The source form of an act: "Field: value" lines, an empty line, and the text.
#pragma once

#include <string>
#include <string_view>

#include "builder/act.h"

namespace vrk::builder {

/// These take UTF-8 and throw a BuildError that begins with "`file`:line".
Act ParseAct(std::string_view source, std::string_view file);

/// The text in code page 1251, with line feeds for line ends.
std::string ParseText(std::string_view source, std::string_view file);

/// "file:line" of the line with that index.
std::string PlaceOf(std::string_view file, size_t line_index);

/// "file:line" of the first line of `source` that begins with `key`, or else of the first line.
std::string PlaceOfKey(std::string_view file, std::string_view source, std::string_view key);

}  // namespace vrk::builder
