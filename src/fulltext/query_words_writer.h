// Writes the query words file of an installation from the words of its texts.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace vrk {

class QueryWordsWriter {
 public:
  /// Takes each run of letters and digits that a query could ask for, in lower case.
  void AddWordsOf(std::string_view text);

  /// Asks the installation's language libraries about every word taken, and writes the file.
  /// False when it could not be written; a file that would pass the reader's bound is left out.
  [[nodiscard]] bool Write(const std::string& root_folder) const;

 private:
  std::set<std::string> words_;  ///< in the order of the file
};

}  // namespace vrk
