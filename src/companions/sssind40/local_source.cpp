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
  std::pair<dev_t, ino_t> file;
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

/// The databases that this process has read through. The engine opens some for every search.
class CheckedFiles {
 public:
  bool Matches(const File& database, const std::optional<Stamp>& stamp, const Seal& seal) {
    const std::lock_guard lock(mutex_);
    const auto known = stamp ? files_.find(stamp->file) : files_.end();
    if (known != files_.end() && known->second.stamp == stamp) {
      return BytesOf(known->second.seal) == BytesOf(seal);
    }
    const std::optional<Seal> actual = SealOf(database, FieldText(seal.remote_name));
    if (!actual || BytesOf(*actual) != BytesOf(seal)) return false;
    if (stamp) files_.insert_or_assign(stamp->file, Checked{*stamp, seal});
    return true;
  }

 private:
  struct Checked {
    Stamp stamp;
    Seal seal;
  };

  std::mutex mutex_;
  std::map<std::pair<dev_t, ino_t>, Checked> files_;
};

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
    static CheckedFiles checked;
    database_ = File::Open(Concat(name_, kDatabaseExtension));
    stamp_ = database_ ? SettledStamp(*database_) : std::nullopt;
    Seal seal;
    const bool sound = database_ && HasOurAlphabet() &&
                       ReadExactly(Concat(name_, kSealExtension), WritableBytesOf(seal)) &&
                       checked.Matches(*database_, stamp_, seal);
    if (!sound) throw std::runtime_error("damaged index");

    // Xapian gets the very file that was checked, and closes its copy of the descriptor.
    const int descriptor = ::fcntl(database_->descriptor(), F_DUPFD_CLOEXEC, 0);
    return Store(Xapian::Database(descriptor), FieldText(seal.remote_name));
  }

  bool IsUnchanged() const override { return stamp_ && stamp_ == SettledStamp(*database_); }

 private:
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
