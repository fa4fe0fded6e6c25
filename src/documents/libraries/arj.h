// Unpacking through the arj program.
#pragma once

#include <optional>
#include <string_view>

#include "documents/streams.h"
#include "platform/file.h"

namespace vrk {

/// Unpacks the file `name` of an archive, in any letter case, in a private folder, and answers it
/// open and nameless.
/// Nothing when arj fails or lacks the file, and for a name that arj would read as a switch, a
/// list of names or a folder.
std::optional<File> UnpackArj(FileRange archive, std::string_view name);

}  // namespace vrk
