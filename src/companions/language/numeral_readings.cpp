// The readings of nouns after numerals and of genitives after their nouns.
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "companions/language/corrections.h"
#include "companions/language/held_words.h"
#include "companions/language/lexicon.h"
#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// Whether a Belarusian numeral counts in the genitive plural, as "пяць" and "сто" do in both
/// languages in the nominative and the accusative, "пяць гадзін" and "пять часов", and as every
/// numeral does in the genitive, "на працягу пяці гадзін".
bool CountsInTheGenitivePlural(std::span<const std::string_view> numeral) {
  const auto as_five = [](std::string_view reading) {
    return Contains(reading, "<num><mfn>") &&
           (Contains(reading, "<nom>") || Contains(reading, "<acc>")) &&
           !IsOn(WordList::kPaucalNumerals, HeadwordOf(reading));
  };
  const auto genitive = [](std::string_view reading) { return Contains(reading, "<gen>"); };
  return !numeral.empty() &&
         (std::ranges::all_of(numeral, as_five) || std::ranges::any_of(numeral, genitive));
}

}  // namespace

std::string WithNounsAfterNumerals(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  const auto genitive_plural = [](std::string_view r) { return Contains(r, "<pl><gen>"); };
  const auto numeral = [](std::string_view r) { return Contains(r, "<num>"); };
  for (size_t at = 1; at < units.size(); ++at) {
    const std::vector<std::string_view> counting = ReadingsOf(stream, units[at - 1]);
    if (counting.empty() || !std::ranges::all_of(counting, numeral)) continue;
    const bool in_genitive = CountsInTheGenitivePlural(counting);
    // The words counted, adjectives up to their noun: "пяць поўных гадзін".
    for (size_t next = at;
         next < units.size() && NextToEachOther(stream, units[next - 1], units[next]); ++next) {
      const std::vector<std::string_view> own = ReadingsOf(stream, units[next]);
      const std::string_view inside = units[next].Inside(stream);
      // "гадзіна" is animate to the analyser, whose accusative "гадзін" is then no genitive.
      const std::optional<std::string> genitives =
          in_genitive ? NarrowedTo(inside, own, genitive_plural) : std::nullopt;
      if (genitives) {
        result.Replace(units[next], *genitives);
      } else if (const auto nouns = NarrowedTo(inside, own, IsNounReading); next == at && nouns) {
        result.Replace(units[next], *nouns);
      }
      if (own.empty() || !std::ranges::all_of(own, IsAdjectiveReading)) break;
    }
  }
  return result.Whole();
}

std::string WithGenitivesOfTheirNouns(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  const auto genitive = [](std::string_view reading) { return Contains(reading, "<gen>"); };
  const auto preposition = [](std::string_view reading) { return Contains(reading, "<pr>"); };
  for (size_t at = 2; at < units.size(); ++at) {
    if (!NextToEachOther(stream, units[at - 2], units[at - 1]) ||
        !NextToEachOther(stream, units[at - 1], units[at])) {
      continue;
    }
    const std::vector<std::string_view> before = ReadingsOf(stream, units[at - 2]);
    const std::vector<std::string_view> head = ReadingsOf(stream, units[at - 1]);
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    const bool governed_noun = std::ranges::any_of(before, preposition) && !head.empty() &&
                               std::ranges::all_of(head, IsNounReading);
    // After a preposition that opens its sentence, or before a verb, it is the subject: "Па
    // дагавору права перадаюцца".
    const bool opens = at == 2 || Contains(units[at - 3].Inside(stream), "<sent>");
    const bool before_verb =
        at + 1 < units.size() && NextToEachOther(stream, units[at], units[at + 1]) &&
        std::ranges::any_of(ReadingsOf(stream, units[at + 1]), [](std::string_view reading) {
          return Contains(reading, "<vblex>") || Contains(reading, "<vbser>");
        });
    const std::optional<std::string> genitives =
        NarrowedTo(units[at].Inside(stream), own, genitive);
    if (governed_noun && !opens && !before_verb && std::ranges::all_of(own, IsNounReading) &&
        genitives) {
      result.Replace(units[at], *genitives);
    }
  }
  return result.Whole();
}

}  // namespace vrk::language
