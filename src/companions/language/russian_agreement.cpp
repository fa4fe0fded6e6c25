#include "companions/language/russian_agreement.h"

#include <algorithm>
#include <string>
#include <vector>

#include "companions/language/lexicon.h"
#include "companions/language/participles.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

constexpr std::string_view kCases[] = {"<nom>", "<gen>", "<dat>", "<acc>", "<ins>", "<prp>"};
constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};

/// The first of `tags` that `reading` holds; empty where it holds none.
std::string_view FirstOf(std::span<const std::string_view> tags, std::string_view reading) {
  const auto found =
      std::ranges::find_if(tags, [&](std::string_view tag) { return Contains(reading, tag); });
  return found == tags.end() ? std::string_view() : *found;
}

/// Whether a modifier's reading and a noun's name the same case and number, and in the singular
/// the same gender.
bool ReadingsAgree(std::string_view modifier, std::string_view noun) {
  const std::string_view grammatical_case = FirstOf(kCases, modifier);
  if (grammatical_case.empty() || grammatical_case != FirstOf(kCases, noun)) return false;
  const bool plural = Contains(modifier, "<pl>");
  if (plural != Contains(noun, "<pl>")) return false;
  return plural || FirstOf(kGenders, modifier) == FirstOf(kGenders, noun);
}

std::string_view Between(std::string_view first, std::string_view second) {
  const char* end = first.data() + first.size();
  return std::string_view(end, second.data() - end);
}

/// Whether what stands between two words may join the words of one phrase: a blank, a hyphen, or
/// the comma of a list, "среднего, специального".
bool IsWithinAPhrase(std::string_view between) {
  return between == " " || between == "-" || between == ", ";
}

/// Whether a word is a verb of a tense, or an infinitive, which ends a noun's phrase.
bool IsVerbOfItsOwn(std::string_view word) {
  constexpr std::string_view kTags[] = {"<inf>", "<pres>", "<past>", "<fut>", "<imp>"};
  return std::ranges::any_of(kTags, [&](std::string_view tag) {
    return Lexicon::Of(Language::kRussian).HasReadingWith(word, tag);
  });
}

/// The reading of `noun` as a noun that agrees with a reading of `modifier`, if one does.
std::optional<Reading> AgreeingNounReading(std::string_view modifier, std::string_view noun) {
  Lexicon& lexicon = Lexicon::Of(Language::kRussian);
  std::vector<Reading> modifiers = lexicon.Readings(ToLower(modifier));
  // A participle that the analyser lacks reads by its ending: "хранящаяся".
  if (modifiers.empty()) modifiers = ActiveParticipleReadings(modifier);
  if (modifiers.empty()) modifiers = PresentPassiveParticipleReadings(modifier);
  for (const Reading& of_noun : lexicon.Readings(ToLower(noun))) {
    const bool agrees = Contains(of_noun.output, "<n>") &&
                        std::ranges::any_of(modifiers, [&](const Reading& of_modifier) {
                          return ReadingsAgree(of_modifier.output, of_noun.output);
                        });
    if (agrees) return of_noun;
  }
  return std::nullopt;
}

}  // namespace

bool AgreesInRussian(std::string_view modifier, std::string_view noun) {
  return AgreeingNounReading(modifier, noun).has_value();
}

std::optional<Agreement> AgreementInRussian(std::string_view modifier, std::string_view noun) {
  const std::optional<Reading> reading = AgreeingNounReading(modifier, noun);
  if (!reading) return std::nullopt;
  if (Contains(reading->output, "<pl>")) return Agreement::kPlural;
  return NounGenderIn(reading->output);
}

std::optional<size_t> NounOfParticiple(std::span<const std::string_view> words, size_t last,
                                       std::string_view participle) {
  // A noun's phrase of a genitive or two: "членам семьи погибшего ветерана, ...".
  constexpr size_t kMostWordsBack = 4;
  for (size_t back = last + 1; back > 0 && last + 1 - back < kMostWordsBack;) {
    --back;
    if (AgreesInRussian(participle, words[back])) return back;
    if (back == 0 || Between(words[back - 1], words[back]) != " ") break;
  }
  // Or one further back over a list of its genitive's adjectives, where no verb comes between:
  // "выпускникам учреждений среднего, специального и высшего образования, получавшим".
  constexpr size_t kMostWordsFar = 12;
  for (size_t back = last + 1; back > 0 && last + 1 - back < kMostWordsFar;) {
    --back;
    if (IsVerbOfItsOwn(words[back])) break;
    if (AgreesInRussian(participle, words[back])) return back;
    if (back == 0 || !IsWithinAPhrase(Between(words[back - 1], words[back]))) break;
  }
  return std::nullopt;
}

}  // namespace vrk::language
