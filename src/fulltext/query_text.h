// The signs of the full-text library's query language.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk {

inline constexpr int32_t kMaxWindow = 999;

/// The word that stands for every word.
inline constexpr std::string_view kAnyWord = "*";

constexpr bool HasWildcard(std::string_view word) { return Contains(word, '*'); }

/// What stands before a word that has these VrkWordFlag bits.
inline std::string FlagPrefix(uint16_t flags) {
  return Concat(flags & VRK_WORD_LOOSE ? "~" : "", flags & VRK_WORD_EXACT ? "#" : "");
}

enum class WordOrder { kAny, kAsGiven };

/// What ends a query whose words may have `window` other words among them.
inline std::string WindowSuffix(int32_t window, WordOrder order) {
  return Concat("$", std::to_string(window), order == WordOrder::kAsGiven ? "+" : "");
}

inline void LimitWindow(VrkTextBlock& block) {
  if (block.window > kMaxWindow) block.window = kMaxWindow;
}

}  // namespace vrk
