#include "companions/sssind40/run_drafts.h"

#include <algorithm>
#include <future>
#include <mutex>

#include "companions/sssind40/terms.h"
#include "platform/path.h"

namespace vrk::sssind {
namespace {

/// The drafts are thrown away whatever happens, so nothing need keep them whole.
constexpr int kDraftFlags = Xapian::DB_CREATE | Xapian::DB_BACKEND_GLASS | Xapian::DB_NO_SYNC |
                            Xapian::DB_DANGEROUS | Xapian::DB_NO_TERMLIST;

constexpr uint32_t kAnchoredDocuments = 2;

/// Xapian keeps the changes to a draft in memory until they are committed: for 1000 documents of
/// laws some 75 MB more than for 500. So few, over all the drafts, keep the writer's memory flat
/// however large the index, at a few per cent of its time. The index written is the same for any
/// number.
constexpr uint32_t kCommitDocuments = 256;

}  // namespace

RunDrafts::RunDrafts(std::string_view folder, int block_size, uint32_t count,
                     const Alphabet& alphabet, KnownForms& known_forms,
                     std::string_view remote_name)
    : count_(count), remote_name_(remote_name), runs_(RunsOf(count)), held_(runs_.size()) {
  for (size_t run = 0; run < runs_.size(); ++run) {
    drafts_.emplace_back(NativePath(JoinPath(folder, std::to_string(run))), kDraftFlags,
                         block_size);
    indexers_.push_back(
        std::make_unique<RunIndexer>(alphabet, known_forms, remote_name, /*spells=*/run == 0));
  }
}

void RunDrafts::Fill(const ITextIndexWriter::DocumentReader& read) {
  std::mutex reading;
  const RunIndexer::Read read_one = [&](uint32_t id) {
    const std::lock_guard lock(reading);
    return read(id);
  };
  std::vector<std::future<void>> writers;
  for (size_t run = 0; run < runs_.size(); ++run) {
    writers.push_back(std::async(std::launch::async, [&, run] { FillRun(run, read_one); }));
  }
  for (std::future<void>& writer : writers) writer.get();
}

void RunDrafts::FillRun(size_t run, const RunIndexer::Read& read) {
  const uint32_t commit_documents = std::max<uint32_t>(1, kCommitDocuments / runs_.size());
  uint32_t uncommitted = 0;
  indexers_[run]->Index(runs_[run], read, [&](uint32_t id, Xapian::Document document) {
    if (id <= kAnchoredDocuments) document = Anchored(std::move(document));
    if (run > 0 && id == runs_[run].first) {
      held_[run] = std::move(document);
    } else {
      // Even a document with nothing to find is written: Xapian 1.4 may report the list of a
      // term that every other document holds as cut short when some number is missing.
      drafts_[run].replace_document(id, document);
    }
    if (++uncommitted == commit_documents) {
      drafts_[run].commit();
      uncommitted = 0;
    }
  });
  // The runs commit side by side; the held-back document that each later draft takes afterwards
  // is a small change of its own.
  drafts_[run].commit();
}

void RunDrafts::WriteHeldBack(const KnownForms& known_forms) {
  WordsMet before = indexers_.front()->met();
  for (size_t run = 1; run < runs_.size(); ++run) {
    AddSpellings(known_forms, remote_name_, indexers_[run]->met(), before, held_[run]);
    drafts_[run].replace_document(runs_[run].first, held_[run]);
    held_[run] = {};
  }
}

Xapian::Database RunDrafts::Merge() {
  // An index of fewer documents than the anchored ones has them all the same.
  for (uint32_t id = count_ + 1; id <= kAnchoredDocuments; ++id) {
    drafts_.back().replace_document(id, Anchored(Xapian::Document()));
  }
  Xapian::Database whole;
  for (Xapian::WritableDatabase& draft : drafts_) {
    draft.commit();
    whole.add_database(draft);
  }
  return whole;
}

Xapian::Document RunDrafts::Anchored(Xapian::Document document) const {
  document.add_boolean_term(TermPrefix(remote_name_) + MakeTerm(TermKind::kAnchor));
  return document;
}

}  // namespace vrk::sssind
