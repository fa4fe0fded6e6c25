// The Belarusian "ў" that begins a word after a vowel.
#pragma once

#include <string>
#include <string_view>

namespace vrk::language {

/// The Belarusian text, code page 1251, with "ў" for the "у" that begins a word after a word that
/// ends in a vowel and one blank: "ажыццяўляецца ў форме", "ва ўласнасць". After a sign, or where
/// the speller knows the word only with "у", the "у" stays.
std::string WithShortU(std::string_view text);

}  // namespace vrk::language
