// From a text condition to the Russian and the Belarusian query that search for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/btree/toolbox.h"
#include "fulltext/ipklotunit.h"
#include "fulltext/word_forms.h"

namespace vrk {

/// A text block, read. Its views point into the block.
struct TextCondition {
  struct Word {
    std::string_view text;
    uint16_t flags;
  };

  TextCondition(const VrkTextBlock& block, std::string_view field_name);

  bool Has(VrkTextOption option) const { return options & option; }

  std::vector<Word> words;
  std::string text;              ///< the words, each followed by a blank
  std::string_view form_phrase;  ///< a last entry that names a statistical form; it is no word
  uint16_t options;
  int32_t window;
  std::string_view field;  ///< of the field table
};

struct PreparedQuery {
  std::string russian;
  std::string belarusian;
  std::string window;  ///< what follows either text; empty for no window

  /// Known for window 0 only, where it spares the query of the other language.
  DetectedLanguage language = DetectedLanguage::kNone;

  /// The room that the words ask for beyond the condition's window.
  uint32_t increment = 0;
};

/// Drops the stop words and gives every other word its forms. FitPhrases completes the query.
/// `increments` is the canonical-form index, or null when the installation has none.
PreparedQuery PrepareWords(WordAnswers& answers, BtIndex* increments,
                           const TextCondition& condition);

/// What "#" makes of the forms of `word`: the word as it was typed, or the dictionary forms where
/// it was typed as one of them.
void KeepTypedForm(std::string_view word, WordForms& forms);

/// Applies the phrase rules and sets the window. It may follow again when only the options or the
/// field have changed.
void FitPhrases(PreparedQuery& query, const TextCondition& condition);

}  // namespace vrk
