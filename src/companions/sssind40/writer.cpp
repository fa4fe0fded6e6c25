#include "companions/sssind40/writer.h"

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "companions/sssind40/file_switch.h"
#include "companions/sssind40/forms_file.h"
#include "companions/sssind40/index_files.h"
#include "companions/sssind40/indexer.h"
#include "companions/sssind40/terms.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/freed_memory.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace vrk::sssind {
namespace {

/// A search reads a block for each look-up, and small ones cost the least.
constexpr int kBlockSize = 4096;

/// The draft is thrown away whatever happens, so nothing need keep it whole.
constexpr int kDraftFlags = Xapian::DB_CREATE | Xapian::DB_BACKEND_GLASS | Xapian::DB_NO_SYNC |
                            Xapian::DB_DANGEROUS | Xapian::DB_NO_TERMLIST;

constexpr uint32_t kAnchoredDocuments = 2;

/// Xapian keeps the changes to a draft in memory until they are committed: for 1000 documents of
/// laws some 75 MB more than for 500. So few, over all the drafts, keep the writer's memory flat
/// however large the index, at a few per cent of its time. The index written is the same for any
/// number.
constexpr uint32_t kCommitDocuments = 256;

/// What the seal in place says of the database in place, which the new seal vouches for as the
/// previous one; empty when they do not agree.
Vouch VouchOfOldIndex(std::string_view name) {
  Seal seal;
  const std::optional<std::string> bytes = ReadWholeFile(Concat(name, kSealExtension), sizeof seal);
  const std::optional<File> database = File::Open(Concat(name, kDatabaseExtension));
  if (!bytes || bytes->size() != sizeof seal || !database) return {};
  std::copy(bytes->begin(), bytes->end(), WritableBytesOf(seal).begin());
  if (!IsSound(seal)) return {};
  const uint64_t size = database->Size();
  std::optional<uint32_t> checksum;
  for (const Vouch& vouch : {seal.current, seal.previous}) {
    if (vouch.empty() || vouch.size != size) continue;
    if (!checksum) checksum = ChecksumOf(*database);
    if (checksum == vouch.checksum) return vouch;
  }
  return {};
}

class Writer final : public ITextIndexWriter {
 public:
  explicit Writer(std::shared_ptr<const Alphabet> alphabet) : alphabet_(std::move(alphabet)) {}

  bool Write(std::string_view name, std::string_view remote_name, uint32_t count,
             const DocumentReader& read) override try {
    if (remote_name.size() >= sizeof(Vouch::remote_name)) return false;
    const TemporaryFolder folder = TemporaryFolder::Create().value();
    Xapian::Database draft = Fill(folder.path(), remote_name, count, read);
    const std::string forms = FormsFile::Write(draft, TermPrefix(remote_name));

    // Everything is written beside the old index, which a running engine or server may still be
    // reading, and which answers as before until the new one is whole.
    const std::string path = Concat(name, kDatabaseExtension);
    TemporaryFile database = TemporaryFile::CreateBeside(path).value();
    draft.compact(NativePath(database.path()),
                  Xapian::DBCOMPACT_SINGLE_FILE | Xapian::DBCOMPACT_NO_RENUMBER, kBlockSize);
    const File& file = database.file();
    const std::string seal_path = Concat(name, kSealExtension);
    const Seal seal = MakeSeal(MakeVouch(ChecksumOf(file).value(), file.Size(), remote_name),
                               VouchOfOldIndex(name));

    // The alphabet first, when it changes at all, and the database last: its seal vouches for the
    // old database too, so a reader finds a sound index at every moment.
    FileSwitch files;
    const std::string alphabet_path = Concat(name, kAlphabetExtension);
    const std::string alphabet = alphabet_->Description();
    return (ReadWholeFile(alphabet_path, alphabet.size()) == alphabet ||
            files.Stage(alphabet_path, alphabet)) &&
           files.Stage(Concat(name, kFormsExtension), forms) &&
           files.Stage(seal_path, BytesOf(seal)) && files.Stage(path, std::move(database)) &&
           files.Commit();
  } catch (...) {
    return false;
  }

 private:
  /// Writes the runs of the documents side by side, each into a draft of its own in `folder`, and
  /// gives all the drafts as one database. A word has its spellings in one document only: the first
  /// that holds it in the first run, or else the first document of the first run to meet it, which
  /// is written once the runs before are done.
  Xapian::Database Fill(std::string_view folder, std::string_view remote_name, uint32_t count,
                        const DocumentReader& read) {
    const std::vector<Run> runs = RunsOf(count);
    std::vector<Xapian::WritableDatabase> drafts;
    std::vector<std::unique_ptr<RunIndexer>> indexers;
    for (size_t i = 0; i < runs.size(); ++i) {
      drafts.emplace_back(NativePath(JoinPath(folder, std::to_string(i))), kDraftFlags, kBlockSize);
      indexers.push_back(
          std::make_unique<RunIndexer>(*alphabet_, known_forms_, remote_name, /*spells=*/i == 0));
    }
    // The caller's reader is asked by one thread at a time.
    std::mutex reading;
    const RunIndexer::Read read_one = [&](uint32_t id) {
      const std::lock_guard lock(reading);
      return read(id);
    };
    std::vector<Xapian::Document> held(runs.size());
    const uint32_t commit_documents = std::max<uint32_t>(1, kCommitDocuments / runs.size());
    std::vector<std::future<void>> writers;
    for (size_t i = 0; i < runs.size(); ++i) {
      writers.push_back(std::async(std::launch::async, [&, i] {
        uint32_t uncommitted = 0;
        indexers[i]->Index(runs[i], read_one, [&](uint32_t id, Xapian::Document document) {
          if (id <= kAnchoredDocuments) document = Anchored(std::move(document), remote_name);
          if (i > 0 && id == runs[i].first) {
            held[i] = std::move(document);
          } else {
            // Even a document with nothing to find is written: Xapian 1.4 may report the list of a
            // term that every other document holds as cut short when some number is missing.
            drafts[i].replace_document(id, document);
          }
          if (++uncommitted == commit_documents) {
            drafts[i].commit();
            uncommitted = 0;
          }
        });
      }));
    }
    for (std::future<void>& writer : writers) writer.get();
    // What the threads of the runs held, such as the words each remembered, serves the merge.
    ReturnFreedMemory();

    WordsMet before = indexers.front()->met();
    for (size_t i = 1; i < runs.size(); ++i) {
      AddSpellings(known_forms_, remote_name, indexers[i]->met(), before, held[i]);
      drafts[i].replace_document(runs[i].first, held[i]);
      held[i] = {};
    }
    // An index of fewer documents than the anchored ones has them all the same.
    for (uint32_t id = count + 1; id <= kAnchoredDocuments; ++id) {
      drafts.back().replace_document(id, Anchored(Xapian::Document(), remote_name));
    }
    Xapian::Database whole;
    for (Xapian::WritableDatabase& draft : drafts) {
      draft.commit();
      whole.add_database(draft);
    }
    return whole;
  }

  static Xapian::Document Anchored(Xapian::Document document, std::string_view remote_name) {
    document.add_boolean_term(TermPrefix(remote_name) + MakeTerm(TermKind::kAnchor));
    return document;
  }

  std::shared_ptr<const Alphabet> alphabet_;
  KnownForms known_forms_;
};

}  // namespace

x_IUnknownHandler<ITextIndexWriter> MakeWriter(std::shared_ptr<const Alphabet> alphabet) {
  return x_IUnknownHandler<ITextIndexWriter>(new Writer(std::move(alphabet)));
}

}  // namespace vrk::sssind
