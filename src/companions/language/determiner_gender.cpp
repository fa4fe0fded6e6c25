// The gender of a determiner before its noun, where the noun's translation has another.
#include <algorithm>
#include <array>
#include <span>

#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};
constexpr std::string_view kAnimacies[] = {"<an>", "<nn>", "<aa>"};

/// The first translation of a unit, "^source/translation/...$".
std::string_view FirstTranslation(std::string_view inside) {
  const std::string_view source = Before(inside, "/");
  return source.size() == inside.size() ? std::string_view()
                                        : Before(inside.substr(source.size() + 1), "/");
}

/// Where the gender tag of a reading stands, and the tag; npos where it has none.
std::pair<size_t, std::string_view> GenderIn(std::string_view reading) {
  for (const std::string_view gender : kGenders) {
    if (const size_t at = reading.find(gender); at != reading.npos) return {at, gender};
  }
  return {std::string_view::npos, {}};
}

/// The animacy tag of a reading: "<nn>" of an inanimate noun; "<an>" where it has none.
std::string_view AnimacyIn(std::string_view reading) {
  const auto found = std::ranges::find_if(
      kAnimacies, [&](std::string_view animacy) { return Contains(reading, animacy); });
  return found == std::end(kAnimacies) ? "<an>" : *found;
}

/// A translation of a determiner in `gender`: the generator knows a masculine accusative by the
/// animacy of its noun, "свой<m><nn><sg><acc>", and every other form as "<an>".
std::string InGender(std::string_view reading, std::string_view gender, std::string_view noun) {
  const auto [at, own] = GenderIn(reading);
  size_t end = at + own.size();
  const std::string_view rest = reading.substr(end);
  const auto animacy =
      std::ranges::find_if(kAnimacies, [&](std::string_view tag) { return rest.starts_with(tag); });
  if (animacy != std::end(kAnimacies)) end += animacy->size();
  const bool by_noun = gender == "<m>" && Contains(rest, "<acc>");
  return Concat(reading.substr(0, at), gender, by_noun ? AnimacyIn(noun) : "<an>",
                reading.substr(end));
}

/// The noun that the determiner `units[at]` goes with: the next word, perhaps over adjectives, in
/// the determiner's number and case. Nothing where none follows.
std::optional<size_t> NounOf(std::string_view stream, std::span<const Unit> units, size_t at) {
  constexpr size_t kMostAdjectives = 2;
  const auto number_and_case = [](std::string_view source) {
    const size_t number = std::min(source.find("<sg>"), source.find("<pl>"));
    return number == source.npos ? std::string_view() : source.substr(number);
  };
  const std::string_view own = number_and_case(Before(units[at].Inside(stream), "/"));
  // A pronoun is no noun that a determiner goes with.
  const auto no_pronoun = [](std::string_view source) {
    return !IsNounReading(source) || !Contains(source, "<prn>");
  };
  const std::optional<size_t> noun =
      SourceNounAfter(stream, units, at, kMostAdjectives, no_pronoun);
  if (!noun || number_and_case(Before(units[*noun].Inside(stream), "/")) != own) {
    return std::nullopt;
  }
  return noun;
}

}  // namespace

std::string WithDeterminersInTheGenderOfTheirNouns(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t at = 0; at < units.size(); ++at) {
    const std::string_view inside = units[at].Inside(stream);
    const std::string_view target = FirstTranslation(inside);
    if (!Contains(Before(inside, "/"), "<det>") || !Contains(target, "<det>") ||
        !Contains(target, "<sg>")) {
      continue;
    }
    const std::optional<size_t> noun = NounOf(stream, units, at);
    if (!noun) continue;
    const std::string_view noun_target = FirstTranslation(units[*noun].Inside(stream));
    const std::string_view gender = GenderIn(noun_target).second;
    const std::string_view own = GenderIn(target).second;
    if (gender.empty() || own.empty() || gender == own || !Contains(noun_target, "<sg>")) continue;
    std::string rewritten(Before(inside, "/"));
    for (const std::string_view reading : Split(inside.substr(rewritten.size() + 1), "/")) {
      rewritten +=
          Concat("/", GenderIn(reading).second.empty() ? std::string(reading)
                                                       : InGender(reading, gender, noun_target));
    }
    result.Replace(units[at], rewritten);
  }
  return result.Whole();
}

}  // namespace vrk::language
