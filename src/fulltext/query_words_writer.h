// Writes the query words file of an installation from the words of its texts.
#pragma once

#include <string>
#include <string_view>

#include "fulltext/word_set.h"

namespace vrk {

/// Memory holds each distinct word once, compactly; the answers of the language libraries go
/// straight to the file, so that they are never held at all.
class QueryWordsWriter {
 public:
  /// Takes each run of letters and digits that a query could ask for, in lower case.
  void AddWordsOf(std::string_view text);

  /// Asks the installation's language libraries about every word taken, and writes the file.
  /// False when it could not be written; a file that would pass the reader's bound is left out.
  [[nodiscard]] bool Write(const std::string& root_folder) const;

 private:
  WordSet words_;
  /// Set when the words alone would pass the reader's bound; those that follow are left out.
  bool too_large_ = false;
};

}  // namespace vrk
