// One open reference book: what it says of itself, and its tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/qevn/table.h"

namespace vrk::qevn {

class Book {
 public:
  struct Heading {
    int64_t id;
    std::string name;
    std::string alias;
  };

  /// Throws sqlite::Error or a Refusal for a file that is no book.
  Book(std::string_view path, VrkReferenceBookType type);

  uint32_t version() const { return version_; }
  const std::string& description() const { return description_; }
  uint32_t TableCount() const { return headings_.size(); }

  /// Tables count from 0; one beyond the last is refused with VRK_BAD_RECORD.
  const Heading& HeadingAt(uint32_t index) const;

  /// The table of that name, in any letter case.
  std::optional<Table> FindTable(std::string_view name) const;

 private:
  sqlite::Database database_;
  uint32_t version_ = 0;
  std::string description_;
  std::vector<Heading> headings_;
};

}  // namespace vrk::qevn
