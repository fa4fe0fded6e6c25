// A locative that no preposition governs is no reading.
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

/// Whether a preposition governs the locative: "да пачатку" holds a genitive, "у парадку" a
/// locative.
bool GovernsTheLocative(const std::string& preposition) {
  return IsOn(WordList::kLocativePrepositions, preposition);
}

/// Whether the noun at `at` may be an instrumental after a participle, whose agent it names: the
/// participle comes just before, or stands held back, "[]", right after the preposition, as in "у
/// ўстаноўленым законам парадку".
bool IsAgentOfParticiple(std::span<const Unit> units, size_t at, std::string_view stream) {
  if (at == 0 || !Contains(units[at].Inside(stream), "<ins>")) return false;
  const Unit& earlier = units[at - 1];
  if (NextToEachOther(stream, earlier, units[at])) {
    return Contains(earlier.Inside(stream), "<pp>");
  }
  const std::string_view between =
      stream.substr(earlier.end + 1, units[at].begin - earlier.end - 1);
  const auto blank = [](char sign) { return sign == ' '; };
  const size_t first = between.find_first_not_of(' ');
  const std::string_view mark = first == between.npos ? "" : between.substr(first);
  const size_t length = mark.starts_with("[]")           ? 2
                        : mark.starts_with(kUnknownWord) ? kUnknownWord.size()
                                                         : 0;
  const bool held = length > 0 && std::all_of(mark.begin() + length, mark.end(), blank);
  return held && Contains(earlier.Inside(stream), "<pr>");
}

/// Whether a noun's reading is a locative.
bool IsLocativeReading(std::string_view reading) {
  constexpr std::string_view kLocatives[] = {"<loc>", "<prp>"};
  return IsNounReading(reading) && std::ranges::any_of(kLocatives, [&](std::string_view tag) {
           return Contains(reading, tag);
         });
}

/// What a step back from a noun towards its preposition finds.
enum class StepBack { kGoOn, kPreposition, kNone };

/// The step back over `units[back - 1]`, a word that the stages see before `units[back]`: a
/// preposition that governs the locative, or one that does not, ends the search; adjectives,
/// numerals, adverbs, conjunctions, participles and nouns may come between.
StepBack StepOver(std::string_view stream, std::span<const Unit> units, size_t back) {
  constexpr std::string_view kBetween[] = {"<adj>",    "<det>", "<num>", "<adv>",
                                           "<cnjcoo>", "<n>",   "<pp>",  "<pprs>"};
  const std::vector<std::string_view> before = ReadingsOf(stream, units[back - 1]);
  const auto preposition = [](std::string_view r) { return Contains(r, "<pr>"); };
  if (std::ranges::any_of(before, preposition)) {
    const bool governs = std::ranges::any_of(before, [&](std::string_view reading) {
      return preposition(reading) && GovernsTheLocative(HeadwordOf(reading));
    });
    return governs ? StepBack::kPreposition : StepBack::kNone;
  }
  const bool may_come_between = std::ranges::all_of(before, [&](std::string_view reading) {
    return std::ranges::any_of(kBetween,
                               [&](std::string_view tag) { return Contains(reading, tag); });
  });
  if (before.empty() || !may_come_between) return StepBack::kNone;
  // A noun in no locative parts the preposition from the nouns after it, which are its own
  // attributes: "у выглядзе пазбаўлення волі" holds "волі" in the genitive. An instrumental, the
  // agent of a participle, does not: "у ўстаноўленым законам парадку".
  if (std::ranges::all_of(before, IsNounReading) &&
      std::ranges::none_of(before, IsLocativeReading) &&
      !IsAgentOfParticiple(units, back - 1, stream)) {
    return StepBack::kNone;
  }
  return StepBack::kGoOn;
}

/// Whether a preposition that governs the locative stands a few words before `units[at]`.
bool AfterLocativePreposition(std::string_view stream, std::span<const Unit> units, size_t at) {
  constexpr size_t kMaxWordsBack = 6;
  for (size_t back = at; back > 0 && at - back < kMaxWordsBack; --back) {
    // A word that the stages do not see, which stands in the stream as "[]", may be anything: the
    // reading stays. A sign or the end of a segment parts the noun from any preposition; a piece
    // may hold several segments, each ended by a zero byte after a "[]" of its own.
    if (!NextToEachOther(stream, units[back - 1], units[back])) {
      const Unit& earlier = units[back - 1];
      const std::string_view between = stream.substr(earlier.end, units[back].begin - earlier.end);
      return !Contains(between, '\0') && Contains(between, '[');
    }
    const StepBack step = StepOver(stream, units, back);
    if (step != StepBack::kGoOn) return step == StepBack::kPreposition;
  }
  return false;
}

}  // namespace

std::string WithoutLocativesAlone(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t i = 0; i < units.size(); ++i) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[i]);
    const std::optional<std::string> narrowed =
        NarrowedTo(units[i].Inside(stream), own, std::not_fn(IsLocativeReading));
    if (narrowed && !AfterLocativePreposition(stream, units, i))
      result.Replace(units[i], *narrowed);
  }
  return result.Whole();
}

}  // namespace vrk::language
