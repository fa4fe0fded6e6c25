// Writes the query words file of an installation from the words of its texts.
#pragma once

#include <atomic>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "fulltext/word_set.h"
#include "platform/temporary.h"
#include "platform/write_lock.h"

namespace vrk {

/// Memory holds each distinct word once, compactly; the answers of the language libraries go
/// straight to the file, so that they are never held at all.
class QueryWordsWriter {
 public:
  QueryWordsWriter() = default;
  QueryWordsWriter(const QueryWordsWriter&) = delete;
  QueryWordsWriter& operator=(const QueryWordsWriter&) = delete;
  /// A file that is still being written is given up at the next words asked about.
  ~QueryWordsWriter();

  /// Takes each run of letters and digits that a query could ask for, in lower case.
  void AddWordsOf(std::string_view text);

  /// Starts asking the installation's language libraries about every word taken, on threads of
  /// its own, and writing the file beside its place. No word may be taken after.
  void StartWriting(const std::string& root_folder);

  /// Puts the file in place once it is whole, starting to write it first where nothing has. False
  /// when it could not be written; a file that would pass the reader's bound is left out.
  [[nodiscard]] bool Write(const std::string& root_folder);

 private:
  /// The file beside its place, if one is to be put there.
  struct Staged {
    bool written = false;
    std::optional<WriteLock> target;
    std::optional<TemporaryFile> file;
  };

  Staged Stage(const std::string& root_folder) const;

  WordSet words_;
  std::atomic<bool> given_up_ = false;
  std::future<Staged> staged_;
  /// Set when the words alone would pass the reader's bound; those that follow are left out.
  bool too_large_ = false;
};

}  // namespace vrk
