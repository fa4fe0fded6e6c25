// The abbreviations of an installation and what they stand for: docs/formats/abbreviations.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "query/canonical/sorted_list.h"

namespace vrk {

/// Knows none unless both of its files lie in the current folder.
class Abbreviations {
 public:
  /// Reads the abbreviations. The longer file of their expansions waits for LoadExpansions.
  Abbreviations();

  void LoadExpansions();

  /// `key` is in capitals.
  bool Has(const std::string& key) const { return entries_.Has(key); }

  /// Nothing when the entry names no line of the expansions.
  std::optional<std::string_view> Expansion(const std::string& key) const;

 private:
  SortedList entries_;  ///< each line, and beside it the abbreviation alone
  std::vector<std::string> expansions_;
};

}  // namespace vrk
