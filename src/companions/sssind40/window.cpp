#include "companions/sssind40/window.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vrk::sssind {
namespace {

/// The earliest place for each slot leaves the most room for the next.
bool FitsInOrder(SlotPlaces slots, uint32_t start, uint32_t width) {
  uint32_t last = start;
  for (const std::span<const uint32_t> places : slots.subspan(1)) {
    const auto next = std::ranges::upper_bound(places, last);
    if (next == places.end() || *next - start >= width) return false;
    last = *next;
  }
  return true;
}

/// Gives the slots places of their own in one window. Two slots may want the same word, so this is
/// a bipartite matching, found by augmenting paths.
class Seating {
 public:
  Seating(SlotPlaces slots, uint32_t width) : slots_(slots), width_(width) {}

  bool FitsFrom(uint32_t start) {
    start_ = start;
    const auto is_absent = [&](auto places) { return InWindow(places).empty(); };
    if (std::ranges::any_of(slots_, is_absent)) return false;
    holders_.assign(width_, std::nullopt);
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
      tried_.assign(width_, false);
      if (!Seat(slot)) return false;
    }
    return true;
  }

 private:
  std::span<const uint32_t> InWindow(std::span<const uint32_t> places) const {
    return {std::ranges::lower_bound(places, start_),
            std::ranges::lower_bound(places, start_ + width_)};
  }

  bool Seat(size_t slot) {
    for (const uint32_t place : InWindow(slots_[slot])) {
      const uint32_t seat = place - start_;
      if (tried_[seat]) continue;
      tried_[seat] = true;
      if (!holders_[seat] || Seat(*holders_[seat])) {
        holders_[seat] = slot;
        return true;
      }
    }
    return false;
  }

  SlotPlaces slots_;
  uint32_t width_;
  uint32_t start_ = 0;
  std::vector<std::optional<size_t>> holders_;
  std::vector<bool> tried_;
};

}  // namespace

bool FitsWindow(SlotPlaces slots, uint32_t width, bool ordered) {
  if (ordered) {
    return std::ranges::any_of(slots.front(),
                               [&](uint32_t start) { return FitsInOrder(slots, start, width); });
  }
  Seating seating(slots, width);
  return std::ranges::any_of(slots, [&](std::span<const uint32_t> places) {
    return std::ranges::any_of(places, [&](uint32_t start) { return seating.FitsFrom(start); });
  });
}

}  // namespace vrk::sssind
