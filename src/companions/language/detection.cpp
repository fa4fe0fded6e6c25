// Telling Russian from Belarusian.
#include "companions/language/language.h"
#include "companions/language/spelling.h"

namespace vrk::language {
namespace {

/// The language that a word can belong to when the other is ruled out, by its letters or else by
/// the dictionaries.
std::optional<Language> OnlyLanguageOf(std::string_view word) {
  const std::string plain = PlainSpelling(word);
  bool russian = FitsAlphabet(plain, Language::kRussian);
  bool belarusian = FitsAlphabet(plain, Language::kBelarusian);
  if (russian && belarusian) {
    russian = !DictionaryForms(plain, Language::kRussian).empty();
    belarusian = !DictionaryForms(plain, Language::kBelarusian).empty();
  }
  if (russian == belarusian) return std::nullopt;
  return russian ? Language::kRussian : Language::kBelarusian;
}

struct Evidence {
  size_t russian = 0;
  size_t belarusian = 0;
};

/// Counts the words that only one language has, until it has `enough` of them.
Evidence Weigh(std::string_view text, size_t enough) {
  Evidence evidence;
  for (const std::string_view word : WordsOf(text)) {
    const std::optional<Language> language = OnlyLanguageOf(word);
    if (language) ++(language == Language::kRussian ? evidence.russian : evidence.belarusian);
    if (evidence.russian + evidence.belarusian == enough) break;
  }
  return evidence;
}

}  // namespace

std::optional<Language> CertainLanguage(std::string_view text) {
  const auto [russian, belarusian] = Weigh(text, text.size());
  if ((russian > 0) == (belarusian > 0)) return std::nullopt;
  return russian > 0 ? Language::kRussian : Language::kBelarusian;
}

Language LikelyLanguage(std::string_view text) {
  constexpr size_t kSampleWords = 2000;
  const auto [russian, belarusian] = Weigh(text, kSampleWords);
  return belarusian > russian ? Language::kBelarusian : Language::kRussian;
}

}  // namespace vrk::language
