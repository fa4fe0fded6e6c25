// What is known about the links to the document last asked about.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/link_types.h"
#include "engine/lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk {

/// A host asks about one document many times over while it shows its card. Failures are never
/// kept, and flags never stand in for lists: a flag may speak for the first database only.
struct LinkCache {
  /// Forgets everything unless it is about this document in these databases.
  void TurnTo(std::string_view asked_reg_num, const NumberList& asked_databases) {
    asked_reg_num = TrimRight(asked_reg_num);
    if (EqualsIgnoringCase(reg_num, asked_reg_num) && databases == asked_databases) return;
    *this = {std::string(asked_reg_num), asked_databases};
  }

  std::string reg_num;
  NumberList databases;

  /// Cached flags count only once the document itself has been found in some database.
  bool document_found = false;
  std::array<std::optional<bool>, kLinkFlags> flags;
  std::array<std::optional<DocumentList>, kLinkSlots> lists;
};

}  // namespace vrk
