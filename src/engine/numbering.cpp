/*
 * Lays the records of the open databases end to end, so that one bit set can hold documents from
 * several of them. Global numbers start at 0, while record numbers start at 1.
 */
#include "engine/numbering.h"

#include <algorithm>

namespace vrk {

GlobalNumbering::GlobalNumbering(const OpenSet& databases) {
  for (const OpenSet::Slot& slot : databases.slots()) {
    const uint32_t count = slot.database->record_count();
    // Two databases of 100 and 50 records start at 0 and 100, with a total of 150.
    ranges_.push_back({slot.number, slot.database->number(), total_, count});
    total_ += count;
  }
}

size_t GlobalNumbering::SlotOf(uint32_t global) const {
  // Finds the first range that starts beyond the number and steps back one: with starts 0 and 100,
  // number 99 gives slot 0 and 100 gives slot 1. The number must lie below total().
  return std::ranges::upper_bound(ranges_, global, {}, &Range::first) - ranges_.begin() - 1;
}

std::optional<uint32_t> GlobalNumbering::GetGlobNum_ENRec(ENRec document) const {
  const auto range = std::ranges::find(ranges_, uint16_t{document.database}, &Range::slot_number);
  if (range == ranges_.end() || document.record < 1 || document.record > range->count) {
    return std::nullopt;
  }
  return range->first + document.record - 1;
}

ENRec GlobalNumbering::GetENRec_GlobNum(uint32_t global) const {
  const Range& range = ranges_[SlotOf(global)];
  return {range.store_number, global - range.first + 1};
}

Bitset GlobalNumbering::SetOf(std::span<const ENRec> documents) const {
  Bitset set(total_);
  for (const ENRec document : documents) {
    if (const std::optional<uint32_t> global = GetGlobNum_ENRec(document)) set.SetBit(*global);
  }
  return set;
}

DocumentList GlobalNumbering::ListOf(const Bitset& set) const {
  DocumentList documents;
  documents.reserve(set.Count());
  set.ForEachBit([&](uint32_t global) { documents.push_back(GetENRec_GlobNum(global)); });
  return documents;
}

}  // namespace vrk
