/*
 * Trims, splits, replaces, parses and pads text byte by byte. The trimming and splitting functions
 * return views into the caller's text, which must outlive them, whereas the replacing ones rewrite
 * the caller's string.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace vrk {
namespace {

// Without the cast, bytes from 0x80 up would be negative where char is signed, and count as blank.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

void SetFieldText(std::span<char> field, std::string_view text) {
  // An 8-byte field takes at most 7 characters; an empty one is skipped because size() - 1 would
  // wrap.
  if (!field.empty()) FillField(field, text.substr(0, field.size() - 1));
}

void FillField(std::span<char> field, std::string_view text) {
  const size_t kept = std::min(field.size(), text.size());
  if (kept > 0) std::memmove(field.data(), text.data(), kept);  // `text` may lie in the field
  std::ranges::fill(field.subspan(kept), '\0');
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  return TrimRight(text);
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return text;
}

bool ReplaceFirst(std::string& text, std::string_view part, std::string_view replacement) {
  const size_t at = text.find(part);
  if (at == std::string::npos) return false;
  text.replace(at, part.size(), replacement);
  return true;
}

bool ReplaceAll(std::string& text, std::string_view part, std::string_view replacement) {
  // An empty part would be found at the same place forever.
  if (part.empty() || !Contains(text, part)) return false;
  std::string replaced;
  size_t from = 0;
  // With "aa" replaced by "b", "aaa" becomes "ba": the search resumes at 2, past the match.
  for (size_t at; (at = text.find(part, from)) != std::string::npos; from = at + part.size()) {
    replaced.append(text, from, at - from).append(replacement);
  }
  text = replaced.append(text, from);
  return true;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view delimiters) {
  std::vector<std::string_view> pieces;
  size_t begin = text.find_first_not_of(delimiters);
  while (begin != std::string_view::npos) {
    const size_t end = text.find_first_of(delimiters, begin);
    pieces.push_back(text.substr(begin, end - begin));
    begin = text.find_first_not_of(delimiters, end);
  }
  return pieces;
}

// An end of line at the very end adds no empty line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    lines.push_back(text.substr(0, text.find_first_of("\r\n")));
    text.remove_prefix(lines.back().size());
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
  }
  return lines;
}

std::optional<int32_t> ParseInt(std::string_view text) {
  // from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps its plus and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int32_t value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::string ZeroPadded(uint32_t value, size_t width) {
  const std::string digits = std::to_string(value);
  // The min keeps the subtraction from wrapping: at width 3, 7 becomes "007" and 1234 stays whole.
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

}  // namespace vrk
