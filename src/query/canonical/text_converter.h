// One pass over a text that replaces its words by their dictionary forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "query/canonical/abbreviations.h"
#include "query/canonical/dictionary.h"
#include "query/canonical/sorted_list.h"

namespace vrk {

/// Serves one text: what it remembers of earlier words carries over from line to line.
class TextConverter {
 public:
  /// With `abbreviations` it expands them, and writes every form of a word and records those in
  /// `multi_forms`. With `unknown` it collects the words that the dictionary lacks.
  TextConverter(const Dictionary& dictionary, const Abbreviations* abbreviations,
                MultiFormLists& multi_forms, SortedList* unknown)
      : dictionary_(dictionary),
        abbreviations_(abbreviations),
        multi_forms_(multi_forms),
        unknown_(unknown) {}

  /// Every line of the answer ends in CR LF.
  std::string Convert(std::string_view text) &&;

 private:
  /// Writes the piece as far as its first word, and answers the rest when that holds another.
  std::string_view ConvertPiece(std::string_view piece);

  void WriteWord(std::string word, std::string_view piece);
  std::optional<std::string> Expand(const std::string& word, std::string_view piece);
  std::string DictionaryForm(const std::string& word);
  std::string FormOfHalves(const std::string& word) const;

  const Dictionary& dictionary_;
  const Abbreviations* abbreviations_;
  MultiFormLists& multi_forms_;
  SortedList* unknown_;

  std::string result_;
  std::string previous_word_;  ///< in its dictionary form
  std::string last_looked_up_;
  std::string last_expanded_;
};

}  // namespace vrk
