// A query text, read into its terms and its window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/sssind40/alphabet.h"

namespace vrk::sssind {

struct QueryWord {
  std::string text;         ///< folded, with its wildcards
  bool as_written = false;  ///< "#"
  bool misspelt = false;    ///< "~"
  bool in_heading = false;  ///< "@@tr"

  bool HasWildcard() const { return text.find(kWildcard) != std::string::npos; }
};

/// A word with its alternatives, or else the index term of a tag or of a heading's edge.
struct QueryTerm {
  std::vector<QueryWord> words;
  std::string mark;
};

struct Query {
  std::vector<QueryTerm> terms;
  std::optional<uint32_t> window;  ///< how many other words may stand among the terms
  bool ordered = false;
};

/// Never fails: a sign that means nothing where it stands separates words, as it does in a text.
Query ParseQuery(std::string_view text, const Alphabet& alphabet);

}  // namespace vrk::sssind
