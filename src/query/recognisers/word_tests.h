// The tests on words and phrases that the recognisers share.
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {

using Phrases = std::span<const std::string_view>;

inline bool ContainsAny(std::string_view text, Phrases phrases) {
  return std::ranges::any_of(phrases, [&](std::string_view part) { return Contains(text, part); });
}

inline bool EqualsAny(std::string_view text, Phrases phrases) {
  return std::ranges::find(phrases, text) != phrases.end();
}

/// Whether the text is not empty and has no other characters than those of `alphabet`.
inline bool ConsistsOf(std::string_view text, std::string_view alphabet) {
  return !text.empty() && text.find_first_not_of(alphabet) == std::string_view::npos;
}

inline bool IsDigitStr(std::string_view word) { return ConsistsOf(word, "0123456789"); }

/// Knows the numerals up to L, in any letter case.
inline bool IsRomanStr(std::string_view word) { return ConsistsOf(ToLower(word), "xliv"); }

}  // namespace vrk
