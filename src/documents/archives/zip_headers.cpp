#include "documents/archives/zip_headers.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

#include "documents/archives/zip_format.h"
#include "platform/bytes.h"
#include "platform/file.h"

namespace vrk {
namespace {

constexpr size_t kMaxCommentSize = UINT16_MAX;

/// What a header states of an entry's data.
struct Stated {
  std::string name;
  uint16_t method = 0;
  uint32_t crc = 0;
  uint64_t compressed_size = 0;
  uint64_t size = 0;

  bool operator==(const Stated&) const = default;
};

template <Plain T>
T At(std::string_view bytes, size_t offset = 0) {
  return Load<T>(bytes.data() + offset);
}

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

  /// A record with its signature.
  template <Plain Record>
  std::optional<Record> ReadRecord(uint64_t offset, uint32_t signature) const {
    const std::optional<std::string> bytes = Read(offset, sizeof(Record));
    if (!bytes || At<uint32_t>(*bytes) != signature) return std::nullopt;
    return At<Record>(*bytes);
  }

  uint64_t size() const { return size_; }

 private:
  const File& file_;
  uint64_t size_;
};

/// The place, length and number of records of a central directory, as an end record states them.
struct Directory {
  uint64_t offset = 0, size = 0, entries = 0;
};

/// The end records where libzip looks for them: in the tail that can hold the longest comment
/// after one, and a zip64 locator before it.
std::vector<uint64_t> FindEnds(const Archive& archive) {
  constexpr uint64_t kTailSize = sizeof(Zip64Locator) + sizeof(ZipEnd) + kMaxCommentSize;
  const uint64_t tail_size = std::min<uint64_t>(archive.size(), kTailSize);
  const uint64_t tail_start = archive.size() - tail_size;
  const std::optional<std::string> tail = archive.Read(tail_start, tail_size);
  std::vector<uint64_t> ends;
  if (!tail || tail->size() < sizeof(ZipEnd)) return ends;
  for (size_t at = 0; at + sizeof(ZipEnd) <= tail->size(); ++at) {
    if (At<uint32_t>(*tail, at) == kZipEndSignature) ends.push_back(tail_start + at);
  }
  return ends;
}

/// A directory that lies before the end record.
std::optional<Directory> Before(uint64_t end_at, Directory directory) {
  const bool before = directory.offset <= end_at && directory.size <= end_at - directory.offset;
  return before ? std::optional(directory) : std::nullopt;
}

/// The directories that an end record leads to: by its own fields, and by the zip64 end record
/// that a locator before it names. A reader may follow either.
std::vector<Directory> DirectoriesOf(const Archive& archive, uint64_t end_at) {
  std::vector<Directory> directories;
  const auto end = archive.ReadRecord<ZipEnd>(end_at, kZipEndSignature);
  if (!end) return directories;
  const auto locator =
      end_at < sizeof(Zip64Locator)
          ? std::nullopt
          : archive.ReadRecord<Zip64Locator>(end_at - sizeof(Zip64Locator), kZip64LocatorSignature);
  const auto end64 = locator ? archive.ReadRecord<Zip64End>(locator->end_offset, kZip64EndSignature)
                             : std::nullopt;
  if (end->directory_offset != kInZip64 && end->directory_size != kInZip64) {
    // An archive of more entries than the end record can count leaves the count to zip64.
    const bool counted_in_zip64 = end->entries == kCountInZip64 && end64;
    const Directory stated = {end->directory_offset, end->directory_size,
                              counted_in_zip64 ? end64->entries : end->entries};
    if (const auto directory = Before(end_at, stated)) directories.push_back(*directory);
  }
  if (end64) {
    const Directory stated = {end64->directory_offset, end64->directory_size, end64->entries};
    if (const auto directory = Before(end_at, stated)) directories.push_back(*directory);
  }
  return directories;
}

/// The size of the central record at the start of `bytes`, when a whole one is there.
std::optional<size_t> RecordSize(std::string_view bytes) {
  if (bytes.size() < sizeof(ZipCentralHeader)) return std::nullopt;
  const ZipCentralHeader header = At<ZipCentralHeader>(bytes);
  const size_t size = sizeof header + header.name_size + header.extra_size + header.comment_size;
  if (header.signature != kZipCentralSignature || size > bytes.size()) return std::nullopt;
  return size;
}

/// The bytes of the directory's records, when they are all whole.
std::optional<std::string> ReadRecords(const Archive& archive, const Directory& directory) {
  std::optional<std::string> bytes = archive.Read(directory.offset, directory.size);
  if (!bytes) return std::nullopt;
  std::string_view rest = *bytes;
  for (uint64_t i = 0; i < directory.entries; ++i) {
    const std::optional<size_t> size = RecordSize(rest);
    if (!size) return std::nullopt;
    rest.remove_prefix(*size);
  }
  bytes->resize(bytes->size() - rest.size());
  return bytes;
}

/// The data of the zip64 extra field, when there is one.
std::optional<std::string_view> FindZip64(std::string_view extra) {
  while (extra.size() >= sizeof(ZipExtraField)) {
    const ZipExtraField field = At<ZipExtraField>(extra);
    extra.remove_prefix(sizeof field);
    if (field.size > extra.size()) return std::nullopt;
    if (field.id == kZip64ExtraId) return extra.substr(0, field.size);
    extra.remove_prefix(field.size);
  }
  return std::nullopt;
}

/// Replaces each of `fields` that is kInZip64 by the next value of the zip64 extra field.
bool Widen(std::string_view extra, std::initializer_list<uint64_t*> fields) {
  const std::optional<std::string_view> values = FindZip64(extra);
  size_t next = 0;
  for (uint64_t* const field : fields) {
    if (*field != kInZip64) continue;
    if (!values || values->size() < sizeof(uint64_t) * (next + 1)) return false;
    *field = At<uint64_t>(*values, sizeof(uint64_t) * next++);
  }
  return true;
}

struct CentralRecord {
  Stated stated;
  uint64_t local_offset = 0;
};

std::optional<CentralRecord> ReadCentralRecord(std::string_view directory, uint64_t index) {
  for (uint64_t i = 0; i < index; ++i) {
    const std::optional<size_t> size = RecordSize(directory);
    if (!size) return std::nullopt;
    directory.remove_prefix(*size);
  }
  if (!RecordSize(directory)) return std::nullopt;
  const ZipCentralHeader header = At<ZipCentralHeader>(directory);
  CentralRecord record = {
      .stated = {.name = std::string(directory.substr(sizeof header, header.name_size)),
                 .method = header.method,
                 .crc = header.crc,
                 .compressed_size = header.compressed_size,
                 .size = header.size},
      .local_offset = header.local_offset};
  const std::string_view extra =
      directory.substr(sizeof header + header.name_size, header.extra_size);
  Stated& stated = record.stated;
  if (!Widen(extra, {&stated.size, &stated.compressed_size, &record.local_offset})) {
    return std::nullopt;
  }
  return record;
}

struct LocalRecord {
  Stated stated;
  uint16_t flags = 0;
  uint64_t data_offset = 0;
  bool zip64 = false;  ///< so that a data descriptor has sizes of 8 bytes
};

std::optional<LocalRecord> ReadLocalRecord(const Archive& archive, uint64_t offset) {
  const auto header = archive.ReadRecord<ZipLocalHeader>(offset, kZipLocalSignature);
  if (!header) return std::nullopt;
  const uint64_t names_at = offset + sizeof(ZipLocalHeader);
  const auto variable = archive.Read(names_at, header->name_size + header->extra_size);
  if (!variable) return std::nullopt;
  const std::string_view extra = std::string_view(*variable).substr(header->name_size);
  LocalRecord record = {.stated = {.name = variable->substr(0, header->name_size),
                                   .method = header->method,
                                   .crc = header->crc,
                                   .compressed_size = header->compressed_size,
                                   .size = header->size},
                        .flags = header->flags,
                        .data_offset = names_at + variable->size(),
                        .zip64 = FindZip64(extra).has_value()};
  if (!Widen(extra, {&record.stated.size, &record.stated.compressed_size})) return std::nullopt;
  return record;
}

/// Takes the checksum and sizes from the data descriptor that follows `data_size` bytes of data.
bool TakeDescriptor(const Archive& archive, uint64_t data_size, LocalRecord& local) {
  const size_t width = local.zip64 ? sizeof(uint64_t) : sizeof(uint32_t);
  const size_t with_signature = 2 * sizeof(uint32_t) + 2 * width;
  const std::optional<std::string> bytes =
      archive.Read(local.data_offset + data_size, with_signature);
  if (!bytes) return false;
  const bool has_signature = At<uint32_t>(*bytes) == kZipDescriptorSignature;
  const std::string_view fields =
      std::string_view(*bytes).substr(has_signature ? sizeof(uint32_t) : 0);
  const auto size_at = [&](size_t offset) -> uint64_t {
    return local.zip64 ? At<uint64_t>(fields, offset) : At<uint32_t>(fields, offset);
  };
  local.stated.crc = At<uint32_t>(fields);
  local.stated.compressed_size = size_at(sizeof(uint32_t));
  local.stated.size = size_at(sizeof(uint32_t) + width);
  return true;
}

/// Whether the entry's local header, and the descriptor after its data if it defers to one, state
/// what the central directory does.
bool LocalHeaderAgrees(const Archive& archive, const CentralRecord& record) {
  std::optional<LocalRecord> local = ReadLocalRecord(archive, record.local_offset);
  if (!local) return false;
  const Stated& central = record.stated;
  if (!(local->flags & kZipSizesFollowData)) return local->stated == central;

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

std::optional<std::string> ReadCentralDirectory(std::string_view path) {
  const std::optional<File> file = File::Open(path);
  if (!file) return std::nullopt;
  const Archive archive(*file);
  std::optional<std::string> agreed, empty;
  for (const uint64_t end_at : FindEnds(archive)) {
    for (const Directory& directory : DirectoriesOf(archive, end_at)) {
      std::optional<std::string> records = ReadRecords(archive, directory);
      if (!records) continue;
      // A directory of no records, such as that of an empty ZIP file kept in the archive or in
      // its comment, names no entry that a reader could take for another.
      if (records->empty()) {
        empty.emplace();
        continue;
      }
      if (agreed && *agreed != *records) return std::nullopt;
      agreed = std::move(records);
    }
  }
  return agreed ? agreed : empty;
}

bool HeadersAgree(std::string_view path, std::string_view directory, uint64_t index,
                  const CentralEntry& central) {
  const std::optional<File> file = File::Open(path);
  if (!file) return false;
  const Archive archive(*file);
  const std::optional<CentralRecord> record = ReadCentralRecord(directory, index);
  return record && record->stated.name == central.name && record->stated.method == central.method &&
         record->stated.crc == central.crc &&
         record->stated.compressed_size == central.compressed_size &&
         record->stated.size == central.size && LocalHeaderAgrees(archive, *record);
}

}  // namespace vrk
