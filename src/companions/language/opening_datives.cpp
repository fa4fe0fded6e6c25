// The persons that a Belarusian sentence opens with, as the dative plural that they are there.

#include <algorithm>

#include "companions/language/held_words.h"
#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// Whether the sentence that begins at `units[first]` holds a verb of giving, among the words that
/// the stages see or those held back between them.
bool HoldsAVerbOfGiving(std::string_view stream, std::span<const Unit> units, const HeldWords& held,
                        size_t first) {
  const auto giving = [](std::string_view word) {
    return IsOn(WordList::kVerbsOfGiving, ToLower(word));
  };
  for (size_t at = first; at < units.size(); ++at) {
    const std::string_view surface = Before(units[at].Inside(stream), "/");
    if (Contains(units[at].Inside(stream), "<sent>")) return false;
    if (giving(surface) || giving(held.After(units[at]))) return true;
    if (std::ranges::any_of(held.InnerAfter(units[at]), giving)) return true;
  }
  return false;
}

}  // namespace

std::string WithDativesOfOpeningPersons(std::string_view stream) {
  const auto dative_plural = [](std::string_view reading) {
    return Contains(reading, "<pl><dat>");
  };
  const auto person = [](std::string_view reading) {
    return IsNounReading(reading) && Contains(reading, "<aa>") && !Contains(reading, "<np>");
  };
  const std::vector<Unit> units = UnitsOf(stream);
  const HeldWords held(stream);
  RewrittenStream result(stream);
  size_t first = 0;  // of the sentence at hand
  for (size_t at = 0; at < units.size(); ++at) {
    if (Contains(units[at].Inside(stream), "<sent>")) {
      first = at + 1;
      continue;
    }
    // The adjectives before the noun, a blank apart, the noun the first of its sentence.
    if (at > first && !NextToEachOther(stream, units[at - 1], units[at])) {
      first = units.size();
      continue;
    }
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    if (own.empty() || !std::ranges::any_of(own, IsNounReading)) continue;
    const bool ambiguous =
        std::ranges::all_of(own, person) && std::ranges::any_of(own, dative_plural) &&
        std::ranges::any_of(
            own, [](std::string_view reading) { return Contains(reading, "<sg><ins>"); });
    if (ambiguous && HoldsAVerbOfGiving(stream, units, held, at + 1)) {
      for (size_t word = first; word <= at; ++word) {
        const std::vector<std::string_view> readings = ReadingsOf(stream, units[word]);
        if (std::ranges::any_of(readings, dative_plural)) {
          result.Replace(units[word],
                         WithReadings(units[word].Inside(stream), readings, dative_plural));
        }
      }
    }
    first = units.size();
  }
  return result.Whole();
}

}  // namespace vrk::language
