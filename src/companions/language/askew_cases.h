// Nouns whose paradigm in the Belarusian dictionaries names the cases of the singular askew.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "companions/language/transducer.h"

namespace vrk::language {

/// `readings` of a Belarusian word with the true case of each singular of a noun of the list of
/// askew singulars: the analyser reads "статусам" as a genitive, "статусе" as an instrumental and
/// "статусу" as a locative, where they are the instrumental, the locative and the genitive.
std::vector<Reading> WithTrueCases(std::vector<Reading> readings);

/// The stream that goes into the Belarusian generator, whose "^статус<n><m><nn><sg><loc>$" would
/// be written "статусу", with each singular of such a noun under the tag of the case that the
/// generator writes its form for: "<sg><ins>", written "статусе".
std::string WithCasesThatTheGeneratorNames(std::string_view stream);

}  // namespace vrk::language
