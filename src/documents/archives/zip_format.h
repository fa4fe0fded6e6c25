// The records of a ZIP archive that state an entry's place, checksum and sizes, byte for byte.
#pragma once

#include <cstdint>

namespace vrk {

inline constexpr uint32_t kZipEndSignature = 0x06054b50;
inline constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
inline constexpr uint32_t kZip64EndSignature = 0x06064b50;
inline constexpr uint32_t kZipCentralSignature = 0x02014b50;
inline constexpr uint32_t kZipLocalSignature = 0x04034b50;
inline constexpr uint32_t kZipDescriptorSignature = 0x08074b50;

/// The id of the extra field that holds the values of 32-bit fields that are kInZip64.
inline constexpr uint16_t kZip64ExtraId = 0x0001;
inline constexpr uint32_t kInZip64 = UINT32_MAX;
/// A count of the end record that is kept in the zip64 end record.
inline constexpr uint16_t kCountInZip64 = UINT16_MAX;

/// A flag of an entry: its local header may leave the checksum and sizes to a data descriptor.
inline constexpr uint16_t kZipSizesFollowData = 1 << 3;

#pragma pack(push, 1)
/// Ends the archive, followed by a comment.
struct ZipEnd {
  uint32_t signature;
  uint16_t disk, directory_disk, disk_entries, entries;
  uint32_t directory_size, directory_offset;
  uint16_t comment_size;
};

/// Stands right before ZipEnd when the directory's place is in a Zip64End.
struct Zip64Locator {
  uint32_t signature;
  uint32_t disk;
  uint64_t end_offset;
  uint32_t disks;
};

struct Zip64End {
  uint32_t signature;
  uint64_t record_size;
  uint16_t made_by, needed;
  uint32_t disk, directory_disk;
  uint64_t disk_entries, entries, directory_size, directory_offset;
};

/// One record of the central directory, followed by its name, extra fields and comment.
struct ZipCentralHeader {
  uint32_t signature;
  uint16_t made_by, needed, flags, method, time, date;
  uint32_t crc, compressed_size, size;
  uint16_t name_size, extra_size, comment_size, disk, internal_attributes;
  uint32_t external_attributes, local_offset;
};

/// Stands before an entry's data, followed by its name and extra fields.
struct ZipLocalHeader {
  uint32_t signature;
  uint16_t needed, flags, method, time, date;
  uint32_t crc, compressed_size, size;
  uint16_t name_size, extra_size;
};

struct ZipExtraField {
  uint16_t id, size;
};
#pragma pack(pop)

static_assert(sizeof(ZipEnd) == 22 && sizeof(Zip64Locator) == 20 && sizeof(Zip64End) == 56);
static_assert(sizeof(ZipCentralHeader) == 46 && sizeof(ZipLocalHeader) == 30);

}  // namespace vrk
