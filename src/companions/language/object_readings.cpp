// The readings of a verb's object and of a noun before a number.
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

/// Whether the verb `units[verb]` follows its subject, a noun that can be nothing but a nominative:
/// "Истец подает заявление" files an application, no application files. A noun that may be an
/// accusative too, "Заявление подает истец", may be the object that comes first.
bool HasItsSubjectBefore(std::string_view stream, std::span<const Unit> units, size_t verb) {
  if (verb == 0 || !NextToEachOther(stream, units[verb - 1], units[verb])) return false;
  const std::vector<std::string_view> subject = ReadingsOf(stream, units[verb - 1]);
  return !subject.empty() && std::ranges::all_of(subject, [](std::string_view reading) {
    return IsNounReading(reading) && Contains(reading, "<nom>") && !Contains(reading, "<prn>");
  });
}

/// Whether the object of a verb may begin at `units[at]`, and whether it is then an accusative
/// alone: after a verb that the stages do not see, or after an infinitive, which has no subject
/// after it, "принять наследство", or after one that follows its subject; after another transitive
/// verb the grammar still decides.
std::optional<bool> ObjectMayBeginAt(std::string_view stream, std::span<const Unit> units,
                                     size_t at) {
  // An active participle has no subject after it either: "получивший образование".
  const auto active = [](std::string_view reading) { return Contains(reading, "<actv>"); };
  const auto transitive = [&](std::string_view reading) {
    return Contains(reading, "<vblex>") &&
           (Contains(reading, "<tv>") || IsOn(WordList::kTransitiveVerbs, HeadwordOf(reading))) &&
           (!Contains(reading, "<pp") || active(reading)) && !Contains(reading, "<gpr") &&
           !Contains(reading, "<gna");
  };
  const size_t after = at == 0 ? 0 : units[at - 1].end + 1;
  if (std::string_view(stream.data() + after, units[at].begin - after).ends_with(kBeforeObject)) {
    return true;
  }
  if (at == 0 || !NextToEachOther(stream, units[at - 1], units[at])) return std::nullopt;
  const std::vector<std::string_view> verb = ReadingsOf(stream, units[at - 1]);
  if (verb.empty() || !std::ranges::all_of(verb, transitive)) return std::nullopt;
  const auto no_subject_after = [&](std::string_view reading) {
    return Contains(reading, "<inf>") || active(reading);
  };
  return std::ranges::all_of(verb, no_subject_after) || HasItsSubjectBefore(stream, units, at - 1);
}

}  // namespace

std::string WithObjectsOfVerbs(std::string_view stream) {
  constexpr size_t kMaxWordsOfObject = 3;
  const std::vector<Unit> units = UnitsOf(stream);
  const auto accusative = [](std::string_view reading) { return Contains(reading, "<acc>"); };
  const auto nominative = [](std::string_view reading) { return Contains(reading, "<nom>"); };
  const auto genitive = [](std::string_view reading) { return Contains(reading, "<gen>"); };
  RewrittenStream result(stream);
  for (size_t first = 0; first < units.size(); ++first) {
    const std::optional<bool> only_accusative = ObjectMayBeginAt(stream, units, first);
    if (!only_accusative) continue;
    // The object may follow the phrase of a preposition, "представлять в суд отчет", where it
    // may be no genitive of that phrase's noun: "сообщить о фактах обращения".
    size_t start = first;
    if (IsPreposition(ReadingsOf(stream, units[first]))) {
      const std::vector<size_t> phrase = GovernedPhrase(stream, units, first);
      if (phrase.empty() || phrase.back() + 1 >= units.size() ||
          !NextToEachOther(stream, units[phrase.back()], units[phrase.back() + 1]) ||
          std::ranges::any_of(ReadingsOf(stream, units[phrase.back() + 1]), genitive)) {
        continue;
      }
      start = phrase.back() + 1;
    }
    for (size_t at = start; at < units.size() && at < start + kMaxWordsOfObject &&
                            (at == start || InOnePhrase(stream, units[at - 1], units[at]));
         ++at) {
      std::vector<std::string_view> word = ReadingsOf(stream, units[at]);
      if (!std::ranges::any_of(word, accusative) || !std::ranges::any_of(word, nominative)) break;
      if (*only_accusative) std::erase_if(word, std::not_fn(accusative));
      std::ranges::stable_partition(word, accusative);
      result.Replace(units[at], WithReadings(units[at].Inside(stream), word));
      first = at;
      if (std::ranges::any_of(word, IsNounReading)) break;
    }
  }
  return result.Whole();
}

std::string WithDativesOfVerbs(std::string_view stream) {
  constexpr size_t kMostAdjectives = 2;
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](size_t at) { return ReadingsOf(stream, units[at]); };
  const auto after_mark = [&](size_t at) {
    const size_t after = at == 0 ? 0 : units[at - 1].end + 1;
    return std::string_view(stream.data() + after, units[at].begin - after)
        .ends_with(kBeforeDative);
  };
  RewrittenStream result(stream);
  for (size_t first = 0; first < units.size(); ++first) {
    if (!after_mark(first)) continue;
    const std::optional<size_t> noun = DativeNounAfter(stream, units, first, kMostAdjectives);
    if (!noun) continue;
    const std::vector<std::string_view> own = readings(*noun);
    const std::string animacy = AnimacyOf(own);
    for (size_t at = first; at < *noun; ++at) {
      result.Replace(units[at], AsAccusative(units[at].Inside(stream), readings(at), animacy));
    }
    result.Replace(units[*noun], AsAccusative(units[*noun].Inside(stream), own, ""));
    first = *noun;
  }
  return result.Whole();
}

std::string WithSingularBeforeANumber(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](const Unit& unit) { return ReadingsOf(stream, unit); };
  const auto number = [&](size_t at) {
    const std::string_view inside = units[at].Inside(stream);
    return inside.ends_with("<num>") && !Contains(inside, '-') &&
           std::isdigit(static_cast<unsigned char>(inside.front()));
  };
  const auto continued = [&](size_t at) {
    if (at + 1 >= units.size()) return false;
    const std::string_view next = units[at + 1].Inside(stream);
    return Contains(next, "<cnjcoo>") || Contains(next, "<cm>") || Contains(next, "<guio>");
  };
  const auto singular = [](std::string_view reading) { return Contains(reading, "<sg>"); };
  RewrittenStream result(stream);
  for (size_t noun = 0; noun + 1 < units.size(); ++noun) {
    if (!NextToEachOther(stream, units[noun], units[noun + 1]) || !number(noun + 1) ||
        continued(noun + 1)) {
      continue;
    }
    const std::vector<std::string_view> own = readings(units[noun]);
    if (own.empty() || !std::ranges::all_of(own, IsNounReading) ||
        std::ranges::none_of(own, singular) || std::ranges::all_of(own, singular)) {
      continue;
    }
    result.Replace(units[noun], WithReadings(units[noun].Inside(stream), own, singular));
  }
  return result.Whole();
}

}  // namespace vrk::language
