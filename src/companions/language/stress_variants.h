// Belarusian words in the spelling that the speller holds, where the translator assumes another
// stress.
#pragma once

#include <string>
#include <string_view>

namespace vrk::language {

/// The Belarusian text, code page 1251, with each word that the speller lacks replaced by a
/// variant of it that differs in a stressed vowel of its tail and that the speller knows, where
/// the analyser takes the variant for no other word.
std::string WithSpellersVariants(std::string_view text);

/// A Belarusian word, code page 1251, in the spelling that the analyser knows: the word itself,
/// or a variant of it by the same rows where the analyser lacks the word. "падаткавы" is read as
/// "падатковы".
std::string InAnalysersSpelling(std::string_view word);

}  // namespace vrk::language
