// Phrases that the other language says otherwise than word by word.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "companions/language/language.h"

namespace vrk::language {

struct PhraseMatch {
  std::string reading;  ///< in the other language, in the letter case of the phrase
  size_t words;         ///< that the phrase takes
};

/// The other language's reading of the glossary's phrase of `from` that begins with
/// `words[first]`: "мае права" reads "вправе" before an infinitive and "имеет право" elsewhere,
/// and "в течение" reads "на працягу". The words are those of one text in their order; the words
/// of a phrase stand apart by single blanks. Code page 1251.
std::optional<PhraseMatch> PhraseAt(std::span<const std::string_view> words, size_t first,
                                    Language from);

/// Whether a Belarusian word is an infinitive. Where the analyser does not know it, the ending
/// tells, unless the speller takes it for a noun in "-сць": "уласнасці" is none.
bool IsBelarusianInfinitive(std::string_view word);

/// Whether a Russian word in lower case ends as an infinitive does: "рассмотреть", "обратиться",
/// "беречь".
bool EndsAsARussianInfinitive(std::string_view lower);

}  // namespace vrk::language
