// The translator of HTML pages in code page 1251.
#include <algorithm>
#include <cstdint>

#include "companions/htmltrans/markup.h"
#include "companions/language/language.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace vrk::htmltrans {
namespace {

using language::Language;

constexpr int32_t kDone = 0;
constexpr int32_t kFailed = 1;

/// The translator's programs end when the engine lets go of this library.
const struct EndOfTranslation {
  ~EndOfTranslation() { vrk::language::EndTranslation(); }
} kEndOfTranslation;

Language SourceLanguage(int32_t direction, const std::vector<std::string_view>& runs) {
  const auto given = static_cast<Language>(direction);
  if (given == Language::kRussian || given == Language::kBelarusian) return given;
  std::string text;
  for (const std::string_view run : runs) text.append(run) += ' ';
  return language::LikelyLanguage(text);
}

std::optional<std::string> TranslatePage(std::string_view page, int32_t direction) {
  std::vector<std::string_view> runs = TextRuns(page);
  std::erase_if(runs, [](std::string_view run) { return std::ranges::none_of(run, IsLetter); });
  const auto translations = language::TranslateSegments(runs, SourceLanguage(direction, runs));
  if (!translations) return std::nullopt;
  std::string translated;
  const char* done = page.begin();
  for (size_t i = 0; i < runs.size(); ++i) {
    translated.append(done, runs[i].begin()).append((*translations)[i]);
    done = runs[i].end();
  }
  return translated.append(done, page.end());
}

}  // namespace

/// Writes "a_trans.htm" beside "a.htm", or leaves it alone and answers kFailed. Direction 0 is from
/// Russian, 1 from Belarusian, and any other from the language that the page seems to be in.
VRK_COMPANION_API int32_t _HTMLTrans(void* /*window*/, const char* /*folder*/, char* path,
                                     int32_t direction) try {
  const std::optional<std::string> page = ReadWholeFile(path, kWholeTextLimit);
  const auto translated = page ? TranslatePage(*page, direction) : std::nullopt;
  return translated && ReplaceWholeFile(WithExtension(path, "_trans.htm"), *translated) ? kDone
                                                                                        : kFailed;
} catch (...) {
  return kFailed;
}

}  // namespace vrk::htmltrans
