// The list of a text's dated versions (.sdt); see docs/formats/texts.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/dates.h"

namespace vrk {

/// The value of the card field D_updT that holds the date of the stored dated text.
inline constexpr size_t kDatedTextUpdate = 4;

/// The version of `list` with the latest date that is not after `today`: its date, and then ";"
/// and a name for each version of that date, as in "2003-05-10;a;b". Nothing when there is none.
std::optional<std::string> GetTextVersionToday(std::string_view list, PackedDate today);

/// The date of such a version.
std::string_view DateOfVersion(std::string_view version);

/// Whether such a version bears a card's date, which may be written as in the list or, like every
/// other date of a card, day first.
bool IsVersionOf(std::string_view version, std::string_view card_date);

}  // namespace vrk
