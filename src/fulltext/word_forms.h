// The forms under which one word of a condition is searched.
#pragma once

#include <string>
#include <string_view>

#include "fulltext/word_answers.h"

namespace vrk {

/// Each form is a query text without a window, and may be several words.
struct WordForms {
  enum class Source {
    kFixed,       ///< the word has a wildcard, or a rule gave both forms
    kTranslator,  ///< both are dictionary forms
    kCorrected,   ///< the Russian form is a dictionary form, and a rule gave the Belarusian one
    kStem,        ///< nobody knows the word, so both are its stem
  };

  Source source;
  std::string russian;
  std::string belarusian;
};

/// `text` is the whole condition, for the rules that look at a word's company, or empty.
WordForms FormsOfWord(WordAnswers& answers, std::string_view text, std::string_view word);

}  // namespace vrk
