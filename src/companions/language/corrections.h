// Corrections to the translator's work, made between its stages.
#pragma once

#include <string>
#include <string_view>

#include "companions/language/language.h"

namespace vrk::language {

/// `stream` is the UTF-8 output of the analyser, in which a word reads "^word/reading/reading$".
/// Drops the idle readings and puts the likelier ones first, since the first one wins where the
/// grammar cannot decide.
std::string Ranked(std::string_view stream, Language from);

/// `stream` is the UTF-8 output of the bilingual stage, in which a word reads
/// "^source<tags>/translation<tags>$". Puts in the glossary's nouns, without which "Совет
/// Министров" becomes a piece of advice, and rewrites the tags over which the later stages stumble.
std::string Corrected(std::string_view stream, Language from);

}  // namespace vrk::language
