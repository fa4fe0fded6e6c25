// The tense of a Belarusian reflexive verb whose present and infinitive are written alike.
#pragma once

#include <string>

#include "companions/language/agreement.h"

namespace vrk::language {

/// `rendering`, the Russian reflexive infinitive held back for the Belarusian verb `words[at]`, in
/// the third person singular of the present where that verb is one: Belarusian writes both
/// "уводзіцца", so "Закон уводзіцца" is "Закон вводится", and only after a verb, a predicative or
/// a word of the list before infinitives it stays one, "можа ўводзіцца" "может вводиться". Any
/// other rendering, and a form that the Russian speller lacks, stays as it came.
std::string InTheTenseOfItsPlace(const TextWords& words, size_t at, const std::string& rendering);

}  // namespace vrk::language
