// Tells the number of a statistical form, such as 1-т, from the number of an act.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vrk {

enum class NumberShape {
  kPlain,       ///< nothing speaks against an act number or a form number
  kPunctuated,  ///< it has a "/", "-" or "."
  kComposite,   ///< several numbers, a Roman numeral, or a number too large for a form
  kOfLaw,       ///< digits and the word "з"
};

NumberShape ParseFormNum(std::string_view text);

/// The form number that the text spells without its hyphen: "1-т" for "форма 1 т" and for "1т".
std::optional<std::string> ParseFormNumEx(std::string_view text);

/// The text as the forms recogniser should see it: in upper case, and without the second word of
/// "форма регистрации".
std::string AsFormName(std::string_view text);

/// "форма " and the number.
std::string WithFormWord(std::string_view number);

}  // namespace vrk
