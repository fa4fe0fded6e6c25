// Words, numbers and rubrics as conditions and index keys spell them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vrk {

/// The form under which indexes hold a word: up to the first blank or control character, with the
/// Latin, Russian and Belarusian letters in lower case.
std::string LowerFirstWord(std::string_view text);

/// These take the next token off `rest` and answer it; it is empty when none is left.
/// A token ends at a blank or one of , ; : - ( ) ! ? ' " but not at a full stop.
std::string_view NextTokenNoDot(std::string_view& rest);

/// As NextTokenNoDot, but a hyphen stays inside a token.
std::string_view NextTokenNoDash(std::string_view& rest);

/// A token ends at "+" only.
std::string_view NextTokenPlus(std::string_view& rest);

/// The number that the text begins with, after any blanks; 0 when there is none. A number that
/// does not fit gives the nearest one that does.
int32_t AsciiToInt(std::string_view text);

/// The parts of a dotted rubric number, absent ones 0. Its bytes are the key of a rubric index.
using RubricNumber = std::array<uint16_t, 5>;

RubricNumber ParseRubricNumber(std::string_view text);

}  // namespace vrk
