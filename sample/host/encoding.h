// Between the terminal's UTF-8 and the engine's code page 1251.
#pragma once

#include <string>
#include <string_view>

namespace host {

/// These throw std::runtime_error for a character that the other side lacks.
std::string ToEngine(std::string_view utf8);
std::string FromEngine(std::string_view text);

/// A UTF-8 text with its Russian letters in lower case.
std::string Lowered(std::string_view utf8);

/// The text of a record's field, which may fill it without a terminating zero.
template <size_t kSize>
std::string FromField(const char (&field)[kSize]) {
  const std::string_view all(field, kSize);
  return FromEngine(all.substr(0, all.find('\0')));
}

/// Stores as much of a UTF-8 text as fits into a zeroed field.
template <size_t kSize>
void ToField(char (&field)[kSize], std::string_view utf8) {
  ToEngine(utf8).copy(field, kSize - 1);
}

}  // namespace host
