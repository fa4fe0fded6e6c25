#include "documents/archives/zip_headers.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "platform/bytes.h"
#include "platform/file.h"

namespace vrk {
namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr uint32_t kDescriptorSignature = 0x08074b50;

constexpr size_t kEndSize = 22, kZip64LocatorSize = 20, kZip64EndSize = 56;
constexpr size_t kCentralSize = 46, kLocalSize = 30;
constexpr size_t kMaxCommentSize = UINT16_MAX;

constexpr uint16_t kZip64Extra = 0x0001;
constexpr uint16_t kSizesFollowData = 1 << 3;
constexpr uint32_t kInZip64 = UINT32_MAX;  ///< a 32-bit field whose value is in the zip64 extra

/// What a header states of an entry's data.
struct Stated {
  std::string name;
  uint16_t method = 0;
  uint32_t crc = 0;
  uint64_t compressed_size = 0;
  uint64_t size = 0;

  bool operator==(const Stated&) const = default;
};

/// Bytes of the archive, read where asked; a read past the end fails.
class Archive {
 public:
  explicit Archive(const File& file) : file_(file), size_(file.Size()) {}

  std::optional<std::string> Read(uint64_t offset, uint64_t count) const {
    if (offset > size_ || count > size_ - offset) return std::nullopt;
    std::string bytes(count, '\0');
    if (!file_.ReadAt(offset, bytes)) return std::nullopt;
    return bytes;
  }

  uint64_t size() const { return size_; }

 private:
  const File& file_;
  uint64_t size_;
};

template <Plain T>
T At(std::string_view bytes, size_t offset) {
  return Load<T>(bytes.data() + offset);
}

/// The place and length of the central directory.
struct Directory {
  uint64_t offset = 0, size = 0;
};

/// The end record that leaves no bytes after its comment, or else the last one.
std::optional<uint64_t> FindEnd(const Archive& archive) {
  const uint64_t tail_size = std::min<uint64_t>(archive.size(), kEndSize + kMaxCommentSize);
  const uint64_t tail_start = archive.size() - tail_size;
  const std::optional<std::string> tail = archive.Read(tail_start, tail_size);
  if (!tail || tail->size() < kEndSize) return std::nullopt;
  std::optional<uint64_t> last;
  for (size_t at = tail->size() - kEndSize + 1; at-- > 0;) {
    if (At<uint32_t>(*tail, at) != kEndSignature) continue;
    if (at + kEndSize + At<uint16_t>(*tail, at + 20) == tail->size()) return tail_start + at;
    if (!last) last = tail_start + at;
  }
  return last;
}

std::optional<Directory> FindDirectory(const Archive& archive) {
  const std::optional<uint64_t> end_at = FindEnd(archive);
  const std::optional<std::string> end = end_at ? archive.Read(*end_at, kEndSize) : std::nullopt;
  if (!end) return std::nullopt;
  const Directory directory = {At<uint32_t>(*end, 16), At<uint32_t>(*end, 12)};
  if (directory.offset != kInZip64 && directory.size != kInZip64) {
    return directory.offset + directory.size <= *end_at ? std::optional(directory) : std::nullopt;
  }

  if (*end_at < kZip64LocatorSize) return std::nullopt;
  const auto locator = archive.Read(*end_at - kZip64LocatorSize, kZip64LocatorSize);
  if (!locator || At<uint32_t>(*locator, 0) != kZip64LocatorSignature) return std::nullopt;
  const auto end64 = archive.Read(At<uint64_t>(*locator, 8), kZip64EndSize);
  if (!end64 || At<uint32_t>(*end64, 0) != kZip64EndSignature) return std::nullopt;
  const Directory directory64 = {At<uint64_t>(*end64, 48), At<uint64_t>(*end64, 40)};
  const bool before_end =
      directory64.offset <= *end_at && directory64.size <= *end_at - directory64.offset;
  return before_end ? std::optional(directory64) : std::nullopt;
}

/// The data of the zip64 extra field, when there is one.
std::optional<std::string_view> FindZip64(std::string_view extra) {
  while (extra.size() >= 4) {
    const uint16_t id = At<uint16_t>(extra, 0), size = At<uint16_t>(extra, 2);
    if (size > extra.size() - 4) return std::nullopt;
    if (id == kZip64Extra) return extra.substr(4, size);
    extra.remove_prefix(4 + size);
  }
  return std::nullopt;
}

/// Replaces each of `fields` that refers to the zip64 extra field by its value there, in order.
bool Widen(std::string_view extra, std::initializer_list<uint64_t*> fields) {
  const std::optional<std::string_view> values = FindZip64(extra);
  size_t next = 0;
  for (uint64_t* const field : fields) {
    if (*field != kInZip64) continue;
    if (!values || values->size() < 8 * (next + 1)) return false;
    *field = At<uint64_t>(*values, 8 * next++);
  }
  return true;
}

struct CentralRecord {
  Stated stated;
  uint16_t flags = 0;
  uint64_t local_offset = 0;
};

std::optional<CentralRecord> ReadCentralRecord(const Archive& archive, uint64_t index) {
  const std::optional<Directory> directory = FindDirectory(archive);
  const auto bytes = directory ? archive.Read(directory->offset, directory->size) : std::nullopt;
  if (!bytes) return std::nullopt;
  std::string_view rest = *bytes;
  for (uint64_t i = 0;; ++i) {
    if (rest.size() < kCentralSize || At<uint32_t>(rest, 0) != kCentralSignature) {
      return std::nullopt;
    }
    const size_t name_size = At<uint16_t>(rest, 28), extra_size = At<uint16_t>(rest, 30);
    const size_t record_size = kCentralSize + name_size + extra_size + At<uint16_t>(rest, 32);
    if (record_size > rest.size()) return std::nullopt;
    if (i < index) {
      rest.remove_prefix(record_size);
      continue;
    }
    CentralRecord record = {.stated = {.name = std::string(rest.substr(kCentralSize, name_size)),
                                       .method = At<uint16_t>(rest, 10),
                                       .crc = At<uint32_t>(rest, 16),
                                       .compressed_size = At<uint32_t>(rest, 20),
                                       .size = At<uint32_t>(rest, 24)},
                            .flags = At<uint16_t>(rest, 8),
                            .local_offset = At<uint32_t>(rest, 42)};
    const std::string_view extra = rest.substr(kCentralSize + name_size, extra_size);
    if (!Widen(extra,
               {&record.stated.size, &record.stated.compressed_size, &record.local_offset})) {
      return std::nullopt;
    }
    return record;
  }
}

struct LocalRecord {
  Stated stated;
  uint16_t flags = 0;
  uint64_t data_offset = 0;
  bool zip64 = false;  ///< so that a data descriptor has sizes of 8 bytes
};

std::optional<LocalRecord> ReadLocalRecord(const Archive& archive, uint64_t offset) {
  const std::optional<std::string> fixed = archive.Read(offset, kLocalSize);
  if (!fixed || At<uint32_t>(*fixed, 0) != kLocalSignature) return std::nullopt;
  const size_t name_size = At<uint16_t>(*fixed, 26), extra_size = At<uint16_t>(*fixed, 28);
  const auto variable = archive.Read(offset + kLocalSize, name_size + extra_size);
  if (!variable) return std::nullopt;
  const std::string_view extra = std::string_view(*variable).substr(name_size);
  LocalRecord record = {.stated = {.name = variable->substr(0, name_size),
                                   .method = At<uint16_t>(*fixed, 8),
                                   .crc = At<uint32_t>(*fixed, 14),
                                   .compressed_size = At<uint32_t>(*fixed, 18),
                                   .size = At<uint32_t>(*fixed, 22)},
                        .flags = At<uint16_t>(*fixed, 6),
                        .data_offset = offset + kLocalSize + name_size + extra_size,
                        .zip64 = FindZip64(extra).has_value()};
  if (!Widen(extra, {&record.stated.size, &record.stated.compressed_size})) return std::nullopt;
  return record;
}

/// Takes the checksum and sizes from the data descriptor that follows `data_size` bytes of data.
bool TakeDescriptor(const Archive& archive, uint64_t data_size, LocalRecord& local) {
  const size_t width = local.zip64 ? 8 : 4;
  const std::optional<std::string> bytes =
      archive.Read(local.data_offset + data_size, 4 + 4 + 2 * width);
  if (!bytes) return false;
  const bool has_signature = At<uint32_t>(*bytes, 0) == kDescriptorSignature;
  const std::string_view fields = std::string_view(*bytes).substr(has_signature ? 4 : 0);
  const auto size_at = [&](size_t offset) -> uint64_t {
    return local.zip64 ? At<uint64_t>(fields, offset) : At<uint32_t>(fields, offset);
  };
  local.stated.crc = At<uint32_t>(fields, 0);
  local.stated.compressed_size = size_at(4);
  local.stated.size = size_at(4 + width);
  return true;
}

/// Whether the entry's local header, and the descriptor after its data if it defers to one, state
/// what the central directory does.
bool LocalHeaderAgrees(const Archive& archive, const CentralRecord& record) {
  std::optional<LocalRecord> local = ReadLocalRecord(archive, record.local_offset);
  if (!local) return false;
  const Stated& central = record.stated;
  if (!(local->flags & kSizesFollowData)) return local->stated == central;

  // A writer that streams leaves out of the local header what it does not know yet.
  const auto left_out_or_same = [](uint64_t early, uint64_t final) {
    return early == 0 || early == final;
  };
  const Stated early = local->stated;
  return early.name == central.name && early.method == central.method &&
         left_out_or_same(early.crc, central.crc) &&
         left_out_or_same(early.compressed_size, central.compressed_size) &&
         left_out_or_same(early.size, central.size) &&
         TakeDescriptor(archive, central.compressed_size, *local) && local->stated == central;
}

}  // namespace

bool HeadersAgree(std::string_view path, uint64_t index, const CentralEntry& central) {
  const std::optional<File> file = File::Open(path);
  if (!file) return false;
  const Archive archive(*file);
  const std::optional<CentralRecord> record = ReadCentralRecord(archive, index);
  return record && record->stated.name == central.name &&
         record->stated.compressed_size == central.compressed_size &&
         record->stated.size == central.size && LocalHeaderAgrees(archive, *record);
}

}  // namespace vrk
