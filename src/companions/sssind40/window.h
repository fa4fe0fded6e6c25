// Whether the words of one document stand close enough together.
#pragma once

#include <cstdint>
#include <span>

namespace vrk::sssind {

/// For each slot, the ascending places where the document fills it.
using SlotPlaces = std::span<const std::span<const uint32_t>>;

/// Whether every slot can have a place of its own within `width` places, with `ordered` each after
/// that of the slot before it.
bool FitsWindow(SlotPlaces slots, uint32_t width, bool ordered);

}  // namespace vrk::sssind
