// The drafts of an index, one for each run of its documents, filled side by side.
#pragma once

#include <xapian.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "companions/sssind40/indexer.h"
#include "companions/sssind40/writing.h"

namespace vrk::sssind {

/// Owns the drafts and what their runs met until they are merged.
class RunDrafts {
 public:
  /// Drafts in `folder` for the runs of the documents 1 to `count`.
  RunDrafts(std::string_view folder, int block_size, uint32_t count, const Alphabet& alphabet,
            KnownForms& known_forms, std::string_view remote_name);

  /// Fills each run's draft on a thread of its own, asking `read` from one thread at a time. The
  /// first document of each later run is held back.
  void Fill(const ITextIndexWriter::DocumentReader& read);

  /// Writes the documents held back, each with the spellings of the words that its run met first.
  void WriteHeldBack(const KnownForms& known_forms);

  /// Gives the anchored documents to an index that lacks them, commits every draft and gives them
  /// all as one database.
  Xapian::Database Merge();

 private:
  void FillRun(size_t run, const RunIndexer::Read& read);
  Xapian::Document Anchored(Xapian::Document document) const;

  const uint32_t count_;
  const std::string remote_name_;
  const std::vector<Run> runs_;
  std::vector<Xapian::WritableDatabase> drafts_;
  std::vector<std::unique_ptr<RunIndexer>> indexers_;
  std::vector<Xapian::Document> held_;  ///< the first document of each run but the first
};

}  // namespace vrk::sssind
