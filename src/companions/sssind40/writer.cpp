#include "companions/sssind40/writer.h"

#include "companions/sssind40/file_switch.h"
#include "companions/sssind40/forms_file.h"
#include "companions/sssind40/index_files.h"
#include "companions/sssind40/run_drafts.h"
#include "companions/sssind40/shared_places.h"
#include "companions/sssind40/terms.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/freed_memory.h"
#include "platform/path.h"
#include "platform/temporary.h"

namespace vrk::sssind {
namespace {

/// A search reads a block for each step down a table and along a list: blocks of 16 KiB keep the
/// tables of places and postings two levels deep and read a long list in few steps. An index
/// written with other blocks says their size in its own header, and reads as before.
constexpr int kBlockSize = 16384;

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
    const std::string forms = FormsFile::Write(draft, TermPrefix(remote_name), *alphabet_);
    const std::optional<std::string> places =
        SharedPlaces::Write(draft, TermPrefix(remote_name), *alphabet_);

    // Everything is written beside the old index, which a running engine or server may still be
    // reading, and which answers as before until the new one is whole.
    const std::string path = Concat(name, kDatabaseExtension);
    TemporaryFile database = TemporaryFile::CreateBeside(path).value();
    draft.compact(NativePath(database.path()),
                  Xapian::DBCOMPACT_SINGLE_FILE | Xapian::DBCOMPACT_NO_RENUMBER, kBlockSize);
    const File& file = database.file();
    const std::string seal_path = Concat(name, kSealExtension);
    const uint32_t checksum = ChecksumOf(file).value();
    const Seal seal =
        MakeSeal(MakeVouch(checksum, file.Size(), remote_name), VouchOfOldIndex(name));

    // The alphabet first, when it changes at all, and the database last: its seal vouches for the
    // old database too, so a reader finds a sound index at every moment. The shared places, which
    // name the new database, come before the forms: wherever they name the database in place, the
    // forms beside them were written with it.
    FileSwitch files;
    const std::string alphabet_path = Concat(name, kAlphabetExtension);
    const std::string alphabet = alphabet_->Description();
    return (ReadWholeFile(alphabet_path, alphabet.size()) == alphabet ||
            files.Stage(alphabet_path, alphabet)) &&
           (!places || files.Stage(Concat(name, kSharedPlacesExtension),
                                   SharedPlaces::Bind(*places, file.Size(), checksum))) &&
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
    RunDrafts drafts(folder, kBlockSize, count, *alphabet_, known_forms_, remote_name);
    drafts.Fill(read);
    // What the threads of the runs held, such as the words each remembered, serves the merge.
    ReturnFreedMemory();
    drafts.WriteHeldBack(known_forms_);
    return drafts.Merge();
  }

  std::shared_ptr<const Alphabet> alphabet_;
  KnownForms known_forms_;
};

}  // namespace

x_IUnknownHandler<ITextIndexWriter> MakeWriter(std::shared_ptr<const Alphabet> alphabet) {
  return x_IUnknownHandler<ITextIndexWriter>(new Writer(std::move(alphabet)));
}

}  // namespace vrk::sssind
