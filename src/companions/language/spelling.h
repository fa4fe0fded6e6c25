// The letters of the two languages, and the spellings in which one word may come.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/language.h"

namespace vrk::language {

/// UTF-8 from Apertium's dictionaries, without the homograph marks and stress accents that it has.
std::string FromDictionary(std::string_view utf8);

/// Whether a word is Cyrillic and has no letter that the language lacks. It must be in lower case.
bool FitsAlphabet(std::string_view word, Language language);

/// The word with a plain apostrophe, and with і for the Latin i that often stands in for it.
std::string WithBelarusianLetters(std::string_view word);

/// The one spelling under which a word is looked up: in lower case, with Belarusian letters, and
/// with е for ё, which Russian texts seldom write and indexes never hold.
std::string PlainSpelling(std::string_view word);

/// The spellings under which a dictionary may hold a plain one.
std::vector<std::string> DictionarySpellings(std::string_view plain, Language language);

/// A headword as we hand it out: in lower case, Russian without ё, Belarusian never beginning in ў.
std::string HeadwordSpelling(std::string_view headword, Language language);

/// Whether a letter of either language, in either case, is a vowel.
bool IsVowel(char letter);

/// The words of a text: its runs of letters, with the apostrophes inside them.
std::vector<std::string_view> WordsOf(std::string_view text);

/// Whether the word `later` of a text follows `earlier` over one blank and nothing else.
bool OneBlankApart(std::string_view earlier, std::string_view later);

/// What stands in place of the word `words[at]` of a text, if anything.
using WordInstead =
    std::function<std::optional<std::string>(std::span<const std::string_view> words, size_t at)>;

/// The text with each of its words that `instead` answers for written as it answers, and all else
/// as it stands.
std::string WithWordsInstead(std::string_view text, const WordInstead& instead);

}  // namespace vrk::language
