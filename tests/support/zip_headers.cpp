/*
 * Finds headers in the bytes of a ZIP archive and rewrites single fields in place, or joins two
 * archives into one that holds two central directories. Field changes go through a table of
 * offsets, each relative to the start of a header that is found by its signature. Joining cuts
 * both archives into data, directory and end record, corrects the stored offsets and puts the
 * pieces together in a new order.
 */
#include "support/zip_headers.h"

#include <stdexcept>

#include "platform/bytes.h"

namespace vrk::test {
namespace {

struct Header {
  std::string_view signature;
  size_t fixed_size, name_size_at;
};

constexpr Header kLocal = {"PK\3\4", 30, 26}, kCentral = {"PK\1\2", 46, 28};
constexpr std::string_view kDescriptorSignature = "PK\7\x08";
constexpr uint16_t kSizesFollowData = 1 << 3;

size_t FindHeader(const std::string& archive, std::string_view entry, const Header& header) {
  // The signature's bytes can also occur by chance in an entry's data, so a match counts only when
  // the name's length and the name agree too. The bounds are checked first, because the length is
  // read from inside the fixed part.
  for (size_t at = archive.find(header.signature); at != std::string::npos;
       at = archive.find(header.signature, at + 1)) {
    if (at + header.fixed_size + entry.size() <= archive.size() &&
        Load<uint16_t>(&archive[at + header.name_size_at]) == entry.size() &&
        archive.compare(at + header.fixed_size, entry.size(), entry) == 0) {
      return at;
    }
  }
  throw std::invalid_argument("the archive has no such entry");
}

/// Whether the entry's data is followed by a descriptor of its checksum and sizes.
bool HasDescriptor(const std::string& archive, std::string_view entry) {
  constexpr size_t kFlagsAt = 6;
  return Load<uint16_t>(&archive[FindHeader(archive, entry, kLocal) + kFlagsAt]) & kSizesFollowData;
}

/// The descriptor, which every writer that the tests use begins with its signature.
size_t FindDescriptor(const std::string& archive, std::string_view entry) {
  const size_t at = archive.find(kDescriptorSignature, FindHeader(archive, entry, kLocal));
  if (at == std::string::npos) throw std::invalid_argument("the descriptor has no signature");
  return at;
}

}  // namespace

const std::vector<ZipHeaderField>& ZipSizeFields() {
  using enum ZipHeaderField::Header;
  static const std::vector<ZipHeaderField> fields = {
      {"local checksum", kLocal, 14, true},
      {"local compressed size", kLocal, 18, false},
      {"local size", kLocal, 22, false},
      {"central checksum", kCentral, 16, true},
      {"central compressed size", kCentral, 20, false},
      {"central size", kCentral, 24, false},
      {"descriptor checksum", kDescriptor, 4, true},
      {"descriptor compressed size", kDescriptor, 8, false},
      {"descriptor size", kDescriptor, 12, false},
  };
  return fields;
}

Spoilt SpoilZipHeader(std::string& archive, std::string_view entry, const ZipHeaderField& field) {
  // Read before anything is changed; throws when the entry has no local header, whichever field
  // was asked for.
  const bool has_descriptor = HasDescriptor(archive, entry);
  size_t at = 0;
  switch (field.header) {
    case ZipHeaderField::kLocal:
      at = FindHeader(archive, entry, kLocal);
      break;
    case ZipHeaderField::kCentral:
      at = FindHeader(archive, entry, kCentral);
      break;
    case ZipHeaderField::kDescriptor:
      if (!has_descriptor) return Spoilt::kAbsent;
      at = FindDescriptor(archive, entry);
      break;
  }
  if (field.checksum) {
    archive[at + field.offset] ^= 1;
    return Spoilt::kDamaged;
  }
  Store<uint32_t>(&archive[at + field.offset], 0);
  const bool left_out = has_descriptor && field.header == ZipHeaderField::kLocal;
  return left_out ? Spoilt::kAllowed : Spoilt::kDamaged;
}

void StateZipSize(std::string& archive, std::string_view entry, uint32_t size) {
  for (const ZipHeaderField& field : ZipSizeFields()) {
    // Fields are picked by name, which leaves "local size", "central size" and "descriptor size";
    // renaming entries of the table can change which ones are written.
    if (field.checksum || field.name.find("compressed") != std::string_view::npos) continue;
    if (field.header == ZipHeaderField::kDescriptor && !HasDescriptor(archive, entry)) continue;
    const size_t at = field.header == ZipHeaderField::kLocal ? FindHeader(archive, entry, kLocal)
                      : field.header == ZipHeaderField::kCentral
                          ? FindHeader(archive, entry, kCentral)
                          : FindDescriptor(archive, entry);
    Store<uint32_t>(&archive[at + field.offset], size);
  }
}

namespace {

constexpr size_t kEndSize = 22, kDirectoryOffsetAt = 16, kLocalOffsetAt = 42;

struct Parts {
  std::string data, directory, end;
};

Parts PartsOf(std::string_view archive) {
  // The end record is taken to be exactly the last 22 bytes. An archive of 172 bytes whose
  // directory starts at 100 splits into 100 bytes of data, 50 of directory and 22 of end.
  const size_t end = archive.size() - kEndSize;
  const size_t directory = Load<uint32_t>(&archive[end + kDirectoryOffsetAt]);
  return {std::string(archive.substr(0, directory)),
          std::string(archive.substr(directory, end - directory)),
          std::string(archive.substr(end))};
}

/// Moves every entry that the directory names by `shift` bytes.
void MoveEntries(std::string& directory, uint32_t shift) {
  for (size_t at = 0; at < directory.size();) {
    const size_t local_offset_at = at + kLocalOffsetAt;
    Store(&directory[local_offset_at], Load<uint32_t>(&directory[local_offset_at]) + shift);
    // Steps over the fixed part, the name, the extra field and the comment: with a name of 5 bytes
    // and neither of the others, the next entry begins 51 bytes on.
    at += kCentral.fixed_size + Load<uint16_t>(&directory[at + kCentral.name_size_at]) +
          Load<uint16_t>(&directory[at + 30]) + Load<uint16_t>(&directory[at + 32]);
  }
}

}  // namespace

std::string WithTwoDirectories(std::string_view first, std::string_view last) {
  Parts early = PartsOf(first), late = PartsOf(last);
  // The data of `last` opens the result, so its entries keep their offsets and only those of
  // `first` move. With 100 bytes of late data, 60 of early data and an early directory of 50,
  // `early_at` is 160 and `late_at` is 160 + 50 + 22 = 232.
  MoveEntries(early.directory, late.data.size());
  const uint32_t early_at = late.data.size() + early.data.size();
  Store(&early.end[kDirectoryOffsetAt], early_at);
  const uint32_t late_at = early_at + early.directory.size() + early.end.size();
  Store(&late.end[kDirectoryOffsetAt], late_at);
  return late.data + early.data + early.directory + early.end + late.directory + late.end;
}

}  // namespace vrk::test
