// Which terms of an index a word of a query stands for.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/sssind40/query.h"
#include "companions/sssind40/store.h"

namespace vrk::sssind {

/// A view for the length of one operation.
class Vocabulary {
 public:
  Vocabulary(const Store& store, const Alphabet& alphabet, const Progress& progress)
      : store_(&store), alphabet_(&alphabet), progress_(&progress) {}

  /// Only terms of words that the index holds. A word with joiners is taken whole.
  Slot TermsOf(const QueryWord& word) const;

  /// The set of the written words that the terms find.
  std::vector<std::string> WrittenWords(const Slot& terms) const;

  /// Calls `visit` with each written word that the terms find, a word perhaps more than once.
  /// Answers whether it found any.
  bool ForEachWrittenWord(const Slot& terms,
                          const std::function<void(std::string_view word)>& visit) const;

  /// The same vocabulary, but one that learns whether the index holds a dictionary form of the
  /// text from the spellings of that form, which every form has: a search within an unordered
  /// window reads them anyway, and then the look-up of the form's term is spared. It reads none
  /// where the index tells which of its forms share a place, but still keeps those that a pattern
  /// walked over, which the window reads where a slot holds more than forms.
  Vocabulary ReadingSpellings() const {
    Vocabulary reading = *this;
    reading.reads_spellings_ = store_->places() == nullptr;
    reading.keeps_spellings_ = true;
    return reading;
  }

  const Alphabet& alphabet() const { return *alphabet_; }

 private:
  Slot TermsOfWord(const QueryWord& word) const;
  void AddFormIfHeld(const QueryWord& word, std::string_view form, Slot& terms) const;

  /// The written words of a dictionary form, from its spelling terms.
  std::vector<std::string> SpellingsOf(const std::string& form_term) const;
  Slot TermsOfPattern(const QueryWord& pattern) const;
  /// As FormsOf answers, from the index's own file of forms where it holds the word.
  std::vector<std::string> FormsOfWord(const std::string& word) const;

  void AddIfHeld(TermKind kind, std::string_view word, Slot& terms) const;

  /// Adds the terms of a kind whose words begin with `prefix` and pass the test.
  template <typename Test>
  void AddThose(TermKind kind, std::string_view prefix, Test test, Slot& terms) const;

  const Store* store_;
  const Alphabet* alphabet_;
  const Progress* progress_;
  bool reads_spellings_ = false;
  bool keeps_spellings_ = false;
};

}  // namespace vrk::sssind
