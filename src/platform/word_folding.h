// Turns a text into the words that an index holds, with a blank in place of every other sign.
#pragma once

#include <string>
#include <string_view>

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {

/// Each character as `letter_at(place)` reads it, 0 standing for a sign and for a place past the
/// end. A joiner between two letters stays, so that a joined word is one; the typographic
/// apostrophe of printed Belarusian counts as the plain one that a keyboard gives.
template <typename LetterAt>
std::string FoldWords(std::string_view text, const LetterAt& letter_at, std::string_view joiners) {
  std::string folded(text.size(), ' ');
  for (size_t i = 0; i < text.size(); ++i) {
    if (const char letter = letter_at(i)) {
      folded[i] = letter;
    } else if (i > 0 && letter_at(i - 1) && letter_at(i + 1)) {
      const char sign = text[i] == U'’'_cp ? '\'' : text[i];
      if (Contains(joiners, sign)) folded[i] = sign;
    }
  }
  return folded;
}

}  // namespace vrk
