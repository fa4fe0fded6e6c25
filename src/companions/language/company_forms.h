// The dictionary forms by which a glossary's row knows the words of its company.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "companions/language/language.h"

namespace vrk::language {

/// The dictionary forms of a word, and of a Belarusian verb that the speller names by its first
/// person its infinitive too, in the word's own voice, which the glossary's companies name it by:
/// "прыступае" is of "прыступаць", and "прымаецца" of "прымацца".
std::vector<std::string> CompanyForms(std::string_view word, Language language);

}  // namespace vrk::language
