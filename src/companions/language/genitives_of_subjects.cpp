// The genitive that follows a Belarusian noun: the one that opens a sentence, one in the
// instrumental, and one of a list that a preposition governs.

#include <algorithm>

#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/text.h"

namespace vrk::language {

std::string WithGenitivesOfOpeningNouns(std::string_view stream) {
  const auto genitive = [](std::string_view reading) { return Contains(reading, "<gen>"); };
  const auto nominative = [](std::string_view reading) { return Contains(reading, "<nom>"); };
  const auto common_noun = [](std::string_view reading) {
    return IsNounReading(reading) && !Contains(reading, "<np>");
  };
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 1; at < units.size(); ++at) {
    const bool opens = at == 1 || Contains(units[at - 2].Inside(stream), "<sent>");
    if (!opens || !NextToEachOther(stream, units[at - 1], units[at])) continue;
    const std::vector<std::string_view> head = ReadingsOf(stream, units[at - 1]);
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    const size_t genitives = std::ranges::count_if(own, genitive);
    if (head.empty() || !std::ranges::all_of(head, common_noun) ||
        std::ranges::none_of(head, nominative) || own.empty() ||
        !std::ranges::all_of(own, common_noun) || genitives == 0 || genitives == own.size()) {
      continue;
    }
    result.Replace(units[at], WithReadings(units[at].Inside(stream), own, genitive));
  }
  return result.Whole();
}

namespace {

/// The Belarusian conjunctions that join the nouns of a list.
constexpr std::string_view kJoining[] = {"і<cnjcoo>", "або<cnjcoo>", "ці<cnjcoo>", "альбо<cnjcoo>",
                                         "ды<cnjcoo>"};

bool IsGenitive(std::string_view reading) { return Contains(reading, "<gen>"); }

/// Whether a unit is a conjunction that joins the nouns of a list.
bool JoinsAList(std::string_view stream, const Unit& unit) {
  return std::ranges::any_of(ReadingsOf(stream, unit), [](std::string_view reading) {
    return std::ranges::any_of(kJoining, [&](std::string_view cnj) { return reading == cnj; });
  });
}

/// Whether the noun at `at` owns a genitive after it: one in the instrumental alone, "праўленнем
/// Агенцтва"; or one that a conjunction joins to a noun after a preposition or another noun, "аб
/// рэарганізацыі і ліквідацыі таварыства", "у выпадку рэарганізацыі або ліквідацыі прадпрыемства".
bool OwnsAGenitive(std::string_view stream, std::span<const Unit> units, size_t at) {
  const std::vector<std::string_view> head = ReadingsOf(stream, units[at]);
  if (head.empty() || !std::ranges::all_of(head, IsNounReading)) return false;
  if (std::ranges::all_of(head, [](std::string_view r) { return Contains(r, "<ins>"); }))
    return true;
  if (at < 3 || !NextToEachOther(stream, units[at - 1], units[at]) ||
      !NextToEachOther(stream, units[at - 2], units[at - 1]) ||
      !NextToEachOther(stream, units[at - 3], units[at - 2]) ||
      !JoinsAList(stream, units[at - 1])) {
    return false;
  }
  const std::vector<std::string_view> first = ReadingsOf(stream, units[at - 2]);
  const std::vector<std::string_view> before = ReadingsOf(stream, units[at - 3]);
  return !first.empty() && std::ranges::all_of(first, IsNounReading) &&
         std::ranges::any_of(
             before, [](std::string_view r) { return Contains(r, "<pr>") || IsNounReading(r); });
}

}  // namespace

std::string WithGenitivesOfOwningNouns(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 1; at < units.size(); ++at) {
    if (!NextToEachOther(stream, units[at - 1], units[at])) continue;
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    const size_t genitives = std::ranges::count_if(own, IsGenitive);
    // Before a verb it is the subject: "Законам права абмяжоўваюцца".
    const bool before_verb =
        at + 1 < units.size() && NextToEachOther(stream, units[at], units[at + 1]) &&
        std::ranges::any_of(ReadingsOf(stream, units[at + 1]), [](std::string_view reading) {
          return Contains(reading, "<vblex>") || Contains(reading, "<vbser>");
        });
    if (own.empty() || !std::ranges::all_of(own, IsNounReading) || genitives == 0 ||
        genitives == own.size() || before_verb || !OwnsAGenitive(stream, units, at - 1)) {
      continue;
    }
    result.Replace(units[at], WithReadings(units[at].Inside(stream), own, IsGenitive));
  }
  return result.Whole();
}

}  // namespace vrk::language
