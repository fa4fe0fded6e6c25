// The homonym of a Belarusian noun that legislation means.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "companions/language/transducer.h"

namespace vrk::language {

/// A Belarusian noun's class, as "склад¹<n><m><nn>", with the mark of the homonym that
/// legislation means where the dictionary holds several under one spelling: "склад²", the make-up
/// of a body, whose genitive is "складу", not "склад¹", a store, "склада". Another class stays.
std::string WithMeantHomonym(std::string noun_class);

/// `readings` of a Belarusian word, lower case in code page 1251, with the genitive singular of the
/// meant homonym where the word is that genitive in "-у" and the analyser knows it only as another
/// case: "стану" is the genitive of "стан²", which the analyser lacks, as well as the dative.
std::vector<Reading> WithMeantGenitive(std::string_view word, std::vector<Reading> readings);

}  // namespace vrk::language
