/*
 * Cuts condition text into tokens, lower-cases words and reads numbers. The token functions share
 * NextToken, which shortens the caller's view in place, so repeated calls walk the text; tokens
 * point into the original bytes and must not outlive them.
 */
#include "engine/words.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {
namespace {

/// Stored keys depend on this: the other letters of the code page keep their case in an index.
bool HasLowerCaseKey(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= U'А'_cp && c <= U'Я'_cp) || Contains("ЁЎІ"_cp, c);
}

std::string_view NextToken(std::string_view& rest, std::string_view delimiters) {
  // With delimiters alone left the search gives npos, which min turns into the full size, so the
  // rest and the token become empty.
  rest.remove_prefix(std::min(rest.find_first_not_of(delimiters), rest.size()));
  const std::string_view token = rest.substr(0, rest.find_first_of(delimiters));
  rest.remove_prefix(token.size());
  return token;
}

}  // namespace

std::string LowerFirstWord(std::string_view text) {
  std::string word;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) <= ' ') break;
    word += HasLowerCaseKey(c) ? ToLower(c) : c;
  }
  return word;
}

std::string_view NextTokenNoDot(std::string_view& rest) { return NextToken(rest, ", ;:-()!?'\""); }
std::string_view NextTokenNoDash(std::string_view& rest) { return NextToken(rest, ", ;:()!?'\""); }
std::string_view NextTokenPlus(std::string_view& rest) { return NextToken(rest, "+"); }

int32_t AsciiToInt(std::string_view text) {
  using Limits = std::numeric_limits<int32_t>;
  // strtoll itself stops at the limits of long long, so the clamp holds for longer numbers too:
  // "3000000000" gives 2147483647.
  const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
  return std::clamp<long long>(value, Limits::min(), Limits::max());
}

RubricNumber ParseRubricNumber(std::string_view text) {
  RubricNumber parts{};
  size_t part = 0;
  for (const char c : text) {
    if (IsDigit(c)) {
      parts[part] = parts[part] * 10 + (c - '0');
    } else if (c != '.' || ++part == parts.size()) {
      break;
    }
  }
  return parts;
}

}  // namespace vrk
