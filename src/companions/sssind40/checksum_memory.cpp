/*
 * Finds a database file's checksum at the least cost: first in a map of this process, then in a
 * small cache file, and only then by reading the database through. SettledStamp makes the key from
 * the file's state, and RememberedChecksum looks it up. The cache file is rewritten whole after a
 * new reading, and a failure to read or write it never fails the request.
 */
#include "companions/sssind40/checksum_memory.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include "companions/sssind40/index_files.h"
#include "platform/bytes.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk::sssind {
namespace {

using namespace std::chrono_literals;

/// A record of the file: one checked file.
struct Entry {
  uint64_t device;
  uint64_t inode;
  uint64_t size;
  int64_t changed_ns;
  int64_t written_ns;
  uint32_t checksum;
  uint32_t reserved;
};
// Entries go to the file as they lie in memory. Five fields of 8 bytes and two of 4 make 48, which
// leaves no padding with undefined content; `reserved` fills the last 4.
static_assert(sizeof(Entry) == 48);

/// A user opens the indexes of a few installations, six or so to a database.
constexpr size_t kMaxEntries = 1024;

constexpr std::string_view kSignature = "vrk checks 1\n";

Entry ToEntry(const Stamp& stamp, uint32_t checksum) {
  return {static_cast<uint64_t>(stamp.device),
          static_cast<uint64_t>(stamp.inode),
          static_cast<uint64_t>(stamp.size),
          stamp.changed.count(),
          stamp.written.count(),
          checksum,
          0};
}

Stamp ToStamp(const Entry& entry) {
  return {static_cast<dev_t>(entry.device), static_cast<ino_t>(entry.inode),
          static_cast<off_t>(entry.size), std::chrono::nanoseconds(entry.changed_ns),
          std::chrono::nanoseconds(entry.written_ns)};
}

uint32_t Crc(std::string_view bytes) {
  return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

/// The signature, the entries, the oldest first, and the CRC-32 of all that.
std::string Encode(const std::vector<Entry>& entries) {
  std::string bytes(kSignature);
  for (const Entry& entry : entries) bytes += BytesOf(entry);
  return bytes += BytesOf(Crc(bytes));
}

/// Nothing of a file that is not whole and ours.
std::vector<Entry> Decode(std::string_view bytes) {
  // The last four bytes are the checksum, and the rest is the body. One entry makes a file of 13 +
  // 48 + 4 = 65 bytes: the body is 61, and (61 - 13) / 48 gives 1.
  const size_t body = bytes.size() - std::min(bytes.size(), sizeof(uint32_t));
  if (!bytes.starts_with(kSignature) || (body - kSignature.size()) % sizeof(Entry) != 0 ||
      Load<uint32_t>(bytes.data() + body) != Crc(bytes.substr(0, body))) {
    return {};
  }
  std::vector<Entry> entries((body - kSignature.size()) / sizeof(Entry));
  // The entries start at offset 13, which is not aligned for their 8-byte fields, so they are
  // copied rather than read in place.
  std::copy_n(bytes.data() + kSignature.size(), entries.size() * sizeof(Entry),
              reinterpret_cast<char*>(entries.data()));
  return entries;
}

std::vector<Entry> ReadEntries(const std::string& path) {
  constexpr uint64_t kMaxSize = kSignature.size() + kMaxEntries * sizeof(Entry) + sizeof(uint32_t);
  const std::optional<std::string> bytes = ReadWholeFile(path, kMaxSize);
  return bytes ? Decode(*bytes) : std::vector<Entry>();
}

/// Adds the entry to what the file holds now, which another process may have changed. Two that
/// write at once may each lose the other's entry, which costs only a reading later.
void WriteEntry(const std::string& path, const Entry& entry) {
  std::vector<Entry> entries = ReadEntries(path);
  // The same device and inode mean an earlier state of the same file. Its entry is removed and the
  // new one goes to the end, which keeps the oldest at the front for the next line that drops one.
  std::erase_if(entries, [&](const Entry& old) {
    return old.device == entry.device && old.inode == entry.inode;
  });
  entries.push_back(entry);
  if (entries.size() > kMaxEntries) entries.erase(entries.begin());
  if (MakeFolders(FolderOf(path))) static_cast<void>(ReplaceWholeFile(path, Encode(entries)));
}

class Memory {
 public:
  std::optional<uint32_t> Checksum(const File& database, const Stamp& stamp) {
    // The lock is held even while a database is read through. A second thread that wants the same
    // file waits and then finds the result, but one that wants another file waits as well.
    const std::lock_guard lock(mutex_);
    if (const auto known = known_.find(stamp); known != known_.end()) return known->second;
    const std::optional<std::string> path = ChecksumMemoryPath();
    if (path) {
      // The cache file is read again at each miss, because another process may have added to it
      // since.
      for (const Entry& entry : ReadEntries(*path)) known_.emplace(ToStamp(entry), entry.checksum);
      if (const auto known = known_.find(stamp); known != known_.end()) return known->second;
    }
    const std::optional<uint32_t> checksum = ChecksumOf(database);
    // A failed reading is not remembered, so the next request tries again.
    if (!checksum) return std::nullopt;
    known_.emplace(stamp, *checksum);
    if (path) WriteEntry(*path, ToEntry(stamp, *checksum));
    return checksum;
  }

 private:
  struct Order {
    bool operator()(const Stamp& a, const Stamp& b) const {
      // All five fields take part, so a difference in any one of them makes a new key.
      return std::tie(a.device, a.inode, a.size, a.changed, a.written) <
             std::tie(b.device, b.inode, b.size, b.changed, b.written);
    }
  };

  std::mutex mutex_;
  std::map<Stamp, uint32_t, Order> known_;
};

}  // namespace

std::optional<Stamp> SettledStamp(const File& file) {
  constexpr auto kClockStep = 50ms;
  struct stat status;
  if (::fstat(file.descriptor(), &status) != 0) return std::nullopt;
  const auto changed = status.st_ctim.tv_sec * 1s + status.st_ctim.tv_nsec * 1ns;
  const auto written = status.st_mtim.tv_sec * 1s + status.st_mtim.tv_nsec * 1ns;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // A file changed 20 ms ago gets no stamp, as a further write could still leave the same time.
  // The absolute value also covers a change time slightly ahead of the clock.
  if (std::chrono::abs(now - changed) < kClockStep) return std::nullopt;
  return Stamp{status.st_dev, status.st_ino, status.st_size, changed, written};
}

std::optional<uint32_t> RememberedChecksum(const File& database,
                                           const std::optional<Stamp>& stamp) {
  // Without a stamp there is no key, so the file is read through and nothing is stored.
  if (!stamp) return ChecksumOf(database);
  static Memory memory;
  return memory.Checksum(database, *stamp);
}

std::optional<std::string> ChecksumMemoryPath() {
  const char* const caches = std::getenv("XDG_CACHE_HOME");
  const char* const home = std::getenv("HOME");
  std::string folder;
  // An empty or relative folder is passed over in favour of HOME: "/home/u" leads to
  // "/home/u/.cache/vrk_bd/text-index-checks".
  if (caches && *caches == '/') {
    folder = caches;
  } else if (home && *home == '/') {
    folder = Concat(home, "/.cache");
  } else {
    return std::nullopt;
  }
  const std::optional<std::string> engine_folder = TryFromUtf8(folder);
  if (!engine_folder) return std::nullopt;
  return JoinPath(JoinPath(*engine_folder, "vrk_bd"), "text-index-checks");
}

}  // namespace vrk::sssind
