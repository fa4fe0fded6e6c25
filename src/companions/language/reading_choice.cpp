// What the filters that choose among the readings of a stream share.
#include "companions/language/reading_choice.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "companions/language/corrections.h"
#include "companions/language/held_words.h"
#include "companions/language/lexicon.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

// Hands the overload that takes a predicate one that accepts each reading.
std::string WithReadings(std::string_view unit, std::span<const std::string_view> readings) {
  return WithReadings(unit, readings, [](std::string_view) { return true; });
}

// The tags by which two words agree: "<n><m><nn><sg><nom>" gives "<m><sg><nom>". A plural leaves
// the gender out, so that it agrees across genders; a reading without a number, or a singular
// without one of the three genders before it, gives an empty string.
std::string AgreementOf(std::string_view reading) {
  size_t number = reading.find("<sg>");
  if (number == reading.npos) number = reading.find("<pl>");
  if (number == reading.npos) return {};
  const std::string_view number_and_case = Before(reading.substr(number + 4), "<@");
  const std::string_view tail = reading.substr(number, 4);
  if (tail == "<pl>") return Concat(tail, number_and_case);
  constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};
  for (const std::string_view gender : kGenders) {
    if (Contains(reading.substr(0, number), gender)) return Concat(gender, tail, number_and_case);
  }
  return {};
}

// `end` is the index of a unit's last character, hence the one added. `second` must come after
// `first`, or the length wraps around.
bool InOnePhrase(std::string_view stream, const Unit& first, const Unit& second) {
  const std::string_view between = stream.substr(first.end + 1, second.begin - first.end - 1);
  return between == " " || between.empty() || between == kUnknownWord;
}

// The test for emptiness matters: all_of holds for no readings, and a word without any would pass
// as a preposition.
bool IsPreposition(std::span<const std::string_view> readings) {
  return !readings.empty() && std::ranges::all_of(readings, [](std::string_view reading) {
    return Contains(reading, "<pr>");
  });
}

// The indices of the units after `at` up to and including the first plain noun, at most six words
// on. The result is empty where the phrase breaks off before a noun or the noun disagrees with a
// word before it.
std::vector<size_t> GovernedPhrase(std::string_view stream, std::span<const Unit> units,
                                   size_t at) {
  constexpr size_t kMostWords = 6;
  const auto declined = [](std::string_view reading) {
    return (IsAdjectiveReading(reading) || Contains(reading, "<pp>") ||
            Contains(reading, "<num>")) &&
           !Contains(reading, "<prn>");
  };
  const auto part_of_compound = [](std::string_view reading) {
    return Contains(reading, "<cmp>") || Contains(reading, "<guio>");
  };
  std::vector<size_t> phrase;
  // The agreements of each word before the noun, which the noun must share: "об этом орган"
  // holds a pronoun and an object.
  std::vector<std::vector<std::string>> agreements;
  for (size_t next = at + 1; next < units.size() && next <= at + kMostWords &&
                             InOnePhrase(stream, units[next - 1], units[next]);
       ++next) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[next]);
    if (own.empty()) break;
    phrase.push_back(next);
    if (std::ranges::all_of(own, [](std::string_view reading) {
          return IsNounReading(reading) && !Contains(reading, "<prn>");
        })) {
      // Each earlier word needs one agreement in common with some reading of the noun, not the
      // same reading for them all. A noun that comes first has nothing to agree with and passes.
      const bool agrees = std::ranges::all_of(agreements, [&](const auto& word) {
        return std::ranges::any_of(own, [&](std::string_view reading) {
          return std::ranges::count(word, AgreementOf(reading)) > 0;
        });
      });
      return agrees ? phrase : std::vector<size_t>();
    }
    // Such a part stays in the phrase but adds no agreement, which the noun would otherwise have
    // to share.
    if (std::ranges::all_of(own, part_of_compound)) continue;
    if (!std::ranges::all_of(own, declined)) break;
    std::vector<std::string>& word = agreements.emplace_back();
    for (const std::string_view reading : own) word.push_back(AgreementOf(reading));
  }
  return {};
}

bool IsDativeReading(std::string_view reading) { return Contains(reading, "<dat>"); }

// Looks at `first` and up to `most_adjectives` units after it: with 2, two adjectives and then the
// noun. Other readings of a word are ignored as long as it has a dative one.
std::optional<size_t> DativeNounAfter(std::string_view stream, std::span<const Unit> units,
                                      size_t first, size_t most_adjectives) {
  const auto noun = [](std::string_view reading) {
    return IsNounReading(reading) && !Contains(reading, "<prn>");
  };
  for (size_t at = first; at < units.size() && at <= first + most_adjectives; ++at) {
    // The gap before `first` itself is not looked at.
    if (at > first && !NextToEachOther(stream, units[at - 1], units[at])) break;
    std::vector<std::string_view> dative = ReadingsOf(stream, units[at]);
    std::erase_if(dative, std::not_fn(IsDativeReading));
    // Without this an empty list would count as all nouns below.
    if (dative.empty()) break;
    if (std::ranges::all_of(dative, noun)) return at;
    if (!std::ranges::all_of(dative, IsAdjectiveReading)) break;
  }
  return std::nullopt;
}

// The first reading with either tag decides; the result is empty where none has one.
std::string AnimacyOf(std::span<const std::string_view> noun) {
  for (const std::string_view reading : noun) {
    for (const std::string_view tag : {"<nn>", "<aa>"}) {
      if (Contains(reading, tag)) return std::string(tag);
    }
  }
  return {};
}

// The dative readings are picked before the case is renamed, since they are known by "<dat>". With
// the animacy "<nn>", "<an><pl><dat>" becomes "<nn><pl><acc>"; with an empty one "<an>" stays.
std::string AsAccusative(std::string_view unit, std::span<const std::string_view> readings,
                         std::string_view animacy) {
  std::string kept = WithReadings(unit, readings, IsDativeReading);
  ReplaceAll(kept, "<dat>", "<acc>");
  if (!animacy.empty()) ReplaceAll(kept, "<an>", animacy);
  return kept;
}

}  // namespace vrk::language
