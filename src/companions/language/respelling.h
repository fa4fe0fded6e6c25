// Words that the translator's dictionaries lack, carried into the other language by rule.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "companions/language/language.h"

namespace vrk::language {

/// Where a translation of a dictionary form may come from.
enum class Sources {
  kGlossary,  ///< only the glossary
  kAny,       ///< the glossary, else the bilingual dictionary, else the one word that sounds alike
};

/// The word with capitals where `model` has them: all of it where `model` is all capitals.
std::string CasedLike(std::string_view model, std::string word);

/// The word of the other language that renders `word` in the same form: a form of a translation of
/// its dictionary form, taken from `sources`. A candidate
/// counts only when the other language's speller knows it as a form of that word, of the same part
/// of speech, with the endings that the two languages give that form. Code page 1251, in the
/// letter case of `word`. Nothing when no candidate passes.
std::optional<std::string> Respelling(std::string_view word, Language from, Sources sources);

}  // namespace vrk::language
