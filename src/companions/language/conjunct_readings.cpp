// Nouns and adjectives that a conjunction joins read alike.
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

/// The number and case of a reading, "<pl><acc>"; empty for a word without them.
std::string_view NumberAndCase(std::string_view reading) {
  size_t number = reading.find("<sg>");
  if (number == reading.npos) number = reading.find("<pl>");
  return number == reading.npos ? std::string_view() : Before(reading.substr(number), "<@");
}

/// The numbers and cases that the readings of a noun may have, each once, in their order.
std::vector<std::string_view> FormsOf(std::span<const std::string_view> readings) {
  std::vector<std::string_view> forms;
  for (const std::string_view reading : readings) {
    const std::string_view form = NumberAndCase(reading);
    if (std::ranges::count(forms, form) == 0) forms.push_back(form);
  }
  return forms;
}

/// Whether every number and case that `first` may have, `second` may have too.
bool FitsForms(std::span<const std::string_view> first, std::span<const std::string_view> second) {
  const std::vector<std::string_view> forms = FormsOf(second);
  return std::ranges::all_of(
      FormsOf(first), [&](std::string_view form) { return std::ranges::count(forms, form) > 0; });
}

/// Whether every reading is a noun's, none a pronoun's.
bool IsPlainNoun(std::span<const std::string_view> readings) {
  return !readings.empty() && std::ranges::all_of(readings, [](std::string_view reading) {
    return IsNounReading(reading) && !Contains(reading, "<prn>");
  });
}

}  // namespace

std::string WithConjunctsAlike(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  // The readings of each unit as this filter leaves them, so that a list is read from its first.
  std::vector<std::vector<std::string_view>> readings;
  for (const Unit& unit : units) readings.push_back(ReadingsOf(stream, unit));
  const auto joins = [&](size_t at) {
    const std::string_view inside = units[at].Inside(stream);
    return Contains(inside, "<cnjcoo>") || Contains(inside, "<cm>");
  };
  const auto next_to = [&](size_t first) {
    const Unit &unit = units[first], &next = units[first + 1];
    return NextToEachOther(stream, unit, next) ||
           (next.begin == unit.end + 1 && Contains(next.Inside(stream), "<cm>"));
  };
  const auto genitive_noun = [&](size_t at) {
    return IsPlainNoun(readings[at]) && std::ranges::any_of(readings[at], [](std::string_view r) {
             return Contains(r, "<gen>");
           });
  };
  RewrittenStream result(stream);
  for (size_t noun = 2; noun < units.size(); ++noun) {
    const size_t joint = noun - 1;
    if (!joins(joint) || !next_to(joint) || !next_to(joint - 1) || !IsPlainNoun(readings[noun]) ||
        FormsOf(readings[noun]).size() < 2) {
      continue;
    }
    // A comma may end a phrase as well as join a list: a noun after it is one of a list where
    // the list goes on after it, "решения, определения и постановления".
    // So is one that ends the sentence: "выполняет работу, услугу.".
    const bool closed = noun + 1 < units.size() && units[noun + 1].begin == units[noun].end + 1 &&
                        Contains(units[noun + 1].Inside(stream), "<sent>");
    const bool listed = closed || (noun + 1 < units.size() &&
                                   units[noun + 1].begin <= units[noun].end + 2 && joins(noun + 1));
    if (Contains(units[joint].Inside(stream), "<cm>") && !listed) continue;
    // The first noun: the one before the joint, or the one before its genitive where this noun
    // has a genitive of its own after it.
    size_t first = joint - 1;
    const bool own_genitive = noun + 1 < units.size() &&
                              NextToEachOther(stream, units[noun], units[noun + 1]) &&
                              genitive_noun(noun + 1);
    const bool over_genitive = !FitsForms(readings[first], readings[noun]) && own_genitive &&
                               first > 0 && genitive_noun(first) &&
                               NextToEachOther(stream, units[first - 1], units[first]);
    if (over_genitive) --first;
    if (!IsPlainNoun(readings[first]) || !FitsForms(readings[first], readings[noun])) continue;
    std::vector<std::string_view> forms = FormsOf(readings[first]);
    // Where both may have the same forms, the grammar decides, and their order would only sway
    // it; but over the genitive that this noun does not fit, the grammar takes it for that
    // genitive's, and the noun is read as the first is read first: "Заявления работника и
    // требования профсоюза" are both subjects.
    if (over_genitive && FitsForms(readings[noun], readings[first])) forms.resize(1);
    std::vector<std::string_view> alike = readings[noun];
    std::erase_if(alike, [&](std::string_view reading) {
      return std::ranges::count(forms, NumberAndCase(reading)) == 0;
    });
    if (alike.size() == readings[noun].size()) continue;
    readings[noun] = alike;
    result.Replace(units[noun], WithReadings(units[noun].Inside(stream), alike));
  }
  return result.Whole();
}

}  // namespace vrk::language
