// The language detector of queries.
#include <cstdint>

#include "companions/language/language.h"
#include "platform/module.h"

namespace {
constexpr int32_t kNotRecognised = -1;
}

VRK_COMPANION_API int32_t Init(const char* /*folder*/) { return 0; }

/// 0 for Russian and 1 for Belarusian. The engine then searches in that language alone, where a
/// wrong guess would lose every hit, so any doubt gives -1.
VRK_COMPANION_API int32_t _DetectLanguage(const char* text) try {
  const auto language = vrk::language::CertainLanguage(text ? text : "");
  return language ? static_cast<int32_t>(*language) : kNotRecognised;
} catch (...) {
  return kNotRecognised;
}
