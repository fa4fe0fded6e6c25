// The readings of adjectives, participles and nouns that agree with each other.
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

/// A unit written anew: which, and what it holds.
using Rewritten = std::optional<std::pair<Unit, std::string>>;

/// Writes anew, for every two units next to each other in a phrase, the one that `choose` gives
/// anew.
template <typename Choose>
std::string WithNeighboursChosen(std::string_view stream, Choose choose) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    if (!InOnePhrase(stream, units[i], units[i + 1])) continue;
    if (const Rewritten rewritten = choose(units[i], units[i + 1])) {
      result.Replace(rewritten->first, rewritten->second);
    }
  }
  return result.Whole();
}

/// Whether a reading agrees with the noun after it as an adjective does: an adjective's, a
/// participle's, "ва ўпаўнаважаным банку", or a pronoun's that defines, "все решения".
bool IsAttributiveReading(std::string_view reading) {
  return IsAdjectiveReading(reading) || Contains(reading, "<pp>") ||
         Contains(reading, "<prn><def>");
}

/// The noun after an adjective in the readings that agree with the adjective's, where the
/// adjective is one in every reading and only some of the noun's agree: "государственной
/// регистрации" is a singular, never the plural "регистрации", and "принятые решения" a plural,
/// never the genitive "решения".
std::string WithNounsAgreeingWithTheirAdjectives(std::string_view stream) {
  return WithNeighboursChosen(stream, [&](const Unit& adjective, const Unit& noun) -> Rewritten {
    std::vector<std::string> adjectives;
    for (const std::string_view reading : ReadingsOf(stream, adjective)) {
      if (!IsAttributiveReading(reading) || IsNounReading(reading)) return std::nullopt;
      adjectives.push_back(AgreementOf(reading));
    }
    if (adjectives.empty()) return std::nullopt;
    const std::vector<std::string_view> own = ReadingsOf(stream, noun);
    const auto agrees = [&](std::string_view reading) {
      return std::ranges::count(adjectives, AgreementOf(reading)) > 0;
    };
    const auto is_noun = [](std::string_view reading) {
      return IsNounReading(reading) && !IsAdjectiveReading(reading);
    };
    std::optional<std::string> narrowed = NarrowedTo(noun.Inside(stream), own, agrees);
    if (!narrowed || !std::ranges::all_of(own, is_noun)) return std::nullopt;
    return std::pair(noun, *std::move(narrowed));
  });
}

/// The adjective before a noun, or before an adjective, in the readings that agree with one of
/// the other's.
std::string AdjectivesAgreeingWithTheirNouns(std::string_view stream) {
  return WithNeighboursChosen(stream, [&](const Unit& adjective, const Unit& noun) -> Rewritten {
    const std::vector<std::string_view> own = ReadingsOf(stream, adjective);
    const auto attributive = IsAttributiveReading;
    if (own.size() < 2 || std::ranges::none_of(own, attributive)) return std::nullopt;
    std::vector<std::string> nouns;
    const std::vector<std::string_view> next = ReadingsOf(stream, noun);
    for (const std::string_view reading : next) {
      if (IsNounReading(reading) && !IsAdjectiveReading(reading)) {
        nouns.push_back(AgreementOf(reading));
      }
    }
    // An adjective before another agrees with that one, which agrees with their noun: "иной
    // творческой деятельности" holds no masculine. A participle may govern the other's phrase,
    // "лишённые родительских прав", and a word that may be a noun be that one's noun.
    const bool before_adjective = std::ranges::all_of(own, IsAdjectiveReading) &&
                                  !std::ranges::any_of(own, IsNounReading) && !next.empty() &&
                                  std::ranges::all_of(next, IsAdjectiveReading);
    if (nouns.empty() && before_adjective) {
      for (const std::string_view reading : next) nouns.push_back(AgreementOf(reading));
    }
    const auto agrees = [&](std::string_view reading) {
      const std::string agreement = AgreementOf(reading);
      return attributive(reading) && !agreement.empty() && std::ranges::count(nouns, agreement) > 0;
    };
    std::optional<std::string> narrowed = NarrowedTo(adjective.Inside(stream), own, agrees);
    if (!narrowed) return std::nullopt;
    return std::pair(adjective, *std::move(narrowed));
  });
}

/// A word that may be a noun or an adjective before an adjective alone and a noun that agree with
/// one of its adjective's readings is that adjective: "наличные денежные средства" is cash money,
/// no "cash" of money.
std::string AdjectivesBeforeAdjectivesOfTheirNouns(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](size_t at) { return ReadingsOf(stream, units[at]); };
  const auto agreements = [&](size_t at, const auto& of) {
    std::vector<std::string> found;
    for (const std::string_view reading : readings(at)) {
      if (of(reading)) found.push_back(AgreementOf(reading));
    }
    return found;
  };
  const auto noun = [](std::string_view r) { return IsNounReading(r) && !IsAdjectiveReading(r); };
  RewrittenStream result(stream);
  for (size_t at = 0; at + 2 < units.size(); ++at) {
    if (!InOnePhrase(stream, units[at], units[at + 1]) ||
        !InOnePhrase(stream, units[at + 1], units[at + 2])) {
      continue;
    }
    const std::vector<std::string_view> own = readings(at);
    const std::vector<std::string_view> next = readings(at + 1);
    if (std::ranges::none_of(own, noun) || std::ranges::none_of(own, IsAdjectiveReading) ||
        next.empty() || !std::ranges::all_of(next, IsAdjectiveReading)) {
      continue;
    }
    const std::vector<std::string> nouns = agreements(at + 2, noun);
    const std::vector<std::string> between = agreements(at + 1, IsAdjectiveReading);
    const auto agrees = [&](std::string_view reading) {
      const std::string agreement = AgreementOf(reading);
      return IsAdjectiveReading(reading) && !agreement.empty() &&
             std::ranges::count(nouns, agreement) > 0 && std::ranges::count(between, agreement) > 0;
    };
    if (std::ranges::none_of(own, agrees)) continue;
    result.Replace(units[at], WithReadings(units[at].Inside(stream), own, agrees));
  }
  return result.Whole();
}

}  // namespace

std::string WithAgreeingAdjectives(std::string_view stream) {
  return WithNounsAgreeingWithTheirAdjectives(
      AdjectivesAgreeingWithTheirNouns(AdjectivesBeforeAdjectivesOfTheirNouns(stream)));
}

namespace {

/// A participle or adjective right after a noun and its comma in the noun's number and case where
/// one of its readings is, for the words all of whose readings `agreeing` takes.
std::string WithReadingsAfterTheComma(std::string_view stream, bool (*agreeing)(std::string_view)) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](const Unit& unit) { return ReadingsOf(stream, unit); };
  RewrittenStream result(stream);
  for (size_t noun = 0; noun + 2 < units.size(); ++noun) {
    const Unit &comma = units[noun + 1], &word = units[noun + 2];
    if (comma.begin != units[noun].end + 1 || !Contains(comma.Inside(stream), "<cm>") ||
        !NextToEachOther(stream, comma, word)) {
      continue;
    }
    std::vector<std::string> agreements;
    for (const std::string_view reading : readings(units[noun])) {
      if (IsNounReading(reading) && !IsAdjectiveReading(reading)) {
        agreements.push_back(AgreementOf(reading));
      }
    }
    const std::vector<std::string_view> own = readings(word);
    const auto agrees = [&](std::string_view reading) {
      return agreeing(reading) && std::ranges::count(agreements, AgreementOf(reading)) > 0;
    };
    const std::optional<std::string> narrowed = NarrowedTo(word.Inside(stream), own, agrees);
    if (narrowed && std::ranges::all_of(own, agreeing)) result.Replace(word, *narrowed);
  }
  return result.Whole();
}

}  // namespace

std::string WithAgreeingParticiples(std::string_view stream) {
  return WithReadingsAfterTheComma(stream, [](std::string_view reading) {
    return Contains(reading, "<pp>") || IsAdjectiveReading(reading);
  });
}

std::string WithAgreeingPastParticiples(std::string_view stream) {
  return WithReadingsAfterTheComma(
      stream, [](std::string_view reading) { return Contains(reading, "<pp>"); });
}

}  // namespace vrk::language
