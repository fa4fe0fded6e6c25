// Translation of UTF-8 texts for the language tests, which write their cases readably.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "companions/language/language.h"
#include "platform/cp1251.h"

namespace vrk::language {

/// The texts, each translated from `from` into the other language, in UTF-8 as they came.
inline std::vector<std::string> Translated(const std::vector<std::string>& utf8, Language from) {
  std::vector<std::string> texts;
  for (const std::string& text : utf8) texts.push_back(FromUtf8(text));
  const std::vector<std::string_view> segments(texts.begin(), texts.end());
  std::vector<std::string> translations = TranslateSegments(segments, from).value();
  for (std::string& text : translations) text = ToUtf8(text);
  return translations;
}

}  // namespace vrk::language
