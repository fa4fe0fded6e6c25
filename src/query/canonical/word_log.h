// The log of the words that the dictionary does not know, which gathers the words of every run.
#pragma once

#include <string_view>

#include "platform/write_lock.h"
#include "query/canonical/sorted_list.h"

namespace vrk {

/// Held, against the runs of other processes, from its reading until it is saved. A log only
/// grows: one too long to read whole keeps its lines as they are, and the new words follow them;
/// one too long even to copy is left as it is.
class WordLog {
 public:
  static WordLog Open(std::string_view path);

  /// Whether the log can be kept: not when other writers hold it, when it is write-protected, or
  /// when it cannot be read. Such a log is never replaced.
  bool usable() const { return usable_; }
  bool busy() const { return lock_.status() == WriteLock::Status::kBusy; }

  /// The words read and those added. For a log too long to read, only those added.
  SortedList& words() { return words_; }

  /// Replaces the file by the sorted words or, for a log too long to read, by its old lines
  /// followed by the added words that it lacks.
  bool Save();

 private:
  explicit WordLog(WriteLock lock) : lock_(std::move(lock)) {}

  bool Append();

  WriteLock lock_;
  SortedList words_;
  bool usable_ = false;
  bool too_long_ = false;
};

}  // namespace vrk
