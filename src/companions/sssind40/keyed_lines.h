// The lines of the index's own files of forms: a key, a tab and the rest, keys in ascending order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace vrk::sssind {

/// One line, without its end: the key before its first tab and the rest after it.
struct KeyedLine {
  std::string_view key, rest;
  size_t start;  ///< of the line in the bytes
};

/// Gives `take` each of `count` lines of `bytes` from `start`; false where the count cannot fit,
/// a line has no end or no tab, a key is not above the one before, `take` refuses a line, or bytes
/// are left after the last line.
bool ReadKeyedLines(std::string_view bytes, size_t start, uint64_t count,
                    const std::function<bool(const KeyedLine&)>& take);

}  // namespace vrk::sssind
