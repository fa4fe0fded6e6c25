// The entry lists of a query, each ended by an empty entry.
//
// The records are packed: read their numbers by value and never bind a reference to one.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dates.h"
#include "engine/words.h"
#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk {

inline bool IsEmpty(const MASKA& entry) { return entry.word[0] == '\0'; }
inline bool IsEmpty(const MASKA_Code& entry) { return entry.value == 0; }
inline bool IsEmpty(const MASKA_Date& entry) { return entry.date[0] == '\0'; }
inline bool IsEmpty(const MASKA_IdxRub& entry) { return entry.rubric[0] == '\0'; }

inline std::string_view WordOf(const MASKA& entry) { return FieldText(entry.word); }

/// Answers the entry's word as LowerFirstWord makes it, and leaves it so in the entry. A word that
/// begins with a blank stays: emptied, it would end the list for the databases still to be
/// searched.
std::string LowerInPlace(MASKA& entry);

/// The day that an entry names, as ReadDate reads it. An entry that names none selects nothing.
inline std::optional<PackedDate> DateOf(const MASKA_Date& entry) {
  return ReadDate(FieldText(entry.date));
}

/// The rubric that an entry names, read as ParseRubricNumber reads it. Nothing when no card can
/// hold it, so that it is not taken for another one: a part above 65535, or no part but 0, such
/// as in "-1". A sixth part is left out, as ParseRubricNumber leaves it. An entry that names none
/// selects nothing.
std::optional<RubricNumber> RubricOf(const MASKA_IdxRub& entry);

inline MASKA_Date DateEntry(uint16_t op, uint16_t comparison, std::string_view date) {
  MASKA_Date entry = {op, comparison};
  SetFieldText(entry.date, date);
  return entry;
}

/// The entries before the first empty one, at most `limit`.
template <typename Entry>
std::span<Entry> UsedEntries(Entry* entries, size_t limit = VRK_MAX_ENTRIES) {
  size_t count = 0;
  while (count < limit && !IsEmpty(entries[count])) ++count;
  return {entries, count};
}

/// How to sort a list: field names, the most significant first, and a direction.
struct SortOrder {
  std::vector<std::string> keys;  ///< none: leave the list as it is
  bool descending = false;
};

}  // namespace vrk
