// Latin letters that the dictionaries write inside Cyrillic words, where they look the same.
#pragma once

#include <string>

#include "companions/language/language.h"

namespace vrk::language {

/// The text with every Latin letter of a word that is otherwise Cyrillic written as the Cyrillic
/// letter of `language` that looks like it: "aсобным" with a Latin "a" is "асобным", and
/// "дзейнасцi" is "дзейнасці". No search and no speller finds such a word as it was. A word of
/// Latin letters alone, "ISO", keeps them, and so does one with a Latin letter that looks like none
/// of the language, which is no slip of the pen. Code page 1251.
std::string WithCyrillicLookAlikes(std::string text, Language language);

}  // namespace vrk::language
