// Russian relative pronouns and their predicates in the gender of their noun.

#include "companions/language/agreement_rules.h"

#include <algorithm>

#include "companions/language/agreement_words.h"
#include "companions/language/lexicon.h"
#include "companions/language/respelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The Russian relative pronoun in the nominative, the past ending of a verb, plain and reflexive,
/// and the ending of a short participle, each by gender.
constexpr std::string_view kRussianRelatives[] = {"который"_cp, "которая"_cp, "которое"_cp};
constexpr std::string_view kPastEndings[] = {"л"_cp, "ла"_cp, "ло"_cp};
constexpr std::string_view kReflexivePastEndings[] = {"лся"_cp, "лась"_cp, "лось"_cp};
constexpr std::string_view kShortEndings[] = {"", "а"_cp, "о"_cp};

/// The Russian predicate `word`, a verb in the past or a short participle of the gender `own`, in
/// the gender `gender`; none where it is neither or the dictionary lacks that form.
std::optional<std::string> PredicateInGender(std::string_view word, Gender own, Gender gender) {
  const std::string lower = ToLower(word);
  const auto in_gender = [&](std::span<const std::string_view> endings,
                             std::string_view ending) -> std::optional<std::string> {
    const std::string form = Concat(std::string_view(lower).substr(0, lower.size() - ending.size()),
                                    endings[static_cast<size_t>(gender)]);
    if (Lexicon::Of(Language::kRussian).Readings(form).empty()) return std::nullopt;
    return CasedLike(word, form);
  };
  for (const auto* endings : {&kReflexivePastEndings, &kPastEndings}) {
    for (const std::string_view ending : *endings) {
      if (lower.ends_with(ending)) return in_gender(*endings, ending);
    }
  }
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(lower);
  const bool short_form = std::ranges::any_of(
      readings, [](const Reading& reading) { return Contains(reading.output, "<short>"); });
  const std::string_view ending = kShortEndings[static_cast<size_t>(own)];
  if (!short_form || !lower.ends_with(ending)) return std::nullopt;
  return in_gender(kShortEndings, ending);
}

/// The place of the predicate right after the relative pronoun at `at`, perhaps over "не"; none
/// where a word of another kind follows it, "которая в день выборов".
std::optional<size_t> PredicateAfter(std::span<const std::string_view> words, size_t at) {
  size_t next = at + 1;
  if (next < words.size() && Between(words[at], words[next]) == " " &&
      ToLower(words[next]) == "не"_cp) {
    ++next;
  }
  if (next >= words.size() || Between(words[next - 1], words[next]) != " ") return std::nullopt;
  const std::vector<Reading> readings =
      Lexicon::Of(Language::kRussian).Readings(ToLower(words[next]));
  // A word that the dictionary lacks is a Belarusian predicate that stayed as it was.
  const bool predicate = readings.empty() || std::ranges::any_of(readings, [](const Reading& r) {
                           return Contains(r.output, "<past>") || Contains(r.output, "<short>");
                         });
  return predicate ? std::optional(next) : std::nullopt;
}

/// Whether a noun of the gender `gender` heads the genitive before the comma at `at`, of which the
/// relative pronoun may speak as well: "Жалоба юридического лица, которая подана".
bool HeadedInGender(std::span<const std::string_view> words, size_t at, Gender gender) {
  constexpr size_t kMostWordsBack = 3;
  for (size_t back = at;
       back > 0 && at - back < kMostWordsBack && Between(words[back - 1], words[back]) == " ";
       --back) {
    if (IsNominative(words[back - 1], "<sg>", Language::kRussian)) {
      return OneGenderOf(words[back - 1]) == gender;
    }
  }
  return false;
}

/// The gender that a Russian relative pronoun right after a noun and its comma takes from that
/// noun, where it came in another: "юридического лица, которая" is "которое". It stays where a
/// noun of its own gender heads that noun, or where its predicate cannot follow it.
std::optional<Gender> RelativeGenderAt(std::span<const std::string_view> words, size_t at) {
  if (at == 0 || Between(words[at - 1], words[at]) != ", ") return std::nullopt;
  const auto own = std::ranges::find(kRussianRelatives, ToLower(words[at]));
  if (own == std::end(kRussianRelatives)) return std::nullopt;
  // The pronoun kept the gender of the Belarusian noun: "асобы, якая" speaks of the person, where
  // "автора дасягнення, які" speaks of the author, and stays.
  const std::optional<Gender> noun = OneGenderOf(words[at - 1]);
  const std::optional<std::string> belarusian = TranslateWord(words[at - 1], Language::kRussian);
  const std::optional<Gender> kept =
      belarusian ? OneGenderOf(*belarusian, Language::kBelarusian) : std::nullopt;
  const auto own_gender = static_cast<Gender>(own - kRussianRelatives);
  const bool other = noun && *noun != Gender::kPlural && *noun != own_gender && kept == own_gender;
  if (!other || HeadedInGender(words, at - 1, own_gender)) return std::nullopt;
  const std::optional<size_t> predicate = PredicateAfter(words, at);
  if (predicate && !PredicateInGender(words[*predicate], own_gender, *noun)) return std::nullopt;
  return noun;
}

/// The gender of a Russian predicate in the past or a short form, by its ending; none for another
/// word, and none for a masculine short form, whose ending is none.
std::optional<Gender> GenderOfPredicate(std::string_view word) {
  const std::string lower = ToLower(word);
  for (const auto* endings : {&kReflexivePastEndings, &kPastEndings, &kShortEndings}) {
    for (size_t gender = std::size(*endings); gender > 0; --gender) {
      const std::string_view ending = (*endings)[gender - 1];
      if (!ending.empty() && lower.ends_with(ending)) return static_cast<Gender>(gender - 1);
    }
  }
  return std::nullopt;
}

/// The predicate right after a Russian relative pronoun that agrees with its noun, or with the noun
/// that heads the genitive before its comma, in the pronoun's gender where the stages gave it the
/// Belarusian ending of another: the Belarusian neuter past ends in "-ла", so "решение суда,
/// которое вступила" is "вступило".
std::optional<std::string> PredicateInGenderOfRelative(std::span<const std::string_view> words,
                                                       size_t relative, size_t at) {
  if (relative == 0 || Between(words[relative - 1], words[relative]) != ", " ||
      PredicateAfter(words, relative) != at) {
    return std::nullopt;
  }
  const auto own = std::ranges::find(kRussianRelatives, ToLower(words[relative]));
  if (own == std::end(kRussianRelatives)) return std::nullopt;
  const auto gender = static_cast<Gender>(own - kRussianRelatives);
  const bool agrees =
      OneGenderOf(words[relative - 1]) == gender || HeadedInGender(words, relative - 1, gender);
  const std::optional<Gender> predicate = GenderOfPredicate(words[at]);
  if (!agrees || !predicate || *predicate == gender) return std::nullopt;
  return PredicateInGender(words[at], *predicate, gender);
}

/// The Russian relative pronoun in the nominative plural.
constexpr std::string_view kPluralRelative = "которые"_cp;

/// Nouns after which "что" and its comma open what is said, no relative clause: "при условии,
/// что", "тот факт, что".
constexpr std::string_view kNounsOfWhatIsSaid[] = {
    "условие"_cp, "факт"_cp,      "основание"_cp,   "то"_cp,    "мнение"_cp,
    "вывод"_cp,   "сообщение"_cp, "уведомление"_cp, "довод"_cp, "утверждение"_cp};

/// Verbs after whose addressee "что" and its comma open what is told, no relative clause:
/// "уведомил арендатора, что продал здание" says who sold it.
constexpr std::string_view kVerbsOfTelling[] = {
    "уведомить"_cp,     "уведомлять"_cp,       "сообщить"_cp,   "сообщать"_cp,
    "известить"_cp,     "извещать"_cp,         "написать"_cp,   "писать"_cp,
    "предупредить"_cp,  "предупреждать"_cp,    "напомнить"_cp,  "напоминать"_cp,
    "ответить"_cp,      "отвечать"_cp,         "объяснить"_cp,  "объяснять"_cp,
    "сказать"_cp,       "говорить"_cp,         "заявить"_cp,    "заявлять"_cp,
    "информировать"_cp, "проинформировать"_cp, "убедить"_cp,    "обещать"_cp,
    "пообещать"_cp,     "доказать"_cp,         "доказывать"_cp, "подтвердить"_cp,
    "подтверждать"_cp,  "гарантировать"_cp};

/// Whether a verb of telling stands in the clause that ends at the comma before `at`, a few
/// words back: the noun before the comma is then its addressee.
bool ToldBefore(std::span<const std::string_view> words, size_t at) {
  constexpr size_t kMostWordsBack = 5;
  for (size_t back = at - 1; back > 0 && at - 1 - back < kMostWordsBack; --back) {
    if (Between(words[back - 1], words[back]) != " ") break;
    const std::vector<std::string> forms = DictionaryForms(words[back - 1], Language::kRussian);
    if (std::ranges::any_of(forms, [](const std::string& form) {
          return std::ranges::find(kVerbsOfTelling, form) != std::end(kVerbsOfTelling);
        })) {
      return true;
    }
  }
  return false;
}

/// The number and gender of a Russian verb in the present or the past: the plural, or the gender
/// of a past singular; none for a present singular, whose gender it does not show, and for
/// another word.
std::optional<Gender> AgreementOfVerb(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(ToLower(word));
  const auto finite = [](const Reading& reading) {
    return Contains(reading.output, "<vblex>") &&
           (Contains(reading.output, "<pres>") || Contains(reading.output, "<past>"));
  };
  // A plural present that the analyser lacks ends as one: "обосновывают".
  constexpr std::string_view kPluralEndings[] = {"ют"_cp, "ут"_cp, "ят"_cp, "ат"_cp};
  if (readings.empty() && std::ranges::any_of(kPluralEndings, [&](std::string_view ending) {
        return ToLower(word).ends_with(ending) &&
               Lexicon::Of(Language::kRussian).Spells(ToLower(word));
      })) {
    return Gender::kPlural;
  }
  if (readings.empty() || !std::ranges::all_of(readings, finite)) return std::nullopt;
  if (std::ranges::all_of(readings, [](const Reading& r) { return Contains(r.output, "<pl>"); })) {
    return Gender::kPlural;
  }
  return GenderOfPredicate(word);
}

}  // namespace

std::optional<std::string> RelativeForChto(std::span<const std::string_view> words, size_t at) {
  if (at == 0 || at + 1 >= words.size() || ToLower(words[at]) != "что"_cp ||
      Between(words[at - 1], words[at]) != ", " || Between(words[at], words[at + 1]) != " ") {
    return std::nullopt;
  }
  const std::vector<std::string> forms = DictionaryForms(words[at - 1], Language::kRussian);
  const bool said =
      ToldBefore(words, at) || std::ranges::any_of(forms, [](const std::string& form) {
        return std::ranges::find(kNounsOfWhatIsSaid, form) != std::end(kNounsOfWhatIsSaid);
      });
  const std::vector<Reading> readings =
      Lexicon::Of(Language::kRussian).Readings(ToLower(words[at - 1]));
  const bool plural = !readings.empty() && std::ranges::all_of(readings, [](const Reading& r) {
    return Contains(r.output, "<n>");
  }) && std::ranges::any_of(readings, [](const Reading& r) { return Contains(r.output, "<pl>"); });
  const std::optional<Gender> verb = AgreementOfVerb(words[at + 1]);
  std::optional<Gender> agreement =
      plural && verb == Gender::kPlural ? std::optional(Gender::kPlural) : std::nullopt;
  if (!agreement) {
    if (const std::optional<NounForm> noun = NounFormOf(words[at - 1], Language::kRussian)) {
      agreement = noun->gender;
    }
  }
  // The verb agrees with the noun, its subject: "документы, что обосновывают" are "документы,
  // которые обосновывают".
  if (said || !verb || agreement != verb) return std::nullopt;
  const std::string_view relative =
      *verb == Gender::kPlural ? kPluralRelative : kRussianRelatives[static_cast<size_t>(*verb)];
  return CasedLike(words[at], std::string(relative));
}

std::optional<std::string> RussianRelativeInGender(std::span<const std::string_view> words,
                                                   size_t at) {
  if (const std::optional<Gender> gender = RelativeGenderAt(words, at)) {
    return CasedLike(words[at], std::string(kRussianRelatives[static_cast<size_t>(*gender)]));
  }
  size_t relative = at;
  if (relative > 0 && Between(words[relative - 1], words[relative]) == " " &&
      ToLower(words[relative - 1]) == "не"_cp) {
    --relative;
  }
  if (relative == 0 || Between(words[relative - 1], words[relative]) != " ") return std::nullopt;
  const std::optional<Gender> gender = RelativeGenderAt(words, relative - 1);
  if (!gender) return PredicateInGenderOfRelative(words, relative - 1, at);
  if (PredicateAfter(words, relative - 1) != at) return std::nullopt;
  const auto own = std::ranges::find(kRussianRelatives, ToLower(words[relative - 1]));
  return PredicateInGender(words[at], static_cast<Gender>(own - kRussianRelatives), *gender);
}

}  // namespace vrk::language
