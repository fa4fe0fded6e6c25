// A subject read before its verb where a sentence opens with it.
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

std::string WithSubjectFirst(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto nominative = [](std::string_view reading) { return Contains(reading, "<nom>"); };
  const auto opens_a_sentence = [&](size_t at) {
    if (at == 0) return true;
    const Unit& earlier = units[at - 1];
    return Contains(earlier.Inside(stream), "<sent>") ||
           Contains(stream.substr(earlier.end, units[at].begin - earlier.end), '\0');
  };
  // So does one after a possessive that opens it, "Его действия", "Её решения", and one that a
  // conjunction joins to that one, "действия или бездействие", which a genitive after a noun
  // that opens it may be: "производства и потребления".
  const auto after_possessive = [&](size_t at) {
    const auto possessive = [](std::string_view reading) {
      return Contains(reading, "<pos>") ||
             (Contains(reading, "<prn><pers>") && Contains(reading, "<gen>"));
    };
    return at > 0 && opens_a_sentence(at - 1) &&
           NextToEachOther(stream, units[at - 1], units[at]) &&
           std::ranges::any_of(ReadingsOf(stream, units[at - 1]), possessive);
  };
  // And one after a plural verb, perhaps over adjectives, as the plural that it is: after one that
  // the stages do not see, "Законом устанавливаются ограничения", or after a short participle,
  // "Законом запрещены ограничения".
  const auto short_plural = [](std::string_view reading) {
    return Contains(reading, "<pp>") && Contains(reading, "<short>") && Contains(reading, "<pl>");
  };
  const auto after_plural_verb = [&](size_t at) {
    constexpr size_t kMostAdjectives = 2;
    for (size_t first = at; at - first <= kMostAdjectives; --first) {
      const size_t after = first == 0 ? 0 : units[first - 1].end + 1;
      if (std::string_view(stream.data() + after, units[first].begin - after)
              .ends_with(kPluralVerb)) {
        return true;
      }
      if (first == 0 || !NextToEachOther(stream, units[first - 1], units[first])) return false;
      const std::vector<std::string_view> before = ReadingsOf(stream, units[first - 1]);
      if (!before.empty() && std::ranges::all_of(before, short_plural)) return true;
      if (!std::ranges::all_of(before, IsAdjectiveReading)) return false;
    }
    return false;
  };
  const auto plural_nominative = [](std::string_view reading) {
    return Contains(reading, "<pl><nom>");
  };
  RewrittenStream result(stream);
  size_t subject = units.size();  // the last noun that may be the subject
  bool plural = false;            // whether that one follows a plural verb
  for (size_t noun = 0; noun < units.size(); ++noun) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[noun]);
    const bool joined = noun >= 2 && subject + 2 == noun &&
                        NextToEachOther(stream, units[subject], units[noun - 1]) &&
                        NextToEachOther(stream, units[noun - 1], units[noun]) &&
                        Contains(units[noun - 1].Inside(stream), "<cnjcoo>");
    const bool after_plural = after_plural_verb(noun) || (joined && plural);
    if (!own.empty() && std::ranges::all_of(own, IsNounReading) &&
        (after_possessive(noun) || joined || after_plural)) {
      subject = noun;
      plural = after_plural;
    }
    const auto first = after_plural ? plural_nominative : nominative;
    if (!(opens_a_sentence(noun) || after_possessive(noun) || joined || after_plural) ||
        own.empty() || !std::ranges::all_of(own, IsNounReading) || first(own.front()) ||
        std::ranges::none_of(own, first)) {
      continue;
    }
    std::string ranked(Before(units[noun].Inside(stream), "/"));
    for (const bool leading : {true, false}) {
      for (const std::string_view reading : own) {
        if (first(reading) == leading) ranked += Concat("/", reading);
      }
    }
    result.Replace(units[noun], ranked);
  }
  return result.Whole();
}

std::optional<size_t> SubjectBefore(std::string_view stream, std::span<const Unit> units, size_t at,
                                    const std::function<bool(std::string_view)>& subject) {
  const auto next_to = [&](size_t first) {
    return NextToEachOther(stream, units[first], units[first + 1]);
  };
  const auto any_reading = [&](size_t unit, const auto& is) {
    return std::ranges::any_of(ReadingsOf(stream, units[unit]), is);
  };
  const auto genitive_noun = [](std::string_view r) {
    return IsNounReading(r) && Contains(r, "<gen>");
  };
  if (at == 0 || !next_to(at - 1)) return std::nullopt;
  if (any_reading(at - 1, subject)) return at - 1;
  if (at >= 2 && next_to(at - 2) && any_reading(at - 1, genitive_noun) &&
      any_reading(at - 2, subject)) {
    return at - 2;
  }
  return std::nullopt;
}

}  // namespace vrk::language
