#include "companions/language/short_u.h"

#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

constexpr char kU = U'у'_cp;
constexpr char kShortU = U'ў'_cp;

}  // namespace

std::string WithShortU(std::string_view text) {
  std::string result(text);
  const std::vector<std::string_view> words = WordsOf(text);
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    const std::string_view before = words[i - 1];
    // The word before may itself have become "ў": "ў устаноўлены".
    const size_t end = before.data() + before.size() - text.data();
    const bool after_vowel =
        word.data() == text.data() + end + 1 && text[end] == ' ' && IsVowel(result[end - 1]);
    if (!after_vowel || word.front() != kU) continue;
    std::string shortened(word);
    shortened.front() = kShortU;
    // The preposition always; another word unless the speller knows it only with "у", or it is
    // no Belarusian word: a Russian one that stays as it was, whatever its letters.
    Lexicon& speller = Lexicon::Of(Language::kBelarusian);
    if (word.size() > 1 && !speller.Spells(shortened) &&
        (speller.Spells(word) || !FitsAlphabet(ToLower(word), Language::kBelarusian) ||
         Lexicon::Of(Language::kRussian).Spells(word))) {
      continue;
    }
    result[word.data() - text.data()] = kShortU;
  }
  return result;
}

}  // namespace vrk::language
