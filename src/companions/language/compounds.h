// Words made of a first part and a word of their own: "биоресурсы" is "био" and "ресурсы".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "companions/language/language.h"

namespace vrk::language {

/// The word of the other language for the rest of a compound, in the form of that rest.
using RestTranslation = std::function<std::optional<std::string>(const std::string& rest)>;

/// The compound `plain`, in lower case, carried into the other language part by part: its first
/// part by the table of first parts, the rest by `translate`. Of several first parts that fit, the
/// longest leads, and a whole that the other language's speller knows leads over one that it
/// lacks. Nothing when no first part fits or no rest is translated.
std::optional<std::string> CompoundTranslation(const std::string& plain, Language from,
                                               const RestTranslation& translate);

}  // namespace vrk::language
