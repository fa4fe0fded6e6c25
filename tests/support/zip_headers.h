// The fields of a ZIP archive's headers that state an entry's checksum and sizes, to damage them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vrk::test {

struct ZipHeaderField {
  enum Header {
    kLocal,
    kCentral,
    kDescriptor
  };  ///< the descriptor follows the data, if it is there

  std::string_view name;
  Header header;
  size_t offset;  ///< from the start of the header
  bool checksum;  ///< changed by one bit, where a size is set to 0
};

/// The checksum, compressed size and size in the local header, the central directory and the data
/// descriptor.
const std::vector<ZipHeaderField>& ZipSizeFields();

enum class Spoilt {
  kDamaged,
  kAllowed,  ///< a 0 in the local header of an entry that has a descriptor: the value is left out
  kAbsent,   ///< the entry has no descriptor, and nothing was changed
};

/// Changes `field` in the headers of the entry `entry` of the archive's bytes.
Spoilt SpoilZipHeader(std::string& archive, std::string_view entry, const ZipHeaderField& field);

/// Makes every header of the entry `entry` state `size` as its size, and leaves the rest alone.
void StateZipSize(std::string& archive, std::string_view entry, uint32_t size);

/// An archive with the entries of both and both their central directories: that of `first` ends
/// first, and that of `last` at the end of the file. Neither may use zip64 or have a comment.
std::string WithTwoDirectories(std::string_view first, std::string_view last);

}  // namespace vrk::test
