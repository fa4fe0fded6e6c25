// The case that a word's head governs: an owner's genitive, a preposition's phrase.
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

/// The prepositions of either language that govern one case alone, as their plain dictionary
/// forms, with that case: the genitive of "для", the accusative of Belarusian "пра" and "праз",
/// "пра клас" and "пра гэта", which the analyser also reads as nominatives, and the prepositional
/// of "при", "при жизни", no genitive, and of "о", "о правовой помощи", no genitive either.
constexpr std::pair<std::string_view, std::string_view> kPrepositionsOfOneCase[] = {
    {"для"_cp, "<gen>"},   {"без"_cp, "<gen>"},    {"до"_cp, "<gen>"},    {"от"_cp, "<gen>"},
    {"из"_cp, "<gen>"},    {"после"_cp, "<gen>"},  {"кроме"_cp, "<gen>"}, {"около"_cp, "<gen>"},
    {"среди"_cp, "<gen>"}, {"ад"_cp, "<gen>"},     {"да"_cp, "<gen>"},    {"каля"_cp, "<gen>"},
    {"пасля"_cp, "<gen>"}, {"акрамя"_cp, "<gen>"}, {"сярод"_cp, "<gen>"}, {"пра"_cp, "<acc>"},
    {"праз"_cp, "<acc>"},  {"при"_cp, "<prp>"},    {"пры"_cp, "<loc>"},   {"о"_cp, "<prp>"},
    {"об"_cp, "<prp>"},    {"обо"_cp, "<prp>"}};

/// Whether a reading is of a personal pronoun in the plain genitive, the form of an owner: "яе".
bool IsOwnersGenitive(std::string_view reading) {
  return Contains(reading, "<prn><pers>") && Contains(reading, "<gen>") &&
         !Contains(reading, "<pprep>");
}

/// Whether the personal pronoun at `at` after a preposition of `case_tag` owns the noun or
/// adjective next to it, which may be of that case: "пра яе падачу", "без яе згоды", where "ад яе
/// плады" takes fruits from her.
bool OwnsTheNext(std::string_view stream, std::span<const Unit> units, size_t at,
                 std::string_view case_tag) {
  if (at + 1 >= units.size() || !NextToEachOther(stream, units[at], units[at + 1])) return false;
  const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
  const std::vector<std::string_view> next = ReadingsOf(stream, units[at + 1]);
  const auto declined = [](std::string_view reading) {
    return IsNounReading(reading) || IsAdjectiveReading(reading);
  };
  const auto of_case = [&](std::string_view reading) { return Contains(reading, case_tag); };
  return std::ranges::any_of(own, IsOwnersGenitive) && !next.empty() &&
         std::ranges::all_of(next, declined) && std::ranges::any_of(next, of_case);
}

}  // namespace

std::string WithTheCaseTheirHeadsGovern(std::string_view stream) {
  constexpr size_t kMaxWordsOfPhrase = 3;
  const std::vector<Unit> units = UnitsOf(stream);
  const auto declined = [](std::string_view reading) {
    return IsNounReading(reading) || IsAdjectiveReading(reading);
  };
  // The case that the preposition or the verb of a unit governs alone; empty for another word.
  const auto governed = [&](const Unit& unit) -> std::string_view {
    for (const std::string_view reading : ReadingsOf(stream, unit)) {
      if (Contains(reading, "<vblex>") && IsOn(WordList::kVerbsOfTheDative, HeadwordOf(reading))) {
        return "<dat>";
      }
      if (!Contains(reading, "<pr>")) continue;
      const auto rule = std::ranges::find(kPrepositionsOfOneCase, HeadwordOf(reading),
                                          &std::pair<std::string_view, std::string_view>::first);
      if (rule != std::end(kPrepositionsOfOneCase)) return rule->second;
    }
    return {};
  };
  RewrittenStream result(stream);
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    const std::string_view case_tag = governed(units[i]);
    if (case_tag.empty()) continue;
    const auto of_case = [&](std::string_view reading) { return Contains(reading, case_tag); };
    for (size_t next = i + 1; next < units.size() && next - i <= kMaxWordsOfPhrase &&
                              NextToEachOther(stream, units[next - 1], units[next]);
         ++next) {
      const std::vector<std::string_view> own = ReadingsOf(stream, units[next]);
      // A possessive keeps its own form and its noun follows: "пра яе падачу" is "о её подаче",
      // where a pronoun that the analyser knows as no possessive is the owner's genitive.
      if (std::ranges::any_of(own, [](std::string_view r) { return Contains(r, "<det><pos>"); })) {
        continue;
      }
      if (OwnsTheNext(stream, units, next, case_tag)) {
        result.Replace(units[next],
                       WithReadings(units[next].Inside(stream), own, IsOwnersGenitive));
        continue;
      }
      if (own.empty() || !std::ranges::all_of(own, declined)) break;
      if (const auto narrowed = NarrowedTo(units[next].Inside(stream), own, of_case)) {
        result.Replace(units[next], *narrowed);
      }
      if (std::ranges::any_of(own, IsNounReading)) break;
    }
  }
  return result.Whole();
}

std::string WithoutNominativesAfterPrepositions(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  // A plural keeps its nominative, which the stages turn into an inanimate accusative as written:
  // "на цели, предусмотренные" is "на мэты, прадугледжаныя".
  const auto nominative = [](std::string_view reading) { return Contains(reading, "<sg><nom>"); };
  RewrittenStream result(stream);
  for (size_t at = 0; at < units.size(); ++at) {
    if (!IsPreposition(ReadingsOf(stream, units[at]))) continue;
    for (const size_t member : GovernedPhrase(stream, units, at)) {
      const std::vector<std::string_view> own = ReadingsOf(stream, units[member]);
      // A numeral's case is its own rules' to choose: "за трое суток".
      if (std::ranges::any_of(own, [](std::string_view r) { return Contains(r, "<num>"); })) {
        continue;
      }
      const std::optional<std::string> narrowed =
          NarrowedTo(units[member].Inside(stream), own, std::not_fn(nominative));
      if (narrowed) result.Replace(units[member], *narrowed);
    }
  }
  return result.Whole();
}

}  // namespace vrk::language
