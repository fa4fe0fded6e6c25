#include "companions/language/short_forms.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "companions/language/lexicon.h"
#include "companions/language/participles.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The forms of "быць" after which a participle is a predicate.
constexpr std::string_view kFormsOfBe[] = {"быць"_cp, "быў"_cp,   "была"_cp,  "было"_cp,
                                           "былі"_cp, "будзе"_cp, "будуць"_cp};

/// The endings of the long nominative after "-н-" or "-т-", the tags of its readings, and how many
/// letters the short form has fewer: "-ая" and "-ае" lose their last, "-ыя" its last.
struct LongEnding {
  std::string_view ending;
  std::string_view tags;
};

constexpr LongEnding kLongEndings[] = {
    {"ная"_cp, "<f><an><sg><nom>"},  {"тая"_cp, "<f><an><sg><nom>"},
    {"нае"_cp, "<nt><an><sg><nom>"}, {"тае"_cp, "<nt><an><sg><nom>"},
    {"ныя"_cp, "<pl><nom>"},         {"тыя"_cp, "<pl><nom>"}};

/// The short form of `word`, the participle written for `words[at]`, after a form of "быць".
std::optional<std::string> ShortAt(std::span<const std::string_view> words, size_t at,
                                   std::string word) {
  if (at == 0 || !OneBlankApart(words[at - 1], words[at]) ||
      std::ranges::count(kFormsOfBe, PlainSpelling(ToLower(words[at - 1]))) == 0) {
    return std::nullopt;
  }
  const std::string lower = PlainSpelling(ToLower(words[at]));
  const auto row = std::ranges::find_if(
      kLongEndings, [&](const LongEnding& ending) { return lower.ends_with(ending.ending); });
  if (row == std::end(kLongEndings)) return std::nullopt;
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(lower);
  const bool participle = std::ranges::any_of(readings, [&](const Reading& reading) {
    return Contains(reading.output, "<pp><pasv>") && Contains(reading.output, row->tags);
  });
  if (!participle) return std::nullopt;
  // Only a form that the speller knows: it lacks "абскарджана", which the dictionaries of other
  // speakers may hold.
  word.pop_back();
  if (!Lexicon::Of(Language::kBelarusian).Spells(PlainSpelling(ToLower(word)))) return std::nullopt;
  return word;
}

/// A participle in the form that the speller holds, and in the short one after "быць".
std::optional<std::string> ParticipleAt(std::span<const std::string_view> words, size_t at) {
  std::optional<std::string> spelt = SpeltFormOfParticiple(words[at]);
  if (auto short_form = ShortAt(words, at, spelt.value_or(std::string(words[at])))) {
    return short_form;
  }
  return spelt;
}

}  // namespace

std::string WithShortFormsAfterBe(std::string_view text) {
  return WithWordsInstead(text, ParticipleAt);
}

}  // namespace vrk::language
