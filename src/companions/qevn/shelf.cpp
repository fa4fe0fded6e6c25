#include "companions/qevn/shelf.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/path.h"

namespace vrk::qevn {
namespace {

std::string FileOf(std::string_view path) { return NativePath(FullPath(path)); }

}  // namespace

void Shelf::Open(std::string_view path) {
  if (!FileExists(path)) throw Refusal{VRK_FILE_MISSING};
  Entry opened{FileOf(path), Book(path, type_.value())};
  books_.remove_if([&](const Entry& entry) { return entry.file == opened.file; });
  books_.push_front(std::move(opened));
}

std::list<Shelf::Entry>::const_iterator Shelf::Locate(std::string_view path) const {
  const auto entry = std::ranges::find(books_, FileOf(path), &Entry::file);
  if (entry == books_.end()) throw Refusal{VRK_NOT_OPEN};
  return entry;
}

Table Shelf::TableNamed(std::string_view name) const {
  for (const Entry& entry : books_) {
    if (const std::optional<Table> table = entry.book.FindTable(name)) return *table;
  }
  throw Refusal{VRK_NOT_OPEN};
}

Schala Shelf::Publish(Codes codes) {
  published_ = std::move(codes);
  return {static_cast<uint32_t>(published_.size()),
          published_.empty() ? nullptr : published_.data()};
}

}  // namespace vrk::qevn
