// The Belarusian prepositions that never govern the dative, after which a noun that the analyser
// also reads as a dative is of another case: "з рахунку" is "со счёта", no "со счёту".
#include <algorithm>
#include <functional>
#include <string_view>

#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The Belarusian prepositions, as their dictionary forms, of which no case is the dative.
constexpr std::string_view kPrepositionsOfNoDative[] = {
    "з"_cp,   "ад"_cp,   "для"_cp,   "без"_cp,    "у"_cp,     "на"_cp,   "аб"_cp,
    "пра"_cp, "праз"_cp, "пры"_cp,   "за"_cp,     "пад"_cp,   "над"_cp,  "перад"_cp,
    "да"_cp,  "каля"_cp, "пасля"_cp, "акрамя"_cp, "сярод"_cp, "паміж"_cp};

/// Whether every reading of a unit is of a preposition that governs no dative.
bool GovernsNoDative(std::span<const std::string_view> readings) {
  return IsPreposition(readings) && std::ranges::all_of(readings, [](std::string_view reading) {
           return std::ranges::count(kPrepositionsOfNoDative, HeadwordOf(reading)) > 0;
         });
}

}  // namespace

std::string WithoutDativesAfterPrepositions(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 0; at < units.size(); ++at) {
    if (!GovernsNoDative(ReadingsOf(stream, units[at]))) continue;
    for (const size_t member : GovernedPhrase(stream, units, at)) {
      const std::vector<std::string_view> own = ReadingsOf(stream, units[member]);
      const std::optional<std::string> narrowed =
          NarrowedTo(units[member].Inside(stream), own, std::not_fn(IsDativeReading));
      if (narrowed) result.Replace(units[member], *narrowed);
    }
  }
  return result.Whole();
}

}  // namespace vrk::language
