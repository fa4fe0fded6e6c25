// Unpacking through the arj program.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "documents/streams.h"
#include "engine/cancel_flag.h"
#include "platform/file.h"

namespace vrk {

/// What arj may unpack. An entry of a library holds one imploded text, and a text of 100 MB whose
/// bytes do not compress implodes to 113 MB: this leaves room for it twice over.
inline constexpr uint64_t kArjUnpackLimit = uint64_t{256} << 20;

/// What ends a run of arj before it is done.
struct ArjBounds {
  const CancelFlag* cancel = nullptr;  ///< may be null
  uint64_t unpack_limit = kArjUnpackLimit;
};

/// Unpacks the file `name` of an archive, in any letter case, in a private folder, and answers it
/// open and nameless.
/// Nothing when arj fails or lacks the file, for a name that arj would read as a switch, a list of
/// names or a folder, and when the cancel flag is set or the folder grows past the limit while arj
/// runs: then arj is killed within a few milliseconds.
std::optional<File> UnpackArj(FileRange archive, std::string_view name,
                              const ArjBounds& bounds = {});

}  // namespace vrk
