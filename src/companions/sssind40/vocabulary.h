// Which terms of an index a word of a query stands for.
#pragma once

#include <string>
#include <vector>

#include "companions/sssind40/query.h"
#include "companions/sssind40/store.h"

namespace vrk::sssind {

/// A view for the length of one operation.
class Vocabulary {
 public:
  Vocabulary(const Store& store, const Alphabet& alphabet, const Progress& progress)
      : store_(store), alphabet_(alphabet), progress_(progress) {}

  /// Only terms of words that the index holds. A word with joiners is taken whole.
  Slot TermsOf(const QueryWord& word) const;

  /// The set of the written words that the terms find.
  std::vector<std::string> WrittenWords(const Slot& terms) const;

  const Alphabet& alphabet() const { return alphabet_; }

 private:
  Slot TermsOfWord(const QueryWord& word) const;
  Slot TermsOfPattern(const QueryWord& pattern) const;
  /// As FormsOf answers, from the index's own file of forms where it holds the word.
  std::vector<std::string> FormsOfWord(const std::string& word) const;
  std::vector<std::string> WrittenWordsOf(const Slot& terms) const;

  void AddIfHeld(TermKind kind, std::string_view word, Slot& terms) const;

  /// Adds the terms of a kind whose words begin with `prefix` and pass the test.
  template <typename Test>
  void AddThose(TermKind kind, std::string_view prefix, Test test, Slot& terms) const;

  const Store& store_;
  const Alphabet& alphabet_;
  const Progress& progress_;
};

}  // namespace vrk::sssind
