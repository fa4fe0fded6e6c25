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
#include "companions/sssind40/writing.h"

namespace vrk::sssind {

/// The dictionary forms of the words met so far.
using KnownForms = std::unordered_map<std::string, std::vector<std::string>>;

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

  const Alphabet& alphabet_;
  KnownForms& known_forms_;
  std::string prefix_;
  std::unordered_set<const void*> spelt_;  ///< the entries of `known_forms_` that this index holds
  Xapian::Document document_;
  Xapian::termpos last_place_ = 0;
};

}  // namespace vrk::sssind
