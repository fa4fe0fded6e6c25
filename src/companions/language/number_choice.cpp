// The number of a Russian noun whose genitive singular is written as its plural, by the words
// around it.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/held_words.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// Whether a reading is a finite verb's, or a short participle's, in the plural: "устанавливаются",
/// "определены".
bool IsPluralPredicate(std::string_view reading) {
  return (Contains(reading, "<vblex>") || Contains(reading, "<vbser>")) &&
         Contains(reading, "<pl>") && !Contains(reading, "<inf>");
}

/// Whether a reading is the genitive singular of a feminine noun.
bool IsFeminineGenitive(std::string_view reading) {
  return IsNounReading(reading) && Contains(reading, "<n><f>") && Contains(reading, "<sg><gen>");
}

/// Whether a reading is a plural nominative or accusative.
bool IsPluralSubjectOrObject(std::string_view reading) {
  return Contains(reading, "<pl><nom>") || Contains(reading, "<pl><acc>");
}

}  // namespace

std::string WithFeminineGenitivesAfterTheirNouns(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const HeldWords held(stream);
  RewrittenStream result(stream);
  for (size_t at = 1; at < units.size(); ++at) {
    if (!NextToEachOther(stream, units[at - 1], units[at])) continue;
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    const std::vector<std::string_view> head = ReadingsOf(stream, units[at - 1]);
    const bool ambiguous = !own.empty() && std::ranges::all_of(own, IsNounReading) &&
                           std::ranges::any_of(own, IsFeminineGenitive) &&
                           std::ranges::any_of(own, IsPluralSubjectOrObject);
    const bool after_noun = !head.empty() && std::ranges::all_of(head, [](std::string_view r) {
      return IsNounReading(r) && !Contains(r, "<prn>");
    });
    // Before a plural verb, or a predicate of any number, the noun may be its subject: "в случае
    // отказа стороны вправе".
    const bool before_verb =
        IsOn(WordList::kPredicatives, held.After(units[at])) ||
        (at + 1 < units.size() && NextToEachOther(stream, units[at], units[at + 1]) &&
         std::ranges::any_of(ReadingsOf(stream, units[at + 1]), IsPluralPredicate));
    // Before a conjunction it may open a list of subjects: "собственности государства земли и
    // леса не отчуждаются".
    const bool before_conjunction =
        at + 1 < units.size() &&
        std::ranges::any_of(ReadingsOf(stream, units[at + 1]),
                            [](std::string_view reading) { return Contains(reading, "<cnjcoo>"); });
    if (!ambiguous || !after_noun || before_verb || before_conjunction) continue;
    std::string kept(Before(units[at].Inside(stream), "/"));
    for (const std::string_view reading : own) {
      if (IsFeminineGenitive(reading)) kept += Concat("/", reading);
    }
    result.Replace(units[at], kept);
  }
  return result.Whole();
}

}  // namespace vrk::language
