// A demonstrative that stands for a whole matter, not for the noun after it.
#pragma once

#include <string>
#include <string_view>

namespace vrk::language {

/// The Belarusian text, code page 1251, with the neuter singular of a demonstrative that the
/// stages put in the plural locative after a preposition, because a plural noun in another case
/// follows it: "об этом органы" means "about this, the bodies", and "аб гэтых органы" is "аб
/// гэтым органы". A demonstrative before a noun in the locative is that noun's own and stays.
/// The neuter demonstrative before a verb stands for a whole matter too, and is "гэта": "калі
/// гэта ўваходзіць".
std::string WithLoneDemonstratives(std::string_view text);

}  // namespace vrk::language
