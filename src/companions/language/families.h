// Words of one family in the two languages: a noun made of an adjective.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "companions/language/language.h"

namespace vrk::language {

/// The other language's dictionary form for a relative of a word, or nothing.
using RelativeTranslation = std::function<std::optional<std::string>(const std::string& relative)>;

/// The dictionary form of the other language for `headword`, made from the translation of a
/// relative as the table of families makes the one from the other: "открытость" is "адкрытасць",
/// since "открытый" is "адкрыты". Nothing when no relative is translated. The caller checks that
/// the speller knows the word.
std::optional<std::string> FamilyTranslation(const std::string& headword, Language from,
                                             const RelativeTranslation& translate);

}  // namespace vrk::language
