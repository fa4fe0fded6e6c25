// zlib streams, in which a record store may keep its records.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vrk {

/// Inflates into `buffer` and answers the part filled; nothing when `packed` is no whole stream or
/// its content does not fit.
std::optional<std::string_view> UnpackBlock(std::string_view packed, std::span<char> buffer);

/// What UnpackInto answers for a content that it did not measure to its end.
inline constexpr uint64_t kUnmeasured = UINT64_MAX;

/// Inflates into `room` as much as fits, and answers the content's whole size. Past the room it
/// inflates only to measure, and no further than `measure_limit` bytes in all: a content longer
/// than both answers kUnmeasured. Nothing when `packed` is no whole stream.
std::optional<uint64_t> UnpackInto(std::string_view packed, std::span<char> room,
                                   uint64_t measure_limit);

/// Compresses at the highest level.
std::string PackBlock(std::string_view bytes);

}  // namespace vrk
