// The questions about words that the rules of agreement share: whether a word is a noun, an
// adjective, a plural or a nominative, which gender it has, and where its subject stands.

#include "companions/language/agreement_words.h"

#include <algorithm>

#include "companions/language/gender.h"
#include "companions/language/lexicon.h"
#include "companions/language/phrases.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The rows of each language's adjectives.
constexpr GenderEndings kBelarusianEndings[] = {
    {Gender::kMasculine, false, {"ы"_cp, "і"_cp, "ой"_cp}},
    {Gender::kFeminine, false, {"ая"_cp, "яя"_cp, {}}},
    {Gender::kFeminine, true, {"ую"_cp, "юю"_cp, {}}},
    {Gender::kNeuter, false, {"ае"_cp, "яе"_cp, "ое"_cp}},
};

// Filler `{}` entries are empty views, which OwnEndingOf must skip, since any word ends with an
// empty string. The feminine has a second row because its accusative has an ending of its own.
constexpr GenderEndings kRussianEndings[] = {
    {Gender::kMasculine, false, {"ый"_cp, "ий"_cp, "ой"_cp}},
    {Gender::kFeminine, false, {"ая"_cp, "яя"_cp, {}}},
    {Gender::kFeminine, true, {"ую"_cp, "юю"_cp, {}}},
    {Gender::kNeuter, false, {"ое"_cp, "ее"_cp, {}}},
};

}  // namespace

// Both views must lie in one buffer, `first` before `second`, because the length is a difference
// of pointers. A lower-cased copy of a word must not be passed here.
std::string_view Between(std::string_view first, std::string_view second) {
  const char* end = first.data() + first.size();
  return std::string_view(end, second.data() - end);
}

// The number and the case are sought as one joined string, "<sg><nom>", so a reading counts only
// where the two tags stand side by side in that order. One such reading is enough, whatever the
// others say.
bool IsNominative(std::string_view word, std::string_view number, Language language) {
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(word);
  return std::ranges::any_of(readings, [&](const Reading& reading) {
    const std::string_view output = reading.output;
    return (Contains(output, "<n>") || Contains(output, "<prn>")) &&
           Contains(output, Concat(number, "<nom>"));
  });
}

bool IsPlural(std::string_view word, Language language) {
  return IsNominative(word, "<pl>", language) && !IsNominative(word, "<sg>", language);
}

// Gives `last` back both where it is a nominative itself and where the search finds none, so the
// result is always a valid place in `words`.
size_t NominativeBefore(const TextWords& words, size_t last, Language language) {
  constexpr size_t kMostWordsBetween = 3;
  const auto nominative = [&](size_t at) {
    return IsNominative(words[at], "<sg>", language) || IsNominative(words[at], "<pl>", language);
  };
  // Looks at three words before `last` at most, and stops at anything but a single blank, as a
  // sign ends the phrase. With "Уласнікі меліярацыйных сістэм" and `last` 2, place 1 is no
  // nominative and place 0 is one, so the answer is 0.
  for (size_t at = last; at > 0 && last - at < kMostWordsBetween && !nominative(at); --at) {
    if (Between(words[at - 1], words[at]) != " ") break;
    if (nominative(at - 1)) return at - 1;
  }
  return last;
}

// The adverb reading is asked first and overrules the dictionary forms, since a word such as
// "неадкладна" has a form in "ны" as well.
bool IsOfAParticiple(std::string_view word) {
  const bool adverb =
      std::ranges::any_of(Lexicon::Of(Language::kBelarusian).Readings(word),
                          [](const Reading& reading) { return Contains(reading.output, "<adv>"); });
  return !adverb && std::ranges::any_of(DictionaryForms(word, Language::kBelarusian),
                                        [](const std::string& form) {
                                          return form.ends_with("ны"_cp) || form.ends_with("ты"_cp);
                                        });
}

std::optional<std::string> ShortFormStem(const std::string& russian) {
  // In the code page a letter is one byte, so cutting two bytes cuts the two letters of the
  // ending.
  if (russian.ends_with("ый"_cp) || russian.ends_with("ий"_cp)) {
    std::string stem = russian.substr(0, russian.size() - 2);
    if (stem.ends_with("нн"_cp)) stem.pop_back();  // "обязанный" is "обязан"
    return stem;
  }
  // The word must not be empty, as its last letter is read. "обязана" gives "обязан", while
  // "обязан" itself ends in none of the three letters and gives nothing.
  if (Contains("аоы"_cp, russian.back())) return russian.substr(0, russian.size() - 1);
  return std::nullopt;
}

std::span<const GenderEndings> GenderEndingsOf(Language language) {
  if (language == Language::kRussian) return kRussianEndings;
  return kBelarusianEndings;
}

// A single reading that is no singular noun, or is of another gender, rejects the word at once.
// The cases are gathered over all readings, so a form that serves as both nominative and
// accusative has both flags set. A word without readings leaves `form` unset.
std::optional<NounForm> NounFormOf(std::string_view word, Language language) {
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(word);
  std::optional<NounForm> form;
  for (const Reading& reading : readings) {
    const std::string_view tags = reading.output;
    const std::optional<Gender> gender = NounGenderIn(tags);
    if (!gender || !Contains(tags, "<sg>")) return std::nullopt;
    if (form && form->gender != *gender) return std::nullopt;
    if (!form) form = NounForm{*gender, false, false};
    form->nominative = form->nominative || Contains(tags, "<nom>");
    form->accusative = form->accusative || Contains(tags, "<acc>");
  }
  return form;
}

bool MayBeSingularOf(std::string_view word, Gender gender, Language language) {
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(word);
  // The search for a singular also keeps out a word without readings, for which the second
  // condition alone would hold.
  return std::ranges::any_of(
             readings, [](const Reading& reading) { return Contains(reading.output, "<sg>"); }) &&
         std::ranges::all_of(readings, [&](const Reading& reading) {
           return NounGenderIn(reading.output) == gender;
         });
}

// The result points into the static table of endings and not into `lower`, so it may outlive the
// word.
std::optional<OwnEnding> OwnEndingOf(const std::string& lower, Language language) {
  constexpr size_t kMinStem = 3;
  std::optional<OwnEnding> own;
  for (const GenderEndings& row : GenderEndingsOf(language)) {
    for (const std::string_view ending : row.endings) {
      // Only a strictly longer ending replaces the one found, so among equals the earlier row
      // wins. "такі" has four letters, just enough for "і" and a stem of three; "мой" is too short
      // for "ой".
      if (!ending.empty() && lower.ends_with(ending) && lower.size() >= ending.size() + kMinStem &&
          (!own || ending.size() > own->ending.size())) {
        own = OwnEnding{&row, ending};
      }
    }
  }
  return own;
}

bool IsActiveParticiple(const std::string& lower, const OwnEnding& own) {
  // `own` must come from OwnEndingOf for this same word, or the subtraction could cut the wrong
  // letters or wrap below zero. "получающий" without "ий" leaves "получающ", which ends in "щ".
  const std::string_view stem = std::string_view(lower).substr(0, lower.size() - own.ending.size());
  return stem.ends_with("ш"_cp) || stem.ends_with("щ"_cp);
}

bool IsAdjective(std::string_view word, Language language) {
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(word);
  // Without the check for emptiness a word unknown to the analyser would pass as an adjective,
  // because a condition on all of no readings holds.
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<adj>");
  });
}

bool IsNoun(std::string_view word, Language language) {
  return std::ranges::any_of(Lexicon::Of(language).Readings(word), [](const Reading& reading) {
    return Contains(reading.output, "<n>");
  });
}

// Translates the word first and tries the strict NounFormOf on the result. Only where that gives
// nothing are the readings gone through again, this time passing over those that are no nouns.
std::optional<Gender> RussianGenderOf(std::string_view belarusian) {
  const std::optional<std::string> russian = TranslateWord(belarusian, Language::kBelarusian);
  const std::optional<NounForm> form =
      russian ? NounFormOf(*russian, Language::kRussian) : std::nullopt;
  if (form) return form->gender;
  // The dictionary form is a noun's where an adjective shares it: "животное" of "животный".
  std::optional<Gender> gender;
  // Without a translation the loop runs over an empty list, and the gender stays unknown.
  for (const Reading& reading :
       russian ? Lexicon::Of(Language::kRussian).Readings(*russian) : std::vector<Reading>{}) {
    if (!Contains(reading.output, "<n>")) continue;
    const std::optional<Gender> own = NounGenderIn(reading.output);
    // The noun readings remain under the strict rule: one in the plural, or two of different
    // genders, leave the gender unknown.
    if (!own || !Contains(reading.output, "<sg>") || (gender && *gender != *own)) {
      return std::nullopt;
    }
    gender = own;
  }
  return gender;
}

// Unlike NounFormOf, asks nothing of the number, so "лица" passes as a genitive singular and as a
// nominative plural, both neuter.
std::optional<Gender> OneGenderOf(std::string_view word, Language language) {
  std::optional<Gender> gender;
  for (const Reading& reading : Lexicon::Of(language).Readings(word)) {
    const std::optional<Gender> own = NounGenderIn(reading.output);
    if (!own || (gender && *gender != *own)) return std::nullopt;
    gender = own;
  }
  return gender;
}

bool IsAName(std::span<const std::string_view> words, size_t at, Language language) {
  const std::string_view word = words[at];
  // Only the first letter may be a capital: an abbreviation written in capitals fails the second
  // comparison, and a single letter fails the size.
  const bool capitalised = word.size() > 1 && word.front() != ToLower(word.front()) &&
                           word.substr(1) == ToLower(word.substr(1));
  // The first word of the text, or one after a full stop, has its capital from its place and
  // proves nothing. The test of `at` must come first, since `words[at - 1]` is read after it.
  if (at == 0 || !capitalised || Contains(Between(words[at - 1], word), '.')) return false;
  // Here an empty list of readings is meant to pass: a capitalised word that the analyser does not
  // know counts as a name.
  return std::ranges::all_of(Lexicon::Of(language).Readings(ToLower(word)),
                             [](const Reading& r) { return Contains(r.output, "<np>"); });
}

bool BeforeAnInfinitive(std::span<const std::string_view> words, size_t at) {
  if (at + 1 >= words.size() || Between(words[at], words[at + 1]) != " ") return false;
  const std::string following = ToLower(words[at + 1]);
  return IsBelarusianInfinitive(words[at + 1]) || EndsAsARussianInfinitive(following);
}

// Each reading must be a noun of the same gender, but one singular among them is enough, so
// "асобы" is a feminine although it may be a plural too.
std::optional<Gender> SingularGenderOf(std::string_view word) {
  std::optional<Gender> gender;
  bool singular = false;
  for (const Reading& reading : Lexicon::Of(Language::kBelarusian).Readings(ToLower(word))) {
    const std::optional<Gender> own = NounGenderIn(reading.output);
    if (!own || (gender && *gender != *own)) return std::nullopt;
    gender = own;
    singular = singular || Contains(reading.output, "<sg>");
  }
  return singular ? gender : std::nullopt;
}

bool IsPreposition(std::string_view word) {
  return Lexicon::Of(Language::kBelarusian).HasReadingWith(word, "<pr>");
}

bool IsPluralNoun(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(ToLower(word));
  return std::ranges::any_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<n>") && Contains(reading.output, "<pl>");
  });
}

}  // namespace vrk::language
