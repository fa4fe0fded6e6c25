// The date test: what a list of date entries asks of every single date.
#pragma once

#include <span>

#include "search/fields/key_range.h"
#include "vrk_bd.h"

namespace vrk {

/// The packed dates that satisfy one entry: none when it names no day.
KeyRange DatesOf(const MASKA_Date& entry);

/// The packed dates that pass the test: those that satisfy every entry whose operator is VRK_AND.
/// The test binds the other entries too, so an "or" cannot reach outside these dates.
KeyRange FiltrDateSps(std::span<const MASKA_Date> dates);

}  // namespace vrk
