// zlib streams, in which a record store may keep its records.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vrk {

/// Inflates into `buffer` and answers the part filled; nothing when `packed` is no whole stream or
/// its content does not fit.
std::optional<std::string_view> UnpackBlock(std::string_view packed, std::span<char> buffer);

/// The whole content, whatever its size; nothing when `packed` is no whole stream.
std::optional<std::string> UnpackBlock(std::string_view packed);

/// Compresses at the highest level.
std::string PackBlock(std::string_view bytes);

}  // namespace vrk
