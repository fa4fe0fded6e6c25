// Dates as texts and as the numbers that indexes and headers hold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vrk {

/// year * 512 + month * 32 + day, so that numeric order is date order.
using PackedDate = uint32_t;

/// The end date of a document whose validity has no end.
inline constexpr std::string_view kNoEndDate = "01/01/1800";

/// Reads dd.mm.yyyy, whatever the separators are, without a range check.
PackedDate PackDate(std::string_view text);

/// PackDate for a text that names a day: its day, month and year are numbers, blanks aside, with
/// the day at most 31 and the month at most 12; a part left blank is 0. Nothing for any other
/// text, which PackDate might take for another day: 41.02.1998 packs as 09.03.1998.
std::optional<PackedDate> ReadDate(std::string_view text);

/// dd/mm/yyyy.
std::string PackedDateToText(PackedDate date);

/// "07 март 1999" for 07.03.1999: the dictionary forms under which texts are indexed.
std::string DateToWords(std::string_view text);

/// The current local date.
PackedDate Today();

}  // namespace vrk
