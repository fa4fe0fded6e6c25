// The fixed rules that rewrite the words and phrases of a text condition.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vrk {

/// The rule sets that give a text. The numbers are those of the rule sets; 4 is `RewriteWindow`
/// and 6 is `IsSameWordForm`, since they answer a number and a yes or no.
enum class RewriteMode {
  kShortForm = 1,   ///< expands an abbreviation, and gives some Belarusian words in Russian
  kBelarusian = 2,  ///< the Belarusian form of a word or phrase that the translator gets wrong
  kPhrase = 3,      ///< a phrase as the acts themselves word it
  kStandard = 5,    ///< the prefix of a standard, in upper case
};

/// What the rules of `mode` make of `input`; nothing when none of them applies. `text` is the whole
/// condition, or empty. In it and in a phrase every word is followed by a blank.
std::optional<std::string> RewriteQueryText(std::string_view text, std::string_view input,
                                            RewriteMode mode, std::string_view field = {});

/// The window that the condition `text`, prepared as `input`, needs in place of a window of 0;
/// nothing when no rule asks for one.
std::optional<int32_t> RewriteWindow(std::string_view text, std::string_view input,
                                     std::string_view field = {});

/// Whether `input` is the word `word` but for its ending: the same word in any letter case, or,
/// for a word long enough to tell, one that begins with the stem of `input`.
bool IsSameWordForm(std::string_view word, std::string_view input);

/// The word with "*" for its last two letters. Numbers and words of up to three letters stay.
std::string CutWordEnding(std::string_view word);

}  // namespace vrk
