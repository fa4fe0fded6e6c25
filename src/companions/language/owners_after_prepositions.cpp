// A Belarusian pronoun of the third person after a preposition and before the noun that the
// preposition governs is that noun's owner: "на іх выкананне" is "на их исполнение", no "на них".
#include <algorithm>
#include <string_view>
#include <utility>

#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// Belarusian prepositions, as their dictionary forms, with the cases that they govern. One of the
/// genitive alone, "да яго", may govern the pronoun before a genitive of another's: "паступленне
/// да яго выканаўчага дакумента" is "к нему".
constexpr std::pair<std::string_view, std::string_view> kCasesOfPrepositions[] = {
    {"на"_cp, "<acc><loc>"}, {"у"_cp, "<acc><loc>"},   {"аб"_cp, "<loc>"},
    {"пры"_cp, "<loc>"},     {"па"_cp, "<loc><dat>"},  {"з"_cp, "<gen><ins>"},
    {"за"_cp, "<acc><ins>"}, {"пад"_cp, "<acc><ins>"}, {"праз"_cp, "<acc>"},
    {"пра"_cp, "<acc>"},     {"над"_cp, "<ins>"},      {"перад"_cp, "<ins>"}};

/// The cases that a unit governs where each of its readings is of one preposition of the table;
/// empty for another word.
std::string_view CasesGovernedBy(std::span<const std::string_view> readings) {
  if (!IsPreposition(readings)) return {};
  const std::string headword = HeadwordOf(readings.front());
  for (const auto& [preposition, cases] : kCasesOfPrepositions) {
    if (preposition == headword) return cases;
  }
  return {};
}

/// Whether a reading is of a personal pronoun of the third person in the plain genitive, the form
/// of an owner: "іх", "яго", "яе".
bool IsOwnersGenitive(std::string_view reading) {
  return Contains(reading, "<prn><pers><p3>") && Contains(reading, "<gen>") &&
         !Contains(reading, "<pprep>");
}

/// Whether every reading of a unit is a noun's.
bool IsNounAt(std::string_view stream, const Unit& unit) {
  const std::vector<std::string_view> readings = ReadingsOf(stream, unit);
  return !readings.empty() && std::ranges::all_of(readings, IsNounReading);
}

/// Whether a declined word may be of one of `cases`, given as their tags one after another.
bool MayBeOf(std::span<const std::string_view> readings, std::string_view cases) {
  return std::ranges::any_of(readings, [&](std::string_view reading) {
    for (size_t open = cases.find('<'); open != cases.npos; open = cases.find('<', open + 1)) {
      if (Contains(reading, cases.substr(open, cases.find('>', open) + 1 - open))) return true;
    }
    return false;
  });
}

}  // namespace

std::string WithOwnersAfterPrepositions(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 1; at + 1 < units.size(); ++at) {
    const std::string_view cases = CasesGovernedBy(ReadingsOf(stream, units[at - 1]));
    if (cases.empty() || !NextToEachOther(stream, units[at - 1], units[at]) ||
        !NextToEachOther(stream, units[at], units[at + 1])) {
      continue;
    }
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    const std::vector<std::string_view> next = ReadingsOf(stream, units[at + 1]);
    const bool declined = !next.empty() && std::ranges::all_of(next, [](std::string_view r) {
      return IsNounReading(r) || IsAdjectiveReading(r);
    });
    if (!declined || !MayBeOf(next, cases) || std::ranges::none_of(own, IsOwnersGenitive)) {
      continue;
    }
    // An accusative after a verb is that verb's object, and the pronoun the preposition's own:
    // "ускладае на іх абавязкі" lays duties on them, "адабраныя ў іх узнагароды" were taken from
    // them. After a noun it is the noun's: "умяшанне ў іх дзейнасць".
    std::string other_cases(cases);
    ReplaceAll(other_cases, "<acc>", "");
    const bool after_noun = at >= 2 && NextToEachOther(stream, units[at - 2], units[at - 1]) &&
                            IsNounAt(stream, units[at - 2]);
    if (!after_noun && !MayBeOf(next, other_cases)) continue;
    result.Replace(units[at], WithReadings(units[at].Inside(stream), own, IsOwnersGenitive));
  }
  return result.Whole();
}

}  // namespace vrk::language
