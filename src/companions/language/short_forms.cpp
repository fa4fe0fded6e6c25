#include "companions/language/short_forms.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "companions/language/glossary.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/participles.h"
#include "companions/language/respelling.h"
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

/// The conjunctions that join participles after one form of "быць": "можа быць нададзена,
/// прызнана ці накіравана".
constexpr std::string_view kJoiningConjunctions[] = {"і"_cp, "ці"_cp, "або"_cp, "альбо"_cp};

bool IsFormOfBe(std::string_view word) {
  return std::ranges::count(kFormsOfBe, PlainSpelling(ToLower(word))) > 0;
}

/// Whether a Belarusian word is a passive participle, long as the analyser reads it, or short,
/// which it reads as a comparative or lacks: "прызнана", "нададзена".
bool IsPassiveParticiple(std::string_view word) {
  constexpr std::string_view kShortEndings[] = {"на"_cp, "та"_cp, "ны"_cp, "ты"_cp};
  const std::string lower = PlainSpelling(ToLower(word));
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(lower);
  if (std::ranges::any_of(readings, [](const Reading& reading) {
        return Contains(reading.output, "<pp><pasv>");
      })) {
    return true;
  }
  const bool short_form = std::ranges::any_of(
      kShortEndings, [&](std::string_view ending) { return lower.ends_with(ending); });
  return short_form && std::ranges::all_of(readings, [](const Reading& reading) {
           return Contains(reading.output, "<adj>");
         });
}

/// Whether `words[at]` follows a form of "быць", directly or after other participles that it
/// governs, joined by commas or a conjunction.
bool FollowsBe(std::span<const std::string_view> words, size_t at) {
  constexpr size_t kMostJoined = 4;
  for (size_t joined = 0; at > 0 && joined <= kMostJoined; ++joined) {
    const std::string_view before(words[at - 1].data() + words[at - 1].size(), words[at].data());
    if (before == " " && IsFormOfBe(words[at - 1])) return true;
    size_t previous = at - 1;
    const bool conjunction =
        before == " " &&
        std::ranges::count(kJoiningConjunctions, PlainSpelling(ToLower(words[previous]))) > 0;
    if (conjunction && previous > 0 && OneBlankApart(words[previous - 1], words[previous])) {
      --previous;
    } else if (before != ", ") {
      return false;
    }
    if (!IsPassiveParticiple(words[previous])) return false;
    at = previous;
  }
  return false;
}

/// The short form of `word`, the participle written for `words[at]`, after a form of "быць".
std::optional<std::string> ShortAt(std::span<const std::string_view> words, size_t at,
                                   std::string word) {
  if (!FollowsBe(words, at)) return std::nullopt;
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

/// The endings of a Russian short form, the plural and the feminine and neuter before the
/// masculine, which has none, and the ending of the Belarusian short form for each: "-ы" for the
/// masculine and the plural, "-а" for the others.
struct ShortEnding {
  std::string_view russian, belarusian;
};

constexpr ShortEnding kShortEndings[] = {
    {"ы"_cp, "ы"_cp}, {"а"_cp, "а"_cp}, {"о"_cp, "а"_cp}, {""_cp, "ы"_cp}};

/// The long forms of a Russian short one's stem, by the letter that ends it: a participle's "-нн-"
/// or "-т-", "направлен" of "направленный" and "подвергнут" of "подвергнутый", or an adjective's
/// "-н-" or "-м-", "возможен" and "необходим". Belarusian writes an adjective in its long form,
/// "мера неабходная", which the dictionaries give but for the masculine: its short one is no form
/// of theirs.
struct LongForm {
  std::string_view stem_end, suffix;
  bool adjective;
};

constexpr LongForm kLongForms[] = {{"н"_cp, "ный"_cp, false},
                                   {"т"_cp, "ый"_cp, false},
                                   {"н"_cp, "ый"_cp, true},
                                   {"м"_cp, "ый"_cp, true}};

/// The Belarusian dictionary form for a long form of a Russian short one, and whether it is an
/// adjective's: the glossary's word, or the participle of its verb's translation.
std::optional<std::pair<std::string, bool>> BelarusianLongForm(std::string_view stem) {
  for (const LongForm& row : kLongForms) {
    if (!stem.ends_with(row.stem_end)) continue;
    const std::string long_form = Concat(stem, row.suffix);
    // "носит" is no short form: the speller knows no "носитый".
    if (!Lexicon::Of(Language::kRussian).Spells(long_form)) continue;
    std::optional<std::string> belarusian =
        Glossary::Shipped().Translate(long_form, Language::kRussian);
    if (!belarusian) belarusian = PassiveParticiple(long_form, Language::kRussian, Sources::kAny);
    if (belarusian && !Contains(*belarusian, ' ') && belarusian->ends_with("ы"_cp)) {
      return std::pair(std::move(*belarusian), row.adjective);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string WithShortFormsAfterBe(std::string_view text) {
  return WithWordsInstead(text, ParticipleAt);
}

std::optional<std::string> BelarusianOfShortForm(std::string_view word) {
  constexpr size_t kMinStem = 3;
  const std::string lower = PlainSpelling(ToLower(word));
  if (!Lexicon::Of(Language::kRussian).Readings(lower).empty()) return std::nullopt;
  for (const ShortEnding& ending : kShortEndings) {
    if (!lower.ends_with(ending.russian)) continue;
    const std::string_view stem =
        std::string_view(lower).substr(0, lower.size() - ending.russian.size());
    if (stem.size() < kMinStem) continue;
    const auto belarusian = BelarusianLongForm(stem);
    if (!belarusian) continue;
    const auto& [long_form, adjective] = *belarusian;
    if (adjective && !ending.russian.empty()) return std::nullopt;
    const std::string_view base = std::string_view(long_form).substr(0, long_form.size() - 1);
    return CasedLike(word, Concat(base, ending.belarusian));
  }
  return std::nullopt;
}

}  // namespace vrk::language
