// The fixed rules that rewrite the words and phrases of a text condition.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vrk {

enum class RewriteMode {
  kShortForm = 1,   ///< expands an abbreviation, and gives some Belarusian words in Russian
  kBelarusian = 2,  ///< the Belarusian form of a word or phrase that the translator gets wrong
  kPhrase = 3,      ///< a phrase as the acts themselves word it
  kWindow = 4,      ///< the window, in decimal, that a phrase needs in place of 0
  kStandard = 5,    ///< the prefix of a standard, in upper case
  kSameWord = 6,    ///< "true" when `input` is the word `text` but for its ending
};

/// What the rules of `mode` make of `input`; nothing when none of them applies. `text` is the whole
/// condition, or empty. In it and in a phrase every word is followed by a blank.
std::optional<std::string> RewriteQueryText(std::string_view text, std::string_view input,
                                            RewriteMode mode, std::string_view field = {});

/// The word with "*" for its last two letters. Numbers and words of up to three letters stay.
std::string CutWordEnding(std::string_view word);

}  // namespace vrk
