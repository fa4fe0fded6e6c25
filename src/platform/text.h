// Operations on 8-bit strings and on the fixed-size text fields of records.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

/// The text of a field: up to its first zero byte, or all of it.
constexpr std::string_view FieldText(std::span<const char> field) {
  const std::string_view all(field.data(), field.size());
  return all.substr(0, all.find('\0'));
}

/// Stores as much of `text` as fits before a terminator, and zeroes the rest of the field.
void SetFieldText(std::span<char> field, std::string_view text);

/// As SetFieldText, for a field whose text may fill it without a terminator.
void FillField(std::span<char> field, std::string_view text);

constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

constexpr bool Contains(std::string_view text, char c) {
  return text.find(c) != std::string_view::npos;
}

/// `text` up to its first `mark`, or all of it.
constexpr std::string_view Before(std::string_view text, std::string_view mark) {
  return text.substr(0, text.find(mark));
}

/// Without the blanks and control characters at both ends, or at the end.
std::string_view Trim(std::string_view text);
std::string_view TrimRight(std::string_view text);

/// These answer whether `text` held the part. ReplaceAll does not search what it put in.
bool ReplaceFirst(std::string& text, std::string_view part, std::string_view replacement);
bool ReplaceAll(std::string& text, std::string_view part, std::string_view replacement);

/// The non-empty pieces between any of the `delimiters`.
std::vector<std::string_view> Split(std::string_view text, std::string_view delimiters);

/// The lines, empty ones included, each without the CR, LF or CR LF that ends it.
std::vector<std::string_view> SplitLines(std::string_view text);

/// The value of a text that is one signed decimal number and fits.
std::optional<int32_t> ParseInt(std::string_view text);

/// `value` in decimal, with leading zeros up to `width` digits.
std::string ZeroPadded(uint32_t value, size_t width);

/// The concatenation of strings and string views.
template <typename... Parts>
std::string Concat(const Parts&... parts) {
  std::string text;
  ((text += parts), ...);
  return text;
}

}  // namespace vrk
