// Finding the words in a line that may also hold signs, numbers and HTML.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vrk {

/// Whether `c` is a letter of Russian or Belarusian.
bool IsRusBelLetter(char c);

/// Takes the next token off a line: up to and including a blank or "&nbsp;", or up to a tag.
std::string_view NextLineToken(std::string_view& line);

/// Whether a text is fit for the dictionary: letters, perhaps with ' - and . among them, but not
/// a pair of initials such as "т.е".
bool CheckToken(std::string_view word);

/// The word in a piece of a token.
struct WordCore {
  std::string_view head;  ///< what precedes it
  std::string word;  ///< as the dictionary spells it: with і for a Latin i, and у for a first ў
  std::string_view tail;  ///< what follows it
};

/// All from the first letter to the last when the piece passes CheckToken, else the first run of
/// letters. Nothing when that is less than two characters.
std::optional<WordCore> ExtractWordCore(std::string_view piece);

/// The text with у for the ў that it may begin with.
std::string WithFullU(std::string_view text);

}  // namespace vrk
