// Turns the documents of one index into terms and their places.
#pragma once

#include <xapian.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "companions/sssind40/alphabet.h"
#include "companions/sssind40/known_forms.h"
#include "companions/sssind40/terms.h"
#include "companions/sssind40/writing.h"

namespace vrk::sssind {

/// The terms of one document but its spellings, which depend on the documents before it.
struct DocumentTerms {
  Xapian::Document document;
  /// Each distinct word of the document, in the order met.
  std::vector<const KnownWord*> words;
};

/// Makes the terms of documents one after the other; one for each thread.
class TermMaker {
 public:
  TermMaker(const Alphabet& alphabet, KnownForms& known_forms, std::string_view prefix);

  DocumentTerms Make(std::span<const Passage> passages);

 private:
  void AddPassage(const Passage& passage);
  void AddWord(std::string_view word, bool in_heading);
  void AddAtThisPlace(std::string_view word, bool in_heading);
  void AddTerm(std::string_view term, Xapian::termpos place);
  void AddTerm(TermKind kind, std::string_view word, Xapian::termpos place);
  const KnownWord& EntryOf(std::string_view word);

  const Alphabet& alphabet_;
  KnownForms& known_forms_;
  std::string_view prefix_;
  /// The words that this thread met last, which it reads without taking a lock.
  std::unordered_map<std::string_view, const KnownWord*> seen_;
  DocumentTerms terms_;
  std::unordered_set<const KnownWord*> in_document_;
  Xapian::termpos last_place_ = 0;
  uint32_t heading_starts_ = 0;  ///< places of the document given to the start of a heading
  Xapian::termpos first_heading_start_ = 0;
  Xapian::termpos last_heading_start_ = 0;
  std::string term_;  ///< the one being added, kept to spare an allocation for each
};

/// A run of documents of consecutive numbers, from `first` to `last`, which is written into a draft
/// of its own on a thread of its own.
struct Run {
  uint32_t first = 1;
  uint32_t last = 0;
};

/// Cuts the documents 1 to `count` into a few runs, by their count alone, so that an index is
/// written alike on any machine. There is always one run, empty when there are no documents.
std::vector<Run> RunsOf(uint32_t count);

/// The words met, by their numbers among the words known.
using WordsMet = std::vector<bool>;

/// Makes the terms of the documents of one run in the order of their numbers. The first run gives
/// each word its spellings in the first document that holds it; a later run leaves them to
/// AddSpellings, once the runs before are done.
class RunIndexer {
 public:
  using Read = std::function<std::vector<Passage>(uint32_t id)>;
  using Take = std::function<void(uint32_t id, Xapian::Document document)>;

  RunIndexer(const Alphabet& alphabet, KnownForms& known_forms, std::string_view remote_name,
             bool spells);
  RunIndexer(const RunIndexer&) = delete;  // its maker holds a view of its prefix
  RunIndexer& operator=(const RunIndexer&) = delete;

  /// Reads each document of the run, makes its terms and hands them to `take`. A document has no
  /// terms when there is nothing to find in it.
  void Index(Run run, const Read& read, const Take& take);

  const WordsMet& met() const { return met_; }

 private:
  /// Notes the words of a document, and spells those met first where the run spells.
  void Note(DocumentTerms& terms);

  std::string prefix_;
  TermMaker maker_;
  const bool spells_;
  WordsMet met_;
};

/// Adds to `document` the spellings of the words of `met` that `before` lacks, and adds them to
/// `before`.
void AddSpellings(const KnownForms& known_forms, std::string_view remote_name, const WordsMet& met,
                  WordsMet& before, Xapian::Document& document);

}  // namespace vrk::sssind
