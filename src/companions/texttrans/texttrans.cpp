// The translator of plain text.
#include <cstdint>

#include "companions/language/language.h"
#include "platform/module.h"

namespace {

using vrk::language::Language;

/// The translation lasts until the next one is made. Null on a failure.
const char* Translate(const char* text, Language from) try {
  static std::string translation;
  if (text == nullptr) return nullptr;
  const std::string_view whole[] = {text};
  auto translated = vrk::language::TranslateSegments(whole, from);
  if (!translated) return nullptr;
  translation = std::move(translated->front());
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
