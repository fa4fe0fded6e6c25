#include "companions/qevn/book.h"

#include "platform/cp1251.h"

namespace vrk::qevn {

Book::Book(std::string_view path, VrkReferenceBookType type)
    : database_(path, sqlite::Database::Mode::kRead) {
  if (type == VRK_BOOKS_IN_MEMORY) database_ = database_.CopyToMemory();
  sqlite::Statement about = database_.Query("SELECT version, description FROM book");
  if (!about.Step()) throw Refusal{VRK_BAD_STORE};
  version_ = about.Number(0);
  description_ = about.Text(1);
  sqlite::Statement tables = database_.Query("SELECT id, name, alias FROM tables ORDER BY id");
  while (tables.Step()) headings_.push_back({tables.Number(0), tables.Text(1), tables.Text(2)});
}

const Book::Heading& Book::HeadingAt(uint32_t index) const {
  if (index >= headings_.size()) throw Refusal{VRK_BAD_RECORD};
  return headings_[index];
}

std::optional<Table> Book::FindTable(std::string_view name) const {
  for (const Heading& heading : headings_) {
    if (EqualsIgnoringCase(heading.name, name)) return Table(database_, heading.id);
  }
  return std::nullopt;
}

}  // namespace vrk::qevn
