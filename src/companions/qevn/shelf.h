// The state of the started library: the open books, and the list last handed to the host.
#pragma once

#include <list>
#include <string>
#include <string_view>

#include "companions/qevn/book.h"

namespace vrk::qevn {

/// A book or table that is not open is refused with VRK_NOT_OPEN.
class Shelf {
 public:
  bool started() const { return type_.has_value(); }
  void Start(VrkReferenceBookType type) { type_ = type; }

  /// A book that is open already is read anew, and stays as it was when that fails.
  void Open(std::string_view path);
  void Close(std::string_view path) { books_.erase(Locate(path)); }

  const Book& BookAt(std::string_view path) const { return Locate(path)->book; }

  /// Of several books that have the table, the one opened last answers.
  Table TableNamed(std::string_view name) const;

  /// The host's view of a list, which lasts until the next one.
  Schala Publish(Codes codes);

 private:
  struct Entry {
    std::string file;  ///< the full name on disk, the same for every spelling of the path
    Book book;
  };

  std::list<Entry>::const_iterator Locate(std::string_view path) const;

  std::optional<VrkReferenceBookType> type_;
  std::list<Entry> books_;  ///< the newest first
  Codes published_;
};

}  // namespace vrk::qevn
