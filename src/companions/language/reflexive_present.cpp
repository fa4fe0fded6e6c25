#include "companions/language/reflexive_present.h"

#include <algorithm>
#include <vector>

#include "companions/language/lexicon.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The Belarusian endings of a reflexive verb of the second conjugation, which its infinitive and
/// its third person singular share.
constexpr std::string_view kSharedEndings[] = {"іцца"_cp, "ыцца"_cp};

/// The same of a plain verb, which legislation writes as an infinitive far more often: only a
/// relative pronoun before it makes it a present, "які лічыць" "который считает".
constexpr std::string_view kSharedPlainEndings[] = {"іць"_cp, "ыць"_cp};

/// The Russian reflexive infinitive's ending, and the endings of its third person singular that
/// may replace it, the likeliest first: "вводиться" is "вводится", "уплачиваться" "уплачивается",
/// "держаться" "держится".
struct PresentEndings {
  std::string_view infinitive;
  std::string_view present[2];
};

constexpr PresentEndings kPresentEndings[] = {
    {"иться"_cp, {"ится"_cp, {}}},
    {"аться"_cp, {"ается"_cp, "ится"_cp}},
    {"яться"_cp, {"яется"_cp, "ится"_cp}},
    {"еться"_cp, {"еется"_cp, "ится"_cp}},
    {"ить"_cp, {"ит"_cp, {}}},
    {"ать"_cp, {"ает"_cp, "ит"_cp}},
    {"ять"_cp, {"яет"_cp, "ит"_cp}},
    {"еть"_cp, {"еет"_cp, "ит"_cp}},
};

/// The endings of a Belarusian present or infinitive, by which a word that the analyser lacks may
/// be a verb that governs the infinitive after it: "імкнецца ўхіліцца", "спрабуе ўхіліцца".
constexpr std::string_view kVerbEndings[] = {"цца"_cp, "ць"_cp, "уе"_cp,
                                             "ае"_cp,  "яе"_cp, "іць"_cp};

/// Whether a Belarusian word makes an infinitive after it one: a verb, a predicative such as
/// "павінна", or a word of the list, "права" of "мае права"; and a word that the analyser lacks
/// where it ends as a verb.
bool GovernsAnInfinitive(std::string_view word) {
  const std::string lower = ToLower(word);
  if (IsOn(WordList::kBeforeInfinitives, lower)) return true;
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(lower);
  if (readings.empty()) {
    return std::ranges::any_of(kVerbEndings,
                               [&](std::string_view ending) { return lower.ends_with(ending); });
  }
  constexpr std::string_view kTags[] = {"<vblex>", "<vbmod>", "<vaux>", "<vbser>", "<pred>"};
  return std::ranges::any_of(readings, [&](auto& reading) {
    return std::ranges::any_of(kTags,
                               [&](std::string_view tag) { return Contains(reading.output, tag); });
  });
}

/// Whether the word before `words[at]`, over a "не" and over adverbs, governs an infinitive. Only
/// a blank may stand between.
bool AfterWordOfAnInfinitive(const TextWords& words, size_t at) {
  const auto is_skipped = [](std::string_view word) {
    if (ToLower(word) == "не"_cp) return true;
    const std::vector<Reading> readings =
        Lexicon::Of(Language::kBelarusian).Readings(ToLower(word));
    return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
      return Contains(reading.output, "<adv>");
    });
  };
  for (size_t back = at; back > words.SentenceStart(at);) {
    const std::string_view later = words[back];
    const std::string_view earlier = words[--back];
    if (std::string_view(earlier.data() + earlier.size(), later.data()) != " ") return false;
    if (GovernsAnInfinitive(earlier)) return true;
    if (!is_skipped(earlier)) return false;
  }
  return false;
}

}  // namespace

/// Whether a relative pronoun stands right before `words[at]`, perhaps over a "не".
bool AfterRelativePronoun(const TextWords& words, size_t at) {
  size_t back = at;
  for (int step = 0; step < 2 && back > words.SentenceStart(at); ++step) {
    const std::string_view later = words[back];
    const std::string_view earlier = words[--back];
    if (std::string_view(earlier.data() + earlier.size(), later.data()) != " ") return false;
    const std::string lower = ToLower(earlier);
    if (IsOn(WordList::kRelativePronouns, lower) || lower == "што"_cp) return true;
    if (lower != "не"_cp) return false;
  }
  return false;
}

std::string InTheTenseOfItsPlace(const TextWords& words, size_t at, const std::string& rendering) {
  const std::string written = ToLower(words[at]);
  const auto ends_in = [&](std::span<const std::string_view> endings) {
    return std::ranges::any_of(endings,
                               [&](std::string_view ending) { return written.ends_with(ending); });
  };
  const bool shared =
      ends_in(kSharedEndings) || (ends_in(kSharedPlainEndings) && AfterRelativePronoun(words, at));
  if (!shared || AfterWordOfAnInfinitive(words, at)) return rendering;
  const std::string russian = ToLower(rendering);
  for (const auto& [infinitive, present] : kPresentEndings) {
    if (!russian.ends_with(infinitive)) continue;
    const std::string_view stem =
        std::string_view(russian).substr(0, russian.size() - infinitive.size());
    for (const std::string_view ending : present) {
      if (ending.empty()) continue;
      std::string form = Concat(stem, ending);
      if (!Lexicon::Of(Language::kRussian).Spells(form)) continue;
      if (rendering.front() == ToUpper(rendering.front())) form.front() = ToUpper(form.front());
      return form;
    }
  }
  return rendering;
}

}  // namespace vrk::language
