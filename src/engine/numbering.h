// Global document numbers: one numbering over all open databases, in slot order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/bitset.h"
#include "engine/lists.h"
#include "engine/open_set.h"

namespace vrk {

/// A picture of the open set as it is now: make one for an operation and let it go.
class GlobalNumbering {
 public:
  explicit GlobalNumbering(const OpenSet& databases);

  /// The number of all documents; global numbers lie below it.
  uint32_t total() const { return total_; }

  /// The global number of the first record of a slot.
  uint32_t FirstOfSlot(size_t slot) const { return ranges_[slot].first; }

  /// The slot that a global number falls into.
  size_t SlotOf(uint32_t global) const;

  /// Nothing for a document whose database is not open or has no such record.
  std::optional<uint32_t> GetGlobNum_ENRec(ENRec document) const;
  ENRec GetENRec_GlobNum(uint32_t global) const;

  /// The set of the listed documents that exist.
  Bitset SetOf(std::span<const ENRec> documents) const;

  /// The documents of a set, in global order.
  DocumentList ListOf(const Bitset& set) const;

 private:
  struct Range {
    uint16_t slot_number;   ///< how lists name the database
    uint16_t store_number;  ///< how its header does
    uint32_t first;
    uint32_t count;
  };

  std::vector<Range> ranges_;
  uint32_t total_ = 0;
};

}  // namespace vrk
