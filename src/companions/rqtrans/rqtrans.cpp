// The query translator: gives a word of a query the Russian and the Belarusian word to search for.
//
// An index finds a word through all of its dictionary forms, and the engine searches once with the
// Russian words of a query and once with the Belarusian ones. So in each language that the word may
// belong to, the answer must find whatever the word itself would; only in the other is it
// translated.
#include <algorithm>
#include <cstdint>

#include "companions/language/language.h"
#include "platform/cp1251.h"
#include "platform/module.h"
#include "platform/text.h"

namespace {

using namespace vrk;
using namespace vrk::language;

/// The likeliest dictionary form that leads to all the others: "плата" for "платы", which is also a
/// form of "плат". A true homonym such as "стали" has none, and stays as it is.
std::string SearchForm(std::string_view word, Language language) {
  const std::vector<std::string> forms = DictionaryForms(word, language);
  for (const std::string& form : forms) {
    const std::vector<std::string> reached = DictionaryForms(form, language);
    const auto is_reached = [&](const std::string& other) {
      return std::ranges::count(reached, other) > 0;
    };
    if (std::ranges::all_of(forms, is_reached)) return form;
  }
  return ToLower(word);
}

bool IsKnown(std::string_view word, Language language) {
  return !DictionaryForms(word, language).empty();
}

/// A Russian term of legislation is not taken for a Belarusian word that is spelt like it, nor an
/// everyday Russian word for a rare one: "язык" is to find "мова", and "налог" "падатак". Nor is a
/// Belarusian term taken for a rare Russian word: "шкода" is to find "вред", not mischief, where
/// "справа", which Russian uses every day, stays itself.
bool MayBelongTo(std::string_view word, Language language) {
  const Language other = Other(language);
  if (IsLegalTerm(word, other) && !IsLegalTerm(word, language)) {
    const bool everyday = IsCommonWord(word, language);
    if (language == Language::kBelarusian || !everyday) return false;
  }
  if (language == Language::kBelarusian && IsCommonWord(word, other)) {
    return IsCommonWord(word, language);
  }
  return IsKnown(word, language);
}

/// In a query whose words are Belarusian, a word that Belarusian knows is read as Belarusian: "бок"
/// is to find "сторона" rather than itself.
bool ReadAsBelarusian(std::string_view word, Language language, Language query) {
  return query == Language::kBelarusian && language == Language::kRussian &&
         IsKnown(word, Language::kBelarusian) && TranslateWord(word, Language::kBelarusian);
}

std::string WordFor(std::string_view word, Language language, Language query) {
  if (MayBelongTo(word, language) && !ReadAsBelarusian(word, language, query)) {
    return SearchForm(word, language);
  }
  if (const auto translation = TranslateWord(word, Other(language))) return *translation;
  return SearchForm(word, IsKnown(word, language) ? language : Other(language));
}

void CreateQuery(const char* word, char* buffer, int32_t size, Language query) try {
  if (word == nullptr || buffer == nullptr || size <= 0) return;
  *buffer = '\0';
  if (DictionaryForms(word).empty()) return;
  const std::string answer = Concat(WordFor(word, Language::kRussian, query), "_\r\n ",
                                    WordFor(word, Language::kBelarusian, query), "_");
  if (std::ssize(answer) < size) SetFieldText({buffer, answer.size() + 1}, answer);
} catch (...) {
  // The text stays empty.
}

}  // namespace

VRK_COMPANION_API int32_t Init(const char* /*folder*/) { return 0; }

/// Writes the Russian word, "_", CR LF, a blank, the Belarusian word and "_". Writes an empty text
/// when neither language knows the word or the answer does not fit.
VRK_COMPANION_API void _RQCreate(const char* word, char* buffer, int32_t size) {
  CreateQuery(word, buffer, size, Language::kRussian);
}

/// The same for a word of a query whose words are Belarusian.
VRK_COMPANION_API void _RQCreateBel(const char* word, char* buffer, int32_t size) {
  CreateQuery(word, buffer, size, Language::kBelarusian);
}
