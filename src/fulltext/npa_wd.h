// The word dictionary: the words of a field's full-text index over a list of databases.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lists.h"
#include "engine/result.h"

namespace vrk {

struct FullText;

/// Open has the databases keep their indexes; the other calls use what is kept at the time. A
/// database without an index is passed over, and only when it is the last one does the code say so.
/// A damaged index ends the call.
class NPA_Wd {
 public:
  static constexpr size_t kWordLength = VRK_WORD_SIZE - 1;

  /// "*" alone stands for every word, and an empty word for none.
  struct Mask {
    std::string_view word;
    uint16_t flags;
    std::string_view field;
  };

  explicit NPA_Wd(FullText& full_text) : full_text_(full_text) {}

  Code Open(std::string_view field, NumberList databases);

  /// Forgets the found words, but not the databases.
  Code Close();

  /// Whether the installation had full-text indexes when the dictionary was opened.
  bool usable() const { return usable_; }
  bool has_databases() const { return !databases_.empty(); }

  /// Replaces the found words by those that match, database after database.
  Code WdSearch(const Mask& mask);

  /// Over several databases this is a WdSearch.
  Code WdCount(const Mask& mask, uint32_t& count);

  /// Counts the matching words of the first database that has any.
  Code CountInFirst(const Mask& mask, uint32_t& count);

  /// The numbers of the found words, from 1. The host reads them in place.
  NumberList& numbers() { return numbers_; }

  std::optional<std::string_view> WdGetTerm(int32_t number) const;

 private:
  void WdReset();

  FullText& full_text_;
  bool usable_ = false;
  NumberList databases_;
  std::vector<std::string> words_;
  NumberList numbers_;
};

}  // namespace vrk
