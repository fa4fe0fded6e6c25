/*
 * Brings words to the spellings under which dictionaries are searched, and finds and replaces
 * words in a text. Apart from the UTF-8 that comes from a dictionary, texts are in code page 1251,
 * so one byte is one letter and an index or a view's address gives a letter's place. Plain
 * spelling folds ё into е, and the dictionary spellings unfold it again into candidates.
 */
#include "companions/language/spelling.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

bool IsCyrillic(char c) { return IsLetter(c) && static_cast<unsigned char>(c) >= 0x80; }

bool IsApostrophe(char c) { return c == '\'' || c == U'’'_cp; }

}  // namespace

// A character that the code page lacks is dropped, and the rest of the word closes up around it.
std::string FromDictionary(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    if (const auto c = cp1251::Encode(cp1251::TakeCodePoint(utf8))) text += *c;
  }
  return text;
}

// The alphabets hold small letters only, so a word with a capital fails unless the caller lowers
// it first.
bool FitsAlphabet(std::string_view word, Language language) {
  const std::string_view alphabet = language == Language::kRussian
                                        ? "абвгдеёжзийклмнопрстуфхцчшщъыьэюя-"_cp
                                        : "абвгдеёжзійклмнопрстуўфхцчшыьэюя-'"_cp;
  return std::ranges::any_of(word, IsCyrillic) && word.find_first_not_of(alphabet) == word.npos;
}

std::string WithBelarusianLetters(std::string_view word) {
  // A word without Cyrillic keeps its Latin letters; only the lone "i" is still converted.
  if (word != "i" && std::ranges::none_of(word, IsCyrillic)) return std::string(word);
  std::string result = WithCyrillicI(word);
  std::ranges::replace_if(result, IsApostrophe, '\'');
  return result;
}

std::string PlainSpelling(std::string_view word) {
  std::string plain = WithBelarusianLetters(ToLower(word));
  std::ranges::replace(plain, U'ё'_cp, U'е'_cp);
  return plain;
}

// For Belarusian, "усе" gives "усе", "усё", "ўсе" and "ўсё".
std::vector<std::string> DictionarySpellings(std::string_view plain, Language language) {
  std::vector<std::string> spellings{std::string(plain)};
  // ё is always stressed, so a word has it once.
  for (size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] == U'е'_cp) spellings.emplace_back(plain)[i] = U'ё'_cp;
  }
  // After a vowel, Belarusian writes ў for the у that begins a word.
  if (language == Language::kBelarusian && plain.find_first_of("уў"_cp) == 0) {
    const char other = plain.front() == U'у'_cp ? U'ў'_cp : U'у'_cp;
    // The count is taken beforehand because the loop appends to the list that it walks.
    for (size_t i = 0, count = spellings.size(); i < count; ++i) {
      spellings.push_back(other + spellings[i].substr(1));
    }
  }
  return spellings;
}

std::string HeadwordSpelling(std::string_view headword, Language language) {
  if (language == Language::kRussian) return PlainSpelling(headword);
  std::string result = WithBelarusianLetters(ToLower(headword));
  if (result.starts_with(U'ў'_cp)) result.front() = U'у'_cp;
  return result;
}

bool IsVowel(char letter) { return Contains("аеёиіоуыэюяАЕЁИІОУЫЭЮЯ"_cp, letter); }

std::vector<std::string_view> WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  auto end = text.begin();
  for (auto begin = end; (begin = std::find_if(end, text.end(), IsLetter)) != text.end();) {
    end = std::find_if_not(begin, text.end(), IsLetter);
    // An apostrophe joins a word only between letters; a closing quote stays outside.
    while (text.end() - end > 1 && IsApostrophe(end[0]) && IsLetter(end[1])) {
      end = std::find_if_not(end + 1, text.end(), IsLetter);
    }
    words.emplace_back(begin, end);
  }
  return words;
}

// Both must be views of one text; the address check comes first, so the byte read lies before
// `later`.
bool OneBlankApart(std::string_view earlier, std::string_view later) {
  return later.data() == earlier.data() + earlier.size() + 1 &&
         earlier.data()[earlier.size()] == ' ';
}

// `instead` sees the original words, never earlier replacements.
std::string WithWordsInstead(std::string_view text, const WordInstead& instead) {
  const std::vector<std::string_view> words = WordsOf(text);
  std::string result;
  size_t copied = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::optional<std::string> written = instead(words, i);
    if (!written) continue;
    const size_t begin = words[i].data() - text.data();
    result += Concat(text.substr(copied, begin - copied), *written);
    copied = begin + words[i].size();
  }
  return Concat(result, text.substr(copied));
}

}  // namespace vrk::language
