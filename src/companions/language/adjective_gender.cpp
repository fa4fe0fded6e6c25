// Adjectives and participles in the gender of the noun that they speak of.

#include "companions/language/agreement_rules.h"

#include <algorithm>

#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The Belarusian word after a comma in the gender of the noun that it speaks of further back in
/// its clause, over the words that depend on that noun: "Адмова ў рэгістрацыі, абскарджаны" is
/// "абскарджаная". The word kept the gender of its Russian noun, so the noun is the first one back
/// whose Russian noun has that gender, and the word stays as it is where it agrees with that noun
/// already; a sign before it ends the search.
std::optional<std::string> InGenderOfTheHead(std::span<const std::string_view> words, size_t at,
                                             Gender own) {
  constexpr size_t kMaxWordsBack = 5;
  for (size_t back = at - 1; back > 0 && at - back < kMaxWordsBack;) {
    if (Between(words[back - 1], words[back]) != " ") break;
    --back;
    // A noun in the plural is no head of a word in the singular: "спаборніцтвах".
    if (!NounFormOf(words[back], Language::kBelarusian)) continue;
    if (RussianGenderOf(words[back]) == own) {
      return InGenderOf(words[at], words[back], Language::kBelarusian)
          .value_or(std::string(words[at]));
    }
  }
  return std::nullopt;
}

/// Whether a word is a verb alone, whatever its ending: Belarusian "падае" and "прымае" end as
/// neuter adjectives do, and stand between a subject and its object, "Абвінавачаны падае скаргу",
/// in no phrase of theirs. Where the analyser lacks a Belarusian word, the speller names a verb by
/// its first person, "прымаю".
bool IsVerbAlone(std::string_view word, Language language) {
  const std::string lower = ToLower(word);
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(lower);
  if (!readings.empty()) {
    return std::ranges::all_of(readings, [](const Reading& reading) {
      return Contains(reading.output, "<vblex>") && !Contains(reading.output, "<pp>");
    });
  }
  if (language != Language::kBelarusian) return false;
  const std::vector<std::string> forms = DictionaryForms(lower, language);
  return !forms.empty() && std::ranges::all_of(forms, [](const std::string& form) {
    return !Lexicon::Of(Language::kBelarusian).InfinitivesOfFirstPerson(form).empty();
  });
}

/// Whether a Belarusian word is a noun in an oblique case alone, which no adjective before it
/// agrees with in the nominative: "дзяржаве", "вучобы".
bool IsObliqueNounAlone(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(ToLower(word));
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    const std::string_view tags = reading.output;
    return Contains(tags, "<n>") && !Contains(tags, "<nom>") && !Contains(tags, "<acc>") &&
           !Contains(tags, "<prn>");
  });
}

/// The place of the noun that a Belarusian adjective or participle at `at` speaks of over the
/// words that depend on it, a noun of an oblique case alone or after a preposition: "прычынены
/// дзяржаве шкода", "свабоднае ад вучобы час". None where no such words stand there.
std::optional<size_t> NounOverItsDependents(std::span<const std::string_view> words, size_t at) {
  const auto next = [&](size_t from) {
    return from + 1 < words.size() && Between(words[from], words[from + 1]) == " ";
  };
  size_t dependent = at + 1;
  if (!next(at)) return std::nullopt;
  // A noun after a preposition is in the case that the preposition governs: "ад вучобы".
  const bool governed = IsPreposition(words[dependent]) && next(dependent);
  if (governed) ++dependent;
  const bool noun = governed ? IsNoun(ToLower(words[dependent]), Language::kBelarusian)
                             : IsObliqueNounAlone(words[dependent]);
  if (!noun || !next(dependent)) return std::nullopt;
  return dependent + 1;
}

/// The word in the gender of the noun over its dependents, where it agreed with that noun's
/// Russian one: "причиненный государству вред" is "прычыненая дзяржаве шкода".
std::optional<std::string> InGenderOverItsDependents(std::span<const std::string_view> words,
                                                     size_t at, Language language) {
  // After a comma the word speaks of the noun before it: "шкода, прычыненая здароўю дзіцяці".
  if (language != Language::kBelarusian || (at > 0 && Between(words[at - 1], words[at]) != " ")) {
    return std::nullopt;
  }
  const std::optional<size_t> noun = NounOverItsDependents(words, at);
  const std::optional<OwnEnding> own =
      noun ? OwnEndingOf(ToLower(words[at]), language) : std::nullopt;
  if (!own || RussianGenderOf(words[*noun]) != own->row->gender) return std::nullopt;
  // A feminine that may be a nominative or an accusative leaves the case unknown: "рэканструяваць
  // акрэсленае пагадненнем маёмасць".
  const std::optional<NounForm> form = NounFormOf(words[*noun], language);
  if (!form || (form->gender == Gender::kFeminine && form->nominative && form->accusative)) {
    return std::nullopt;
  }
  return InGenderOf(words[at], form, language, false);
}

}  // namespace

std::optional<std::string> InGenderOf(std::string_view word, const std::optional<NounForm>& form,
                                      Language language, bool own_case) {
  const std::string lower = ToLower(word);
  const std::optional<OwnEnding> own_ending = OwnEndingOf(lower, language);
  if (!own_ending) return std::nullopt;
  const GenderEndings* own = own_ending->row;
  if (!form || form->gender == own->gender) return std::nullopt;
  // A word in the nominative takes the noun's nominative where it has one.
  const bool accusative = own_case          ? own->accusative
                          : own->accusative ? form->accusative
                                            : !form->nominative && form->accusative;
  if (!own_case && !(accusative ? form->accusative : form->nominative)) return std::nullopt;
  // Only a word that the dictionaries know as an adjective or a participle: "сужэнцы" is none.
  Lexicon& lexicon = Lexicon::Of(language);
  const std::vector<std::string> forms = DictionaryForms(word, language);
  const auto masculine = [&](const std::string& headword) {
    return std::ranges::any_of(GenderEndingsOf(language).front().endings, [&](std::string_view e) {
      return !e.empty() && headword.ends_with(e);
    });
  };
  if (std::ranges::none_of(forms, masculine)) return std::nullopt;
  const bool feminine_accusative = form->gender == Gender::kFeminine && accusative;
  for (const GenderEndings& row : GenderEndingsOf(language)) {
    if (row.gender != form->gender || row.accusative != feminine_accusative) continue;
    for (const std::string_view ending : row.endings) {
      if (ending.empty()) continue;
      std::string candidate =
          Concat(lower.substr(0, lower.size() - own_ending->ending.size()), ending);
      if (!lexicon.Spells(candidate)) continue;
      const std::vector<std::string> its = DictionaryForms(candidate, language);
      if (std::ranges::none_of(
              its, [&](const std::string& f) { return std::ranges::count(forms, f); })) {
        continue;
      }
      if (word.front() == ToUpper(word.front())) candidate.front() = ToUpper(candidate.front());
      return candidate;
    }
  }
  return std::nullopt;
}

std::optional<std::string> InGenderOf(std::string_view word, std::string_view noun,
                                      Language language) {
  return InGenderOf(word, NounFormOf(noun, language), language, false);
}

bool EndsAClause(std::span<const std::string_view> words, size_t last, Language language) {
  static constexpr std::string_view kGerunds[] = {"ўшы"_cp, "ўшыся"_cp, "ючы"_cp,  "учы"_cp,
                                                  "ачы"_cp, "ячы"_cp,   "вшись"_cp};
  for (size_t at = last + 1; at-- > 0;) {
    const std::string lower = ToLower(words[at]);
    const std::optional<OwnEnding> own = OwnEndingOf(lower, language);
    if (IsOn(WordList::kRelativePronouns, lower) ||
        (std::ranges::any_of(kGerunds, [&](std::string_view e) { return lower.ends_with(e); }) &&
         !IsNoun(lower, language)) ||
        (language == Language::kRussian && own && IsActiveParticiple(lower, *own))) {
      return true;
    }
    if (at == 0 || Contains(Between(words[at - 1], words[at]), ',')) return false;
  }
  return false;
}

std::optional<std::string> WithoutOwnEndingInGender(std::span<const std::string_view> words,
                                                    size_t at, Language language) {
  auto changed =
      language == Language::kBelarusian ? RelativeInGenderOfItsNoun(words, at) : std::nullopt;
  if (!changed && language == Language::kBelarusian) changed = PersonalInGenderOfItsNoun(words, at);
  if (!changed && language == Language::kBelarusian)
    changed = ReferringInGenderOfItsNoun(words, at);
  if (!changed && language == Language::kBelarusian) {
    changed = InObliqueGenderAfterTheComma(words, at);
  }

  if (!changed) changed = InObliqueGenderOfTheNext(words, at, language);
  if (!changed && at + 1 < words.size()) changed = InGenderOfTheWhole(words, at, language);
  return changed;
}

std::optional<std::string> InGenderOfTheNext(std::span<const std::string_view> words, size_t at,
                                             Language language) {
  std::optional<std::string> changed = InGenderOf(words[at], words[at + 1], language);
  // "-ой" of a Russian feminine in an oblique case ends a masculine nominative too.
  if (!changed) changed = InObliqueGenderOfTheNext(words, at, language);
  // An infinitive ends as an adjective too, and "абавязаны вынесці пастанову" has no adjective.
  // The adjective between may be a compound: "спецыяльнае вучэбна-выхаваўчую ўстанову".
  size_t adjective = at + 1;
  while (adjective + 1 < words.size() && Between(words[adjective], words[adjective + 1]) == "-") {
    ++adjective;
  }
  const bool over_adjective = !changed && adjective + 1 < words.size() &&
                              OwnEndingOf(ToLower(words[adjective]), language) &&
                              !IsVerbAlone(words[adjective], language) &&
                              !BeforeAnInfinitive(words, at) &&
                              Between(words[adjective], words[adjective + 1]) == " ";
  if (over_adjective) changed = InGenderOf(words[at], words[adjective + 1], language);
  if (!changed && language == Language::kBelarusian) {
    changed = NominativeBeforeAnObliqueFeminine(words, at);
  }
  if (!changed) changed = InGenderOverItsDependents(words, at, language);
  if (!changed) changed = InGenderOfTheWhole(words, at, language);
  return changed;
}

std::optional<std::string> InGenderAfterTheComma(std::span<const std::string_view> words, size_t at,
                                                 Gender own, Language language) {
  const bool belarusian = language == Language::kBelarusian;
  const std::optional<Gender> russian = belarusian ? RussianGenderOf(words[at - 1]) : std::nullopt;
  std::optional<std::string> changed;
  if (russian && russian != own) changed = InGenderOfTheHead(words, at, own);
  if (!changed) changed = InGenderOf(words[at], words[at - 1], language);
  if (!changed && belarusian) changed = InGenderOfTheHead(words, at, own);
  return changed;
}

bool NumbersTheNounBefore(std::span<const std::string_view> words, size_t at, Language language) {
  if (at == 0 || Between(words[at - 1], words[at]) != " ") return false;
  const std::optional<NounForm> before = NounFormOf(words[at - 1], language);
  if (!before) return false;
  constexpr std::pair<std::string_view, Gender> kGenders[] = {{"<ord><m>", Gender::kMasculine},
                                                              {"<ord><f>", Gender::kFeminine},
                                                              {"<ord><nt>", Gender::kNeuter}};
  return std::ranges::any_of(
      Lexicon::Of(language).Readings(words[at]), [&](const Reading& reading) {
        return std::ranges::any_of(kGenders, [&](const auto& gender) {
          return gender.second == before->gender && Contains(reading.output, gender.first);
        });
      });
}

}  // namespace vrk::language
