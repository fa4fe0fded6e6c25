// An index in files, checked against its seal once for each state of the database file.
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <map>
#include <mutex>
#include <stdexcept>

#include "companions/sssind40/index_files.h"
#include "companions/sssind40/source.h"
#include "platform/bytes.h"
#include "platform/path.h"

namespace vrk::sssind {
namespace {

using namespace std::chrono_literals;

/// Changes with every write to a file: no program can set the time of the last status change.
struct Stamp {
  using FileId = std::pair<dev_t, ino_t>;

  FileId file;
  off_t size;
  std::chrono::nanoseconds changed;

  bool operator==(const Stamp&) const = default;
};

/// Nothing while the last change is so recent that another could get the same time.
std::optional<Stamp> SettledStamp(const File& file) {
  constexpr auto kClockStep = 50ms;
  struct stat status;
  if (::fstat(file.descriptor(), &status) != 0) return std::nullopt;
  const auto changed = status.st_ctim.tv_sec * 1s + status.st_ctim.tv_nsec * 1ns;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  if (std::chrono::abs(now - changed) < kClockStep) return std::nullopt;
  return Stamp{{status.st_dev, status.st_ino}, status.st_size, changed};
}

/// Reads a database only when its stamp is new, for the engine opens some for every search.
std::optional<uint32_t> RememberedChecksum(const File& database,
                                           const std::optional<Stamp>& stamp) {
  if (!stamp) return ChecksumOf(database);
  static std::mutex mutex;
  static std::map<Stamp::FileId, std::pair<Stamp, std::optional<uint32_t>>> known;
  const std::lock_guard lock(mutex);
  auto& [known_stamp, checksum] = known[stamp->file];
  if (!checksum || known_stamp != *stamp) {
    checksum = ChecksumOf(database);
    known_stamp = *stamp;
  }
  return checksum;
}

/// Whether the file is as long as the buffer, and was read into it.
bool ReadExactly(std::string_view path, std::span<char> buffer) {
  const std::optional<File> file = File::Open(path);
  return file && file->Size() == buffer.size() && file->ReadAt(0, buffer);
}

class Files final : public Source {
 public:
  Files(std::string_view name, const Alphabet& alphabet)
      : name_(FullPath(name)), alphabet_(alphabet.Description()) {}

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
    return Store(Xapian::Database(descriptor), FieldText(vouch->remote_name));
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
  std::optional<File> database_;
  std::optional<Stamp> stamp_;
};

}  // namespace

std::unique_ptr<Source> LocalSource(std::string_view name, const Alphabet& alphabet) {
  return std::make_unique<Files>(name, alphabet);
}

}  // namespace vrk::sssind
