// Belarusian predicates: verbs in the past, participles after "быць" and modal words in the
// gender of their subject.

#include "companions/language/agreement_rules.h"

#include <algorithm>

#include "companions/language/lexicon.h"
#include "companions/language/respelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// Whether the verb at `at` has a subject of its own right after it, a feminine nominative or a
/// name, so that the noun before it is its object: "Перапіс правяла Иванова", "Сход сазвала
/// ініцыятыўная група". A reflexive verb takes no object, and its noun before is its subject.
bool HasFeminineSubjectAfter(std::span<const std::string_view> words, size_t at) {
  // The first word after the verb that the analyser knows decides; an adjective that it does not
  // know may stand before the noun.
  constexpr size_t kMostWordsAfter = 2;
  for (size_t next = at + 1; next < words.size() && next <= at + kMostWordsAfter &&
                             Between(words[next - 1], words[next]) == " ";
       ++next) {
    if (IsAName(words, next, Language::kBelarusian)) return true;
    const std::vector<Reading> readings =
        Lexicon::Of(Language::kBelarusian).Readings(ToLower(words[next]));
    if (readings.empty()) continue;
    return std::ranges::any_of(readings, [](const Reading& reading) {
      const std::string_view tags = reading.output;
      return (Contains(tags, "<n>") || Contains(tags, "<adj>")) && Contains(tags, "<f>") &&
             Contains(tags, "<nom>");
    });
  }
  return false;
}

/// The endings of a Belarusian verb in the past that a subject of another gender replaces: by the
/// gender that the subject has, the ending of another gender and its own. The neuter's stressed
/// "-ло" and "-лося" are told from the feminine; an unstressed neuter reads as the feminine.
struct PastEnding {
  Gender subject;
  std::string_view other, own;
};

constexpr PastEnding kPastOfGenders[] = {
    {Gender::kMasculine, "лася"_cp, "ўся"_cp}, {Gender::kMasculine, "лося"_cp, "ўся"_cp},
    {Gender::kMasculine, "ла"_cp, "ў"_cp},     {Gender::kMasculine, "ло"_cp, "ў"_cp},
    {Gender::kFeminine, "лося"_cp, "лася"_cp}, {Gender::kFeminine, "ўся"_cp, "лася"_cp},
    {Gender::kFeminine, "ло"_cp, "ла"_cp},     {Gender::kFeminine, "ў"_cp, "ла"_cp},
};

/// The subject of a predicate at `at` that a clause of its subject's own stands before, between
/// commas: "Бок, які атрымаў прэтэнзію, абавязаны". None where no such clause does.
std::optional<size_t> SubjectBeforeAClause(std::span<const std::string_view> words, size_t at) {
  if (at < 2 || Between(words[at - 1], words[at]) != ", ") return std::nullopt;
  size_t first = at - 1;  // the first word of the clause
  while (first > 0 && !Contains(Between(words[first - 1], words[first]), ',')) {
    if (Between(words[first - 1], words[first]) != " ") return std::nullopt;
    --first;
  }
  if (first == 0 || Between(words[first - 1], words[first]) != ", ") return std::nullopt;
  // A clause of a relative pronoun or a gerund, or the phrase of a passive participle:
  // "Адмова, атрыманая заяўнікам, павінна быць".
  const bool clause = EndsAClause(words, at - 1, Language::kBelarusian) ||
                      Lexicon::Of(Language::kBelarusian).HasReadingWith(words[first], "<pp>") ||
                      IsOfAParticiple(ToLower(words[first]));
  if (!clause) return std::nullopt;
  const size_t subject = NominativeBefore(TextWords(words), first - 1, Language::kBelarusian);
  if (!IsNominative(words[subject], "<sg>", Language::kBelarusian)) return std::nullopt;
  // Only the subject's phrase stands before it in its sentence: in "Асоба, якая знайшла скарб,
  // які змяшчае металы, абавязана", the treasure is no subject.
  size_t start = subject;
  while (start > 0 && Between(words[start - 1], words[start]) == " ") --start;
  // A clause of its own after a comma and a conjunction opens as a sentence does: ", а бок, які".
  constexpr std::string_view kOpeningConjunctions[] = {"а"_cp, "і"_cp, "але"_cp};
  const bool opens =
      start == 0 ||
      std::ranges::any_of(Between(words[start - 1], words[start]),
                          [](char c) { return Contains(".;:\n\r", c); }) ||
      (start < subject && std::ranges::find(kOpeningConjunctions, ToLower(words[start])) !=
                              std::end(kOpeningConjunctions));
  return opens ? std::optional(subject) : std::nullopt;
}

/// The subject of a Belarusian "быць" at `be`: the first nominative noun of its clause, which the
/// words up to the modal word depend on, "Адмова ў выдачы ліцэнзіі павінна быць", or the one
/// before a clause of its own that ends right before those words; none where the clause has none.
std::optional<size_t> SubjectOfBe(std::span<const std::string_view> words, size_t be) {
  // The subject's phrase may hold a list of places: "Адмова ў рэгістрацыі па месцы знаходжання ці
  // месцу жыхарства можа быць".
  constexpr size_t kMaxWordsBack = 14;
  std::optional<size_t> subject;
  size_t back = be;
  for (; back > 0 && be - back < kMaxWordsBack;) {
    if (Between(words[back - 1], words[back]) != " ") break;
    --back;
    if (IsNominative(words[back], "<sg>", Language::kBelarusian) ||
        IsNominative(words[back], "<pl>", Language::kBelarusian)) {
      subject = back;
    }
  }
  return subject ? subject : SubjectBeforeAClause(words, back);
}

/// The endings of a Belarusian passive participle after "быць" and of its short form, which
/// Belarusian puts there for a feminine or a neuter subject and for none: "Скарга павінна быць
/// пададзена", "У іску павінна быць адмоўлена".
struct PredicateEnding {
  std::string_view full, short_form;
  Gender gender;
};

constexpr PredicateEnding kPredicateEndings[] = {{"нае"_cp, "на"_cp, Gender::kNeuter},
                                                 {"тае"_cp, "та"_cp, Gender::kNeuter},
                                                 {"ны"_cp, "на"_cp, Gender::kMasculine},
                                                 {"ты"_cp, "та"_cp, Gender::kMasculine}};

/// The Belarusian words of duty by gender, masculine, feminine and neuter, and whether only
/// "быць" after one makes it a predicate.
struct ModalInGenders {
  std::string_view by_gender[3];
  bool before_be;
};

constexpr ModalInGenders kModalsByGender[] = {
    {{"павінен"_cp, "павінна"_cp, "павінна"_cp}, true},
    {{"абавязаны"_cp, "абавязана"_cp, "абавязана"_cp}, false},
};

/// The gender that a Belarusian relative pronoun in the nominative singular right after a comma
/// takes from its noun, where the rules of pronouns change it: "Бок, якая" is "Бок, які". None
/// for another word, and for a pronoun that keeps its form.
std::optional<Gender> RelativeSubjectGender(std::span<const std::string_view> words, size_t at) {
  constexpr std::pair<std::string_view, Gender> kRelatives[] = {
      {"які"_cp, Gender::kMasculine}, {"якая"_cp, Gender::kFeminine}, {"якое"_cp, Gender::kNeuter}};
  const auto gender = [&](std::string_view word) -> std::optional<Gender> {
    const std::string lower = ToLower(word);
    const auto row = std::ranges::find(kRelatives, std::string_view(lower),
                                       &std::pair<std::string_view, Gender>::first);
    return row == std::end(kRelatives) ? std::nullopt : std::optional(row->second);
  };
  if (at == 0 || Between(words[at - 1], words[at]) != ", " || !gender(words[at])) {
    return std::nullopt;
  }
  std::optional<std::string> changed = RelativeInGenderOfItsNoun(words, at);
  if (!changed) changed = ReferringInGenderOfItsNoun(words, at);
  return changed ? gender(*changed) : std::nullopt;
}

}  // namespace

std::optional<std::string> BelarusianPastInGenderOfSubject(std::span<const std::string_view> words,
                                                           size_t at) {
  const std::string lower = ToLower(words[at]);
  size_t verb = at;
  if (verb > 0 && Between(words[verb - 1], words[verb]) == " " &&
      ToLower(words[verb - 1]) == "не"_cp) {
    --verb;
  }
  if (verb == 0 || Between(words[verb - 1], words[verb]) != " ") return std::nullopt;
  const auto past = [&](const PastEnding& ending) {
    if (lower.size() <= ending.other.size() + 1 || !lower.ends_with(ending.other)) return false;
    // A "ў" follows a vowel alone: "перайшло" is "перайшла", but no "перайшў".
    const bool after_vowel = ending.other.starts_with("ў"_cp) || ending.own.starts_with("ў"_cp);
    return !after_vowel || Contains("аеёіоуыэюя"_cp, lower[lower.size() - ending.other.size() - 1]);
  };
  if (std::ranges::none_of(kPastOfGenders, past)) return std::nullopt;
  const size_t subject = NominativeBefore(TextWords(words), verb - 1, Language::kBelarusian);
  // A relative pronoun right after its comma is the subject, in the gender of its noun, which the
  // rules of pronouns give it: "Бок, якая атрымала" is "Бок, які атрымаў".
  const std::optional<Gender> relative = RelativeSubjectGender(words, subject);
  const std::optional<NounForm> noun = relative ? std::optional(NounForm{*relative, true, false})
                                                : NounFormOf(words[subject], Language::kBelarusian);
  if (!noun || !noun->nominative) return std::nullopt;
  const auto row = std::ranges::find_if(kPastOfGenders, [&](const PastEnding& ending) {
    return ending.subject == noun->gender && past(ending);
  });
  const std::optional<Gender> russian = relative ? std::nullopt : RussianGenderOf(words[subject]);
  if (row == std::end(kPastOfGenders) ||
      (!relative && russian.value_or(noun->gender) == noun->gender) ||
      (row->subject == Gender::kMasculine && !lower.ends_with("ся"_cp) &&
       HasFeminineSubjectAfter(words, at))) {
    return std::nullopt;
  }
  const std::string stem = lower.substr(0, lower.size() - row->other.size());
  const std::string form = CasedLike(words[at], Concat(stem, row->own));
  if (!Lexicon::Of(Language::kBelarusian).Spells(ToLower(form))) return std::nullopt;
  return form;
}

std::optional<std::string> PredicateAfterBe(std::span<const std::string_view> words, size_t at) {
  if (at == 0 || Between(words[at - 1], words[at]) != " " || ToLower(words[at - 1]) != "быць"_cp) {
    return std::nullopt;
  }
  const std::string lower = ToLower(words[at]);
  const auto row = std::ranges::find_if(kPredicateEndings, [&](const PredicateEnding& ending) {
    return lower.ends_with(ending.full);
  });
  if (row == std::end(kPredicateEndings)) return std::nullopt;
  // The analyser knows some participles only as adjectives, "засведчаны", and some not at all,
  // which the speller holds as forms of a participle: "устаноўлены".
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(lower);
  const bool participle = std::ranges::any_of(readings,
                                              [&](const Reading& reading) {
                                                return Contains(reading.output, "<pp><pasv>") ||
                                                       (row->gender == Gender::kMasculine &&
                                                        Contains(reading.output, "<adj>"));
                                              }) ||
                          (readings.empty() && IsOfAParticiple(lower));
  if (!participle) return std::nullopt;
  const std::optional<size_t> subject = SubjectOfBe(words, at - 1);
  if (subject && IsPlural(words[*subject], Language::kBelarusian)) return std::nullopt;
  // A subject of no one gender leaves the word as it is; without a subject it is impersonal.
  const std::optional<Gender> own = subject ? SingularGenderOf(words[*subject]) : std::nullopt;
  if (subject && !own) return std::nullopt;
  const Gender gender = own.value_or(Gender::kNeuter);
  const bool other = row->gender == Gender::kNeuter
                         ? gender != Gender::kNeuter || !subject
                         : subject && gender != Gender::kMasculine &&
                               RussianGenderOf(words[*subject]) == Gender::kMasculine;
  if (!other) return std::nullopt;
  // The full form in the subject's gender where the speller lacks the short one: "праведзены",
  // "засведчаная".
  const std::string_view stem = std::string_view(lower).substr(0, lower.size() - row->full.size());
  const std::string short_form = Concat(stem, row->short_form);
  const std::string_view full_endings[] = {"ы"_cp, "ая"_cp, "ае"_cp};  // by gender
  const std::string full = Concat(stem, row->short_form.substr(0, row->short_form.size() - 1),
                                  full_endings[static_cast<size_t>(gender)]);
  Lexicon& lexicon = Lexicon::Of(Language::kBelarusian);
  if (gender != Gender::kMasculine && lexicon.Spells(short_form)) {
    return CasedLike(words[at], short_form);
  }
  if (full == lower || lexicon.Readings(full).empty()) return std::nullopt;
  return CasedLike(words[at], full);
}

std::optional<std::string> ModalInGenderOfSubject(std::span<const std::string_view> words,
                                                  size_t at) {
  const std::string lower = ToLower(words[at]);
  const auto modal = std::ranges::find_if(kModalsByGender, [&](const ModalInGenders& row) {
    return std::ranges::find(row.by_gender, lower) != std::end(row.by_gender);
  });
  // "павінна" before another infinitive is a predicate too: "Удзел ... не павінна перашкаджаць".
  const bool before_be = at + 1 < words.size() && Between(words[at], words[at + 1]) == " " &&
                         (ToLower(words[at + 1]) == "быць"_cp || BeforeAnInfinitive(words, at));
  if (modal == std::end(kModalsByGender) || (modal->before_be && !before_be)) {
    return std::nullopt;
  }
  const std::optional<size_t> subject = SubjectOfBe(words, at);
  const std::optional<Gender> gender = subject ? SingularGenderOf(words[*subject]) : std::nullopt;
  const std::optional<Gender> russian = subject ? RussianGenderOf(words[*subject]) : std::nullopt;
  // "абавязаны" is a plural's too: "Крыніцы фарміравання гісторыі абавязаны".
  const bool may_be_plural =
      subject && IsNominative(words[*subject], "<pl>", Language::kBelarusian);
  if (!gender || !russian || *gender == *russian || *gender == Gender::kPlural ||
      *russian == Gender::kPlural || may_be_plural ||
      lower != modal->by_gender[static_cast<size_t>(*russian)]) {
    return std::nullopt;
  }
  const std::string_view own = modal->by_gender[static_cast<size_t>(*gender)];
  if (own == lower) return std::nullopt;
  return CasedLike(words[at], std::string(own));
}

}  // namespace vrk::language
