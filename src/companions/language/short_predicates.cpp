// A short form read as the predicate of its subject.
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

bool IsShortNeuter(std::string_view r) { return Contains(r, "<short><nt><sg>"); }

bool IsNeuterSubject(std::string_view r) {
  return IsNounReading(r) && Contains(r, "<nt>") && Contains(r, "<sg><nom>");
}

bool IsFiniteVerb(std::string_view r) {
  return (Contains(r, "<vblex>") || Contains(r, "<vbser>") || Contains(r, "<vbmod>")) &&
         !Contains(r, "<pprs>") && !Contains(r, "<gpr");
}

/// Whether a verb follows in the clause of `units[at]`, where the word is an adverb of it.
bool VerbFollows(std::string_view stream, std::span<const Unit> units, size_t at) {
  const auto ends = [](std::string_view r) { return Contains(r, "<cm>") || Contains(r, "<sent>"); };
  for (size_t next = at + 1; next < units.size(); ++next) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[next]);
    const std::string_view before =
        stream.substr(units[next - 1].end + 1, units[next].begin - units[next - 1].end - 1);
    if (Contains(before, kBeforeObject) || std::ranges::any_of(own, IsFiniteVerb)) return true;
    if (Contains(before, '\0') || std::ranges::any_of(own, ends)) return false;
  }
  return false;
}

/// The short form, which the readings of a word may have lost to its adverb: the adjective's
/// reading of the same spelling as its comparative names it. Empty where there is none.
std::string ShortFormAmong(std::span<const std::string_view> own) {
  const auto found = std::ranges::find_if(own, IsShortNeuter);
  if (found != own.end()) return std::string(*found);
  const auto comparative = std::ranges::find_if(
      own, [](std::string_view r) { return Contains(r, "<adj>") && r.ends_with("<cmp>"); });
  if (comparative == own.end()) return {};
  return Concat(comparative->substr(0, comparative->size() - 5), "<short><nt><sg>");
}

/// Whether `units[at]` ends a predicate: a preposition follows it, "действительно до", or it ends
/// its clause; an adverb goes before the word that it qualifies, "особо охраняемой", "бесплатно
/// участка". A word that the stages do not see counts by its own readings.
bool EndsAPredicate(std::string_view stream, std::span<const Unit> units, const HeldWords& held,
                    size_t at) {
  const auto preposition_or_end = [](std::string_view r) {
    return Contains(r, "<pr>") || Contains(r, "<cm>") || Contains(r, "<sent>");
  };
  // A sign stands right after the word: "правомочно," or "правомочно.".
  const bool joined = at + 1 < units.size() && units[at + 1].begin == units[at].end + 1;
  if (at + 1 < units.size() && (joined || NextToEachOther(stream, units[at], units[at + 1]))) {
    return std::ranges::any_of(ReadingsOf(stream, units[at + 1]), preposition_or_end);
  }
  const std::string& next = held.After(units[at]);
  return !next.empty() &&
         std::ranges::any_of(Lexicon::Of(Language::kRussian).Readings(next),
                             [](const Reading& r) { return Contains(r.output, "<pr>"); });
}

}  // namespace

std::string WithShortPredicates(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto adverb = [](std::string_view r) { return Contains(r, "<adv>"); };
  // The analyser names the adverb of an adjective in "-о" as its comparative, "правомочно", where
  // no adverb of its own stands: "Собрание кредиторов правомочно".
  const auto comparative = [](std::string_view r) {
    return Contains(r, "<adj>") && r.ends_with("<cmp>");
  };
  const auto short_or_adverb = [&](const Unit& unit, std::span<const std::string_view> own) {
    const std::string_view written = Before(unit.Inside(stream), "/");
    return std::ranges::any_of(own, adverb) ||
           (written.ends_with("о") && std::ranges::any_of(own, comparative));
  };
  const HeldWords held(stream);
  RewrittenStream result(stream);
  for (size_t at = 1; at < units.size(); ++at) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    if (!short_or_adverb(units[at], own) || std::ranges::any_of(own, IsNounReading) ||
        !SubjectBefore(stream, units, at, IsNeuterSubject) ||
        !EndsAPredicate(stream, units, held, at) || VerbFollows(stream, units, at)) {
      continue;
    }
    const std::string reading = ShortFormAmong(own);
    if (reading.empty()) continue;
    result.Replace(units[at], Concat(Before(units[at].Inside(stream), "/"), "/", reading));
  }
  return result.Whole();
}

}  // namespace vrk::language
