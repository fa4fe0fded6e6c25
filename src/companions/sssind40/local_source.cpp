// An index in files, checked against its seal once for each state of the database file.
#include <fcntl.h>

#include <stdexcept>

#include "companions/sssind40/checksum_memory.h"
#include "companions/sssind40/index_files.h"
#include "companions/sssind40/source.h"
#include "platform/bytes.h"
#include "platform/path.h"

namespace vrk::sssind {
namespace {

/// Whether the file is as long as the buffer, and was read into it.
bool ReadExactly(std::string_view path, std::span<char> buffer) {
  const std::optional<File> file = File::Open(path);
  return file && file->Size() == buffer.size() && file->ReadAt(0, buffer);
}

class Files final : public Source {
 public:
  Files(std::string_view name, const Alphabet& alphabet)
      : name_(FullPath(name)), alphabet_(alphabet.Description()), letters_(alphabet) {}

  Store Open() override {
    database_ = File::Open(Concat(name_, kDatabaseExtension)).value();
    stamp_ = SettledStamp(*database_);
    Seal seal;
    const Vouch* vouch = nullptr;
    if (!HasOurAlphabet() || !ReadExactly(Concat(name_, kSealExtension), WritableBytesOf(seal)) ||
        !IsSound(seal) || !(vouch = Vouched(seal))) {
      throw std::runtime_error("damaged index");
    }

    // Xapian gets the very file that was checked, and closes its copy of the descriptor.
    const int descriptor = ::fcntl(database_->descriptor(), F_DUPFD_CLOEXEC, 0);
    return Store(
        Xapian::Database(descriptor), FieldText(vouch->remote_name),
        FormsFile::Load(Concat(name_, kFormsExtension), letters_),
        SharedPlaces::Load(Concat(name_, kSharedPlacesExtension), vouch->size, vouch->checksum));
  }

  bool IsUnchanged() const override { return stamp_ && stamp_ == SettledStamp(*database_); }
  bool NoticesChanges() const override { return true; }

 private:
  /// What the seal says of the open database, if anything. The sizes are compared first, so that
  /// a file of another size costs no reading. A damaged name shows later, when the database has
  /// no index of that name.
  const Vouch* Vouched(const Seal& seal) const {
    const uint64_t size = database_->Size();
    std::optional<uint32_t> checksum;
    for (const Vouch* vouch : {&seal.current, &seal.previous}) {
      if (vouch->empty() || vouch->size != size) continue;
      if (!checksum) checksum = RememberedChecksum(*database_, stamp_);
      if (checksum == vouch->checksum) return vouch;
    }
    return nullptr;
  }

  bool HasOurAlphabet() const {
    std::string stored(alphabet_.size(), '\0');
    return ReadExactly(Concat(name_, kAlphabetExtension), stored) && stored == alphabet_;
  }

  std::string name_;
  std::string alphabet_;
  const Alphabet& letters_;  ///< which checks the forms that the index was written with
  std::optional<File> database_;
  std::optional<Stamp> stamp_;
};

}  // namespace

std::unique_ptr<Source> LocalSource(std::string_view name, const Alphabet& alphabet) {
  return std::make_unique<Files>(name, alphabet);
}

}  // namespace vrk::sssind
