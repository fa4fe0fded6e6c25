// One segment of a text as the stages of a translator read it, and what it holds back from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/held_words.h"
#include "companions/language/known_words.h"

namespace vrk::language {

/// One segment as the stages read it. They see only the words that they know and plain punctuation.
/// All else is held back here and stands in the stream as "[]", which they pass on untouched. A
/// word that is held back comes out in the other language where a rule renders it.
class MaskedSegment {
 public:
  MaskedSegment(std::string_view text, KnownWords& known, Language from);

  const std::string& stream() const { return stream_; }

  /// Puts back what was held. Nothing when the stages lost any of it.
  std::optional<std::string> Unmask(std::string_view translation) const;

 private:
  /// What a "[]" of the stream stands for, and whether the letter that follows it is a capital.
  struct Held {
    std::string text;
    bool capital_after = false;
    HeldEnds ends;  ///< of the source text that it renders
  };

  /// The walk over the words of a segment that writes its stream and what it holds.
  class Masker;

  std::string stream_;
  std::vector<Held> held_;
};

}  // namespace vrk::language
