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
  std::string term_;  ///< the one being added, kept to spare an allocation for each
};

class Indexer {
 public:
  using Take = std::function<void(uint32_t id, Xapian::Document document)>;

  Indexer(const Alphabet& alphabet, KnownForms& known_forms, std::string_view remote_name);

  /// Indexes the documents 1 to `count` on a few of the machine's cores, a batch at a time, and
  /// hands them to `take` on the caller's thread in the order of their numbers while the next batch
  /// is made. `read` too is called on the caller's thread, in order. A document has no terms when
  /// there is nothing to find in it.
  void IndexAll(uint32_t count, const ITextIndexWriter::DocumentReader& read, const Take& take);

 private:
  /// Adds to each word its spellings if this is the first document of the index to hold it.
  Xapian::Document Spell(DocumentTerms& terms);

  const Alphabet& alphabet_;
  KnownForms& known_forms_;
  std::string prefix_;
  const uint32_t number_;  ///< of this index, for KnownWord::spelt_by
};

}  // namespace vrk::sssind
