// The genitive that follows a Belarusian noun: the one that opens a sentence, one in the
// instrumental, and one of a list that a preposition governs.

#include <algorithm>
#include <utility>

#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/cp1251.h"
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
    const std::optional<std::string> genitives =
        NarrowedTo(units[at].Inside(stream), own, genitive);
    if (head.empty() || !std::ranges::all_of(head, common_noun) ||
        std::ranges::none_of(head, nominative) || !std::ranges::all_of(own, common_noun) ||
        !genitives) {
      continue;
    }
    result.Replace(units[at], *genitives);
  }
  return result.Whole();
}

namespace {

/// The Belarusian conjunctions that join the nouns of a list.
constexpr std::string_view kJoining[] = {"і<cnjcoo>", "або<cnjcoo>", "ці<cnjcoo>", "альбо<cnjcoo>",
                                         "ды<cnjcoo>"};

bool IsGenitive(std::string_view reading) { return Contains(reading, "<gen>"); }

/// Whether every reading of a word is a noun's genitive.
bool IsGenitiveNoun(std::span<const std::string_view> readings) {
  return !readings.empty() && std::ranges::all_of(readings, [](std::string_view reading) {
    return IsNounReading(reading) && IsGenitive(reading);
  });
}

/// Whether a unit is a conjunction that joins the nouns of a list.
bool JoinsAList(std::string_view stream, const Unit& unit) {
  return std::ranges::any_of(ReadingsOf(stream, unit), [](std::string_view reading) {
    return std::ranges::any_of(kJoining, [&](std::string_view cnj) { return reading == cnj; });
  });
}

/// The nouns that own a genitive after their preposition only with nothing between them: "у
/// выпадку смерці", "у ліку ўдзельнікаў", where "у адваротным выпадку" and "у тым ліку" stand
/// aside from the noun after them.
constexpr std::string_view kBareHeads[] = {"выпадак"_cp, "лік"_cp};

/// Whether the noun at `at` ends the phrase that a preposition governs, and so owns a genitive
/// after it: "па месцы", "да новага месца", "па гэтым месцы".
bool EndsAGovernedPhrase(std::string_view stream, std::span<const Unit> units, size_t at) {
  constexpr size_t kMostWordsBefore = 4;
  for (size_t back = 1; back <= kMostWordsBefore && back <= at; ++back) {
    const size_t preposition = at - back;
    if (!IsPreposition(ReadingsOf(stream, units[preposition]))) continue;
    const std::vector<size_t> phrase = GovernedPhrase(stream, units, preposition);
    if (phrase.empty() || phrase.back() != at) return false;
    // A word held aside between them may be a participle, whose agent the noun is: "ва
    // ўстаноўленым заканадаўствам парадку".
    for (size_t word = preposition + 1; word <= at; ++word) {
      if (!NextToEachOther(stream, units[word - 1], units[word])) return false;
    }
    const std::string head = HeadwordOf(ReadingsOf(stream, units[at]).front());
    return phrase.size() == 1 || std::ranges::count(kBareHeads, head) == 0;
  }
  return false;
}

/// Whether the noun at `at` owns a genitive after it: one in the instrumental alone, "праўленнем
/// Агенцтва"; one that ends the phrase of a preposition, "па месцы жыхарства"; or one that a
/// conjunction joins to a noun after a preposition or another noun, "аб рэарганізацыі і ліквідацыі
/// таварыства", "у выпадку рэарганізацыі або ліквідацыі прадпрыемства".
bool OwnsAGenitive(std::string_view stream, std::span<const Unit> units, size_t at) {
  const std::vector<std::string_view> head = ReadingsOf(stream, units[at]);
  if (head.empty() || !std::ranges::all_of(head, IsNounReading)) return false;
  if (std::ranges::all_of(head, [](std::string_view r) { return Contains(r, "<ins>"); }))
    return true;
  if (EndsAGovernedPhrase(stream, units, at)) return true;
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
  // Whether the word before is a genitive, as the analyser reads it or as read here: a genitive
  // owns the next, "на змену месца жыхарства".
  bool after_genitive = false;
  for (size_t at = 1; at < units.size(); ++at) {
    const bool owned_by_genitive =
        std::exchange(after_genitive, false) || IsGenitiveNoun(ReadingsOf(stream, units[at - 1]));
    if (!NextToEachOther(stream, units[at - 1], units[at])) continue;
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    const std::optional<std::string> genitives =
        NarrowedTo(units[at].Inside(stream), own, IsGenitive);
    // Before a verb it is the subject: "Законам права абмяжоўваюцца".
    const bool before_verb =
        at + 1 < units.size() && NextToEachOther(stream, units[at], units[at + 1]) &&
        std::ranges::any_of(ReadingsOf(stream, units[at + 1]), [](std::string_view reading) {
          return Contains(reading, "<vblex>") || Contains(reading, "<vbser>");
        });
    if (!std::ranges::all_of(own, IsNounReading) || !genitives || before_verb ||
        !(owned_by_genitive || OwnsAGenitive(stream, units, at - 1))) {
      continue;
    }
    after_genitive = true;
    result.Replace(units[at], *genitives);
  }
  return result.Whole();
}

}  // namespace vrk::language
