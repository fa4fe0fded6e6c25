// Belarusian relative pronouns in the gender of the feminine noun before their comma.

#include "companions/language/agreement_rules.h"

#include <algorithm>

#include "companions/language/lexicon.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

std::optional<std::string> RelativeInGenderOfItsNoun(std::span<const std::string_view> words,
                                                     size_t at) {
  static constexpr std::pair<std::string_view, std::string_view> kFeminineOf[] = {
      {"які"_cp, "якая"_cp},
      {"якое"_cp, "якая"_cp},
      {"якога"_cp, "якой"_cp},
      {"якому"_cp, "якой"_cp},
      {"якім"_cp, "якой"_cp}};
  const auto row = std::ranges::find(kFeminineOf, std::string_view(words[at]),
                                     &std::pair<std::string_view, std::string_view>::first);
  if (row == std::end(kFeminineOf)) return std::nullopt;
  constexpr size_t kMaxWordsAfterComma = 6;
  for (size_t first = at; first > 0 && at - first < kMaxWordsAfterComma; --first) {
    const std::string_view between = Between(words[first - 1], words[first]);
    if (between == " ") continue;
    if (between != ", ") return std::nullopt;
    // A noun that may be a singular: "асобы", where "устаноў, якім" speaks of many.
    const std::optional<Gender> noun = OneGenderOf(words[first - 1], Language::kBelarusian);
    const bool singular = std::ranges::any_of(
        Lexicon::Of(Language::kBelarusian).Readings(words[first - 1]),
        [](const Reading& reading) { return Contains(reading.output, "<sg>"); });
    const Gender russian = RussianGenderOf(words[first - 1]).value_or(Gender::kFeminine);
    if (noun != Gender::kFeminine || !singular || russian == Gender::kFeminine) {
      return std::nullopt;
    }
    // A pronoun of another gender than the Russian noun's speaks of another noun: "Уласнік
    // маёмасці, які не падняў" is the owner.
    const bool masculine_only = row->first == "які"_cp;
    const bool neuter_only = row->first == "якое"_cp;
    if ((masculine_only && russian != Gender::kMasculine) ||
        (neuter_only && russian != Gender::kNeuter)) {
      return std::nullopt;
    }
    // A neuter after a preposition is an accusative: "Маёмасць, на якое" is "на якую".
    const bool accusative = row->first == "якое"_cp && at > 0 &&
                            Between(words[at - 1], words[at]) == " " &&
                            IsOn(WordList::kAccusativePrepositions, ToLower(words[at - 1]));
    return std::string(accusative ? "якую"_cp : row->second);
  }
  return std::nullopt;
}

}  // namespace vrk::language
