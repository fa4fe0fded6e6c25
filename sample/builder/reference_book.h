// A reference book as the builder takes it, and its source form; see docs/builder.md.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vrk_bd.h"

namespace vrk::builder {

struct ReferenceRecord {
  int32_t code = 0;
  int32_t parent = VRK_NO_CODE;
  std::string rubric_number;
  std::vector<std::string> names;  ///< the main one first
};

struct ReferenceTable {
  std::string name;
  std::string title;
  bool rubrics = false;
  std::vector<ReferenceRecord> records;
};

struct ReferenceBook {
  int32_t version = 1;
  std::string description;
  std::vector<ReferenceTable> tables;
};

/// Takes an ini file in UTF-8. Throws a BuildError that begins with "`file`:line".
ReferenceBook ParseReferenceBook(std::string_view source, std::string_view file);

}  // namespace vrk::builder
