#include "companions/sssind40/writer.h"

#include "companions/sssind40/index_files.h"
#include "companions/sssind40/indexer.h"
#include "companions/sssind40/terms.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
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

class Writer final : public ITextIndexWriter {
 public:
  explicit Writer(std::shared_ptr<const Alphabet> alphabet) : alphabet_(std::move(alphabet)) {}

  bool Write(std::string_view name, std::string_view remote_name, uint32_t count,
             const DocumentReader& read) override try {
    if (remote_name.size() >= sizeof(Seal::remote_name)) return false;
    const TemporaryFolder folder = TemporaryFolder::Create().value();
    Xapian::WritableDatabase draft(NativePath(folder.path()), kDraftFlags, kBlockSize);
    Fill(draft, remote_name, count, read);

    // Written beside the old database, which a running engine or server may still be reading.
    const std::string path = Concat(name, kDatabaseExtension);
    TemporaryFile database = TemporaryFile::Create(path + ".new").value();
    draft.compact(NativePath(database.path()),
                  Xapian::DBCOMPACT_SINGLE_FILE | Xapian::DBCOMPACT_NO_RENUMBER, kBlockSize);
    const File& file = database.file();
    const Seal seal = MakeSeal(ChecksumOf(file).value(), file.Size(), remote_name);
    return database.Replace(path) &&
           ReplaceWholeFile(Concat(name, kSealExtension), BytesOf(seal)) &&
           ReplaceWholeFile(Concat(name, kAlphabetExtension), alphabet_->Description());
  } catch (...) {
    return false;
  }

 private:
  void Fill(Xapian::WritableDatabase& draft, std::string_view remote_name, uint32_t count,
            const DocumentReader& read) {
    Indexer indexer(*alphabet_, known_forms_, remote_name);
    for (uint32_t id = 1; id <= std::max(count, kAnchoredDocuments); ++id) {
      Xapian::Document document = id <= count ? indexer.Index(read(id)) : Xapian::Document();
      if (id <= kAnchoredDocuments) {
        document.add_boolean_term(TermPrefix(remote_name) + MakeTerm(TermKind::kAnchor));
      }
      if (document.termlist_count() > 0) draft.replace_document(id, document);
    }
    draft.commit();
  }

  std::shared_ptr<const Alphabet> alphabet_;
  KnownForms known_forms_;
};

}  // namespace

x_IUnknownHandler<ITextIndexWriter> MakeWriter(std::shared_ptr<const Alphabet> alphabet) {
  return x_IUnknownHandler<ITextIndexWriter>(new Writer(std::move(alphabet)));
}

}  // namespace vrk::sssind
