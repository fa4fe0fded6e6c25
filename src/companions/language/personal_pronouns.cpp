// Belarusian personal pronouns in the gender of a noun whose Russian one has another.

#include "companions/language/agreement_rules.h"

#include <algorithm>

#include "companions/language/lexicon.h"
#include "companions/language/respelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// A Belarusian personal pronoun that kept the gender of a Russian noun, and its form in the
/// gender of the Belarusian noun: alone, and after a preposition, where "ёй" is a locative.
struct PronounInGender {
  Gender kept, meant;
  std::string_view form, alone, after_preposition;
};

constexpr PronounInGender kPronounsInGender[] = {
    {Gender::kNeuter, Gender::kFeminine, "яно"_cp, "яна"_cp, "яна"_cp},
    {Gender::kFeminine, Gender::kMasculine, "яна"_cp, "ён"_cp, "ён"_cp},
    {Gender::kFeminine, Gender::kMasculine, "яе"_cp, "яго"_cp, "яго"_cp},
    {Gender::kFeminine, Gender::kMasculine, "ёй"_cp, "яму"_cp, "ім"_cp},
    {Gender::kFeminine, Gender::kMasculine, "ёю"_cp, "ім"_cp, "ім"_cp}};

/// Whether a noun of the gender `meant`, whose Russian noun has the gender `kept`, stands earlier
/// in the sentence of `words[at]`, and no noun of the gender `kept` does, nor a name after it, of
/// whom the pronoun may speak as well: "Медаль вручили Ивановой за её победу".
bool SpeaksOfAChangedGender(std::span<const std::string_view> words, size_t at, Gender kept,
                            Gender meant) {
  // The pronoun looks back over so many words at most, so that a text of nothing but pronouns
  // costs no more than one sentence each.
  constexpr size_t kMaxWordsBack = 40;
  bool changed = false;
  for (size_t back = at; back > 0 && at - back < kMaxWordsBack &&
                         !Contains(Between(words[back - 1], words[back]), '.');) {
    --back;
    if (!changed && IsAName(words, back, Language::kBelarusian)) return false;
    const std::optional<NounForm> noun = NounFormOf(words[back], Language::kBelarusian);
    if (!noun) continue;
    if (noun->gender == kept) return false;
    changed = changed || (noun->gender == meant && RussianGenderOf(words[back]) == kept);
  }
  return changed;
}

}  // namespace

std::optional<std::string> PersonalInGenderOfItsNoun(std::span<const std::string_view> words,
                                                     size_t at) {
  const std::string lower = ToLower(words[at]);
  const auto row =
      std::ranges::find(kPronounsInGender, std::string_view(lower), &PronounInGender::form);
  if (row == std::end(kPronounsInGender) ||
      !SpeaksOfAChangedGender(words, at, row->kept, row->meant)) {
    return std::nullopt;
  }
  const bool after_preposition =
      at > 0 && Between(words[at - 1], words[at]) == " " &&
      Lexicon::Of(Language::kBelarusian).HasReadingWith(words[at - 1], "<pr>");
  return CasedLike(words[at], std::string(after_preposition ? row->after_preposition : row->alone));
}

}  // namespace vrk::language
