// Paths built from the parts of other paths.
#pragma once

#include <string>
#include <string_view>

namespace vrk {

/// `path` with the parts that `letters` names taken from `other`, even where those are empty:
/// "d" the drive, "p" the folder, "n" the name, "e" the extension.
std::string MakePath(std::string_view path, std::string_view other, std::string_view letters);

/// `path` with every part that `other` has taken from there. ".hdr" replaces the extension, and
/// "del_c2.id1" names a file in the same folder.
std::string MakePathByFlags(std::string_view path, std::string_view other);

}  // namespace vrk
