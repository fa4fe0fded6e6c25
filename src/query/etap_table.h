// The stage table: which combinations of kinds answer a query that nothing matches in full, and
// which of them are worth the most.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "query/kinds.h"

namespace vrk {

struct EtapRow {
  /// The row's stage holds the documents that match every kind of the key.
  KindMask key;

  /// For 4, 3, 2 and 1 card kinds in the query, each without and with text; -1 for none.
  std::array<int8_t, 8> positions;

  /// The stage's place in the answer, counted from 1; nothing when it takes no part.
  std::optional<size_t> Position(int card_count, bool text_present) const;
};

inline constexpr size_t kEtapRows = 30;
extern const std::array<EtapRow, kEtapRows> EtapTable;

std::optional<size_t> FindEtapRow(KindMask key);

}  // namespace vrk
