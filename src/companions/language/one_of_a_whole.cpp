// One of a whole in the gender of the whole's noun.

#include "companions/language/agreement_rules.h"

#include <algorithm>

#include "companions/language/gender.h"
#include "companions/language/lexicon.h"
#include "companions/language/respelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The forms of the Belarusian "one" that tell the gender, each row in one case by gender:
/// masculine, feminine, neuter. "адной" of the feminine's oblique cases tells no one case of the
/// others, and has no row of its own.
constexpr std::string_view kFormsOfOne[][3] = {{"адзін"_cp, "адна"_cp, "адно"_cp},
                                               {"адзін"_cp, "адну"_cp, "адно"_cp},
                                               {"аднаго"_cp, "адной"_cp, "аднаго"_cp},
                                               {"аднаму"_cp, "адной"_cp, "аднаму"_cp},
                                               {"адным"_cp, "адной"_cp, "адным"_cp}};

/// "one" of `word` in `gender`, where a row of its forms holds the word; none where it stays.
std::optional<std::string> OneInGender(std::string_view word, Gender gender) {
  const std::string lower = ToLower(word);
  for (const auto& row : kFormsOfOne) {
    if (std::ranges::count(row, lower) == 0 || lower == "адной"_cp) continue;
    const std::string_view meant = row[static_cast<size_t>(gender)];
    return meant == lower ? std::nullopt : std::optional(CasedLike(word, std::string(meant)));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> InGenderOfTheWhole(std::span<const std::string_view> words, size_t at,
                                              Language language) {
  constexpr std::string_view kOf[] = {"з"_cp, "са"_cp, "из"_cp};
  if (language != Language::kBelarusian || at + 2 >= words.size() ||
      Between(words[at + 1], words[at + 2]) != " " ||
      std::ranges::count(kOf, ToLower(words[at + 1])) == 0) {
    return std::nullopt;
  }
  // The whole is a genitive plural of one gender in every reading.
  std::optional<NounForm> whole;
  for (const Reading& reading : Lexicon::Of(language).Readings(words[at + 2])) {
    const std::optional<Gender> gender = NounGenderIn(reading.output);
    if (!gender || !Contains(reading.output, "<pl><gen>") || (whole && whole->gender != *gender)) {
      return std::nullopt;
    }
    whole = NounForm{*gender, true, false};
  }
  // "Одна из сторон" is "Адзін з бакоў".
  if (whole) {
    if (std::optional<std::string> one = OneInGender(words[at], whole->gender)) return one;
  }
  return InGenderOf(words[at], whole, language, true);
}

}  // namespace vrk::language
