// The Belarusian short words whose form follows the sound of their neighbour.
#pragma once

#include <string>
#include <string_view>

namespace vrk::language {

/// The Belarusian text, code page 1251, with "з" for the "са" before a word that begins with a
/// hissing or whistling consonant and a vowel, "з заяўнікам", and "жа" for the "ж" after a word
/// that ends in a consonant, "той жа". Every other word stays as it came.
std::string WithEuphony(std::string_view text);

/// The Russian text, code page 1251, with "с" for the "со" before a word that opens with no cluster
/// that calls for it: "с кремацией", "с предложением", but "со стороны", "со дня", "со всеми"; and
/// with "об" for the "о" before a vowel, "об этом".
std::string WithRussianEuphony(std::string_view text);

}  // namespace vrk::language
