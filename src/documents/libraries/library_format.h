// The headers of a component library, byte for byte; see docs/formats/component-library.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vrk {

inline constexpr std::string_view kTextLibraryTag = "txtLib";
inline constexpr std::string_view kPictureLibraryTag = "pcxLib";

#pragma pack(push, 1)
struct LibraryHeader {
  char tag[6];
  char unused[58];
  char name[60];
};

/// Stands before each entry's data.
struct LibraryEntryHeader {
  char unused1;
  char file_name[13];
  uint32_t size;
  char unused2[8];
  uint32_t in_arj;  ///< 1: the data is an arj archive that holds the file
  char names[60];   ///< the component name and then a second name, each with a terminator
};
#pragma pack(pop)

static_assert(sizeof(LibraryHeader) == 124 && offsetof(LibraryHeader, name) == 64);
static_assert(sizeof(LibraryEntryHeader) == 90 && offsetof(LibraryEntryHeader, in_arj) == 26);

}  // namespace vrk
