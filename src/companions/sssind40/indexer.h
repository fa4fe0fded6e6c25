// Turns the documents of one index into terms and their places.
#pragma once

#include <xapian.h>

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "companions/sssind40/alphabet.h"
#include "companions/sssind40/terms.h"
#include "companions/sssind40/writing.h"

namespace vrk::sssind {

/// Hashes a word however it is held, so that a look-up copies nothing.
struct WordHash {
  using is_transparent = void;
  size_t operator()(std::string_view word) const { return std::hash<std::string_view>()(word); }
};

/// The dictionary forms of the words met so far: each distinct word is looked up once.
using KnownForms =
    std::unordered_map<std::string, std::vector<std::string>, WordHash, std::equal_to<>>;

class Indexer {
 public:
  Indexer(const Alphabet& alphabet, KnownForms& known_forms, std::string_view remote_name);

  /// The document has no terms when there is nothing to find in it.
  Xapian::Document Index(std::span<const Passage> passages);

 private:
  void AddPassage(const Passage& passage);
  void AddWord(std::string_view word, bool in_heading);
  void AddAtThisPlace(std::string_view word, bool in_heading);
  void AddTerm(std::string_view term, Xapian::termpos place);
  void AddTerm(TermKind kind, std::string_view word, Xapian::termpos place);
  const std::vector<std::string>& FormsOfWord(std::string_view word);

  const Alphabet& alphabet_;
  KnownForms& known_forms_;
  std::string prefix_;
  std::unordered_set<const void*> spelt_;  ///< the entries of `known_forms_` that this index holds
  Xapian::Document document_;
  Xapian::termpos last_place_ = 0;
  std::string term_;  ///< the one being added, kept to spare an allocation for each
};

}  // namespace vrk::sssind
