// The translator of plain text.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "companions/language/language.h"
#include "platform/module.h"

namespace {

using vrk::language::Language;

/// A line of plain text, and the line end that follows it: "\r\n", "\n", "\r" or none.
struct Line {
  std::string_view text, end;
};

std::vector<Line> LinesOf(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const size_t length =
        text.substr(end).starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size() - end);
    lines.push_back({text.substr(0, end), text.substr(end, length)});
    text.remove_prefix(end + length);
  }
  return lines;
}

/// Each line is a segment of its own, so that a line reads as it does alone: a sentence after a
/// line break is the start of a sentence, which the translator would not see in a line break.
std::optional<std::string> TranslateLines(std::string_view text, Language from) {
  const std::vector<Line> lines = LinesOf(text);
  std::vector<std::string_view> segments;
  for (const Line& line : lines) segments.push_back(line.text);
  const auto translated = vrk::language::TranslateSegments(segments, from);
  if (!translated) return std::nullopt;
  std::string whole;
  for (size_t i = 0; i < lines.size(); ++i) whole.append((*translated)[i]).append(lines[i].end);
  return whole;
}

/// The translator's programs end when the engine lets go of this library.
const struct EndOfTranslation {
  ~EndOfTranslation() { vrk::language::EndTranslation(); }
} kEndOfTranslation;

/// The translation lasts until the next one is made. Null on a failure.
const char* Translate(const char* text, Language from) try {
  static std::string translation;
  if (text == nullptr) return nullptr;
  auto translated = TranslateLines(text, from);
  if (!translated) return nullptr;
  translation = *std::move(translated);
  return translation.c_str();
} catch (...) {
  return nullptr;
}

}  // namespace

VRK_COMPANION_API int32_t Init(const char* /*folder*/) { return 0; }

/// Stores the direction in which the text is to be translated, 0 from Russian and 1 from
/// Belarusian, and answers the text as it is. Null on a failure.
VRK_COMPANION_API const char* _TranslateText(const char* text, int32_t* direction) try {
  if (text == nullptr || direction == nullptr) return nullptr;
  *direction = static_cast<int32_t>(vrk::language::LikelyLanguage(text));
  return text;
} catch (...) {
  return nullptr;
}

VRK_COMPANION_API const char* _TranslateTextR(const char* text) {
  return Translate(text, Language::kRussian);
}

VRK_COMPANION_API const char* _TranslateTextB(const char* text) {
  return Translate(text, Language::kBelarusian);
}
