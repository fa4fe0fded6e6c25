// Words that no dictionary holds whole, made of words that one holds: "биоресурсы" of "био" and
// "ресурсы", "открытость" of "открытый".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "companions/language/language.h"

namespace vrk::language {

/// The other language's word for a word that the derived one is made of, or nothing: the rest of a
/// compound in the form of that rest, or the dictionary form of a relative.
using PartTranslation = std::function<std::optional<std::string>(const std::string& part)>;

/// The compound `plain`, in lower case, carried into the other language part by part: its first
/// part by the table of first parts, the rest by `translate`. Of several first parts that fit, the
/// longest leads, and a whole that the other language's speller knows leads over one that it
/// lacks. Nothing when no first part fits or no rest is translated.
std::optional<std::string> CompoundTranslation(const std::string& plain, Language from,
                                               const PartTranslation& translate);

/// The dictionary form of the other language for `headword`, made from the translation of a
/// relative as the table of families makes the one from the other: "открытость" is "адкрытасць",
/// since "открытый" is "адкрыты". Nothing when no relative is translated. The caller checks that
/// the speller knows the word.
std::optional<std::string> FamilyTranslation(const std::string& headword, Language from,
                                             const PartTranslation& translate);

}  // namespace vrk::language
