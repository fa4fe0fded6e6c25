// Belarusian pronouns in the gender of the noun that their Russian form spoke of.

#include "companions/language/agreement_rules.h"

#include <algorithm>

#include "companions/language/lexicon.h"
#include "companions/language/list_heads.h"
#include "companions/language/respelling.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// A Belarusian pronoun that kept the gender of the Russian one, which that gender ties to a noun
/// of the Russian sentence, and its forms for a noun of each Belarusian gender: "якое" of
/// "постановлением ..., которое" speaks of "пастанова" and is "якая". The genders that the form
/// may keep are those of the Russian form: "яго" is "его" of a masculine or a neuter.
struct ReferringForm {
  std::string_view form;
  bool relative;                  ///< a relative pronoun, whose noun stands before its comma
  bool kept[3];                   ///< by gender: masculine, feminine, neuter
  std::string_view in_gender[3];  ///< by gender; empty where the form stays
  /// Only after a preposition is the form a singular's: "у ім" speaks of one, "ім" of many too.
  bool after_preposition = false;
  bool subject = false;  ///< a nominative, the subject of its own clause
};

constexpr ReferringForm kReferringForms[] = {
    {"які"_cp, true, {true, false, false}, {{}, "якая"_cp, "якое"_cp}},
    {"якое"_cp, true, {false, false, true}, {"які"_cp, "якая"_cp, {}}},
    {"якая"_cp, true, {false, true, false}, {"які"_cp, {}, "якое"_cp}},
    {"якога"_cp, true, {true, false, true}, {{}, "якой"_cp, {}}},
    {"якому"_cp, true, {true, false, true}, {{}, "якой"_cp, {}}},
    {"ён"_cp, false, {true, false, false}, {{}, "яна"_cp, "яно"_cp}, false, true},
    {"яно"_cp, false, {false, false, true}, {"ён"_cp, "яна"_cp, {}}, false, true},
    {"яна"_cp, false, {false, true, false}, {"ён"_cp, {}, "яно"_cp}, false, true},
    {"яго"_cp, false, {true, false, true}, {{}, "яе"_cp, {}}},
    {"яе"_cp, false, {false, true, false}, {"яго"_cp, {}, "яго"_cp}},
    {"яму"_cp, false, {true, false, true}, {{}, "ёй"_cp, {}}},
    {"ім"_cp, false, {true, false, true}, {{}, "ёй"_cp, {}}, true},
};

/// Whether `words[at]` is a relative pronoun right after a comma: the noun before that comma is
/// then the subject of its clause, of which a pronoun inside the clause does not speak, "заяву
/// грамадзяніна, які падаў яго".
bool OpensAClause(std::span<const std::string_view> words, size_t at) {
  const auto row = std::ranges::find(kReferringForms, ToLower(words[at]), &ReferringForm::form);
  return row != std::end(kReferringForms) && row->relative && at > 0 &&
         Contains(Between(words[at - 1], words[at]), ',');
}

/// Whether a noun of the Belarusian gender `gender`, whose Russian noun is `words[at]`'s, is the
/// one that the form of `row` kept the gender of, and not the one that it fits as it stands.
bool KeptTheGenderOf(std::span<const std::string_view> words, size_t at, Gender gender,
                     const ReferringForm& row) {
  if (row.kept[static_cast<size_t>(gender)]) return false;
  const std::optional<Gender> russian = RussianGenderOf(words[at]);
  return russian && row.kept[static_cast<size_t>(*russian)];
}

/// Whether `words[at]` is a Belarusian relative pronoun in the nominative right after a comma,
/// which opens a clause that the noun before the comma is the subject of.
bool OpensAClauseOfItsNoun(std::span<const std::string_view> words, size_t at) {
  constexpr std::string_view kNominatives[] = {"які"_cp, "якая"_cp, "якое"_cp};
  return std::ranges::find(kNominatives, ToLower(words[at])) != std::end(kNominatives) &&
         OpensAClause(words, at);
}

/// Whether a word may be the noun that a pronoun speaks of: no pronoun of the table ("які" is a
/// plural noun too, the "як" of a fish), no adjective, and no noun of a preposition of several
/// words.
bool MayBeItsNoun(std::string_view word) {
  const std::string lower = ToLower(word);
  return std::ranges::find(kReferringForms, std::string_view(lower), &ReferringForm::form) ==
             std::end(kReferringForms) &&
         !IsAdjective(lower, Language::kBelarusian) && !IsOn(WordList::kPrepositionalNouns, lower);
}

/// The place of the noun before the comma of a relative pronoun of `row` at `at`, over the words
/// of that noun's phrase: the nearest in the singular whose Russian noun has a gender that the
/// form kept, "пастановай органа, якое". None where a nearer noun fits the form as it stands.
std::optional<size_t> NounOfRelative(std::span<const std::string_view> words, size_t at,
                                     const ReferringForm& row) {
  constexpr size_t kMaxWordsAfterComma = 6;
  constexpr size_t kMaxWordsBeforeComma = 5;
  size_t comma = at;
  while (comma > 0 && at - comma < kMaxWordsAfterComma &&
         Between(words[comma - 1], words[comma]) == " ") {
    --comma;
  }
  if (comma == 0 || Between(words[comma - 1], words[comma]) != ", ") return std::nullopt;
  for (size_t back = comma; back > 0 && comma - back < kMaxWordsBeforeComma;) {
    --back;
    if (IsAName(words, back, Language::kBelarusian) || IsPreposition(words[back])) {
      return std::nullopt;
    }
    if (!MayBeItsNoun(words[back])) {
      // an adjective of the noun's phrase
    } else if (const std::optional<Gender> gender = SingularGenderOf(words[back])) {
      if (row.kept[static_cast<size_t>(*gender)]) return std::nullopt;
      if (KeptTheGenderOf(words, back, *gender, row)) return back;
    } else if (IsPluralNoun(words[back])) {
      return std::nullopt;
    }
    if (back == 0 || Between(words[back - 1], words[back]) != " ") break;
  }
  return std::nullopt;
}

/// The Belarusian prepositions of time, as written, after which a pronoun that owns the next noun
/// says when rather than whose: "справе да яго разгляду" speaks of "справа", where "адмове ў яго
/// распачынанні" does not speak of "адмова", nor "адносінамі да яго." of "адносіны".
constexpr std::string_view kPrepositionsOfTime[] = {"да"_cp, "пасля"_cp, "пры"_cp, "падчас"_cp};

/// Whether the noun at `back`, right before the pronoun at `at` or before it and its preposition,
/// owns the pronoun's phrase, "адмове ў яго распачынанні", and is not the one that it speaks of.
bool OwnsThePronounsPhrase(std::span<const std::string_view> words, size_t back, size_t at) {
  if (back + 1 == at) return true;
  if (back + 2 != at || !IsPreposition(words[at - 1])) return false;
  const bool owns_the_next = at + 1 < words.size() && Between(words[at], words[at + 1]) == " ";
  return !owns_the_next || std::ranges::find(kPrepositionsOfTime, ToLower(words[at - 1])) ==
                               std::end(kPrepositionsOfTime);
}

/// Whether the word at `back` is a noun, of one or of many, that owns the phrase of the pronoun at
/// `at`: "звесткі аб яе грамадзянстве".
bool IsAnOwner(std::span<const std::string_view> words, size_t back, size_t at) {
  return MayBeItsNoun(words[back]) &&
         (SingularGenderOf(words[back]) || IsPluralNoun(words[back])) &&
         OwnsThePronounsPhrase(words, back, at);
}

/// The Belarusian conjunctions, as written, that join a pronoun's phrase to a noun before them.
constexpr std::string_view kJoiningConjunctions[] = {"і"_cp, "ці"_cp, "або"_cp, "альбо"_cp};

/// Whether the word at `back` is one that the analyser does not know, right before a conjunction
/// and the pronoun's phrase: it may be the noun meant, "падставу іску ці яго прадмет".
bool MayBeTheNounOfAList(std::span<const std::string_view> words, size_t back, size_t at) {
  if (back + 2 > at) return false;
  const std::string joining = ToLower(words[back + 1]);
  return std::ranges::find(kJoiningConjunctions, joining) != std::end(kJoiningConjunctions) &&
         Lexicon::Of(Language::kBelarusian).Readings(ToLower(words[back])).empty();
}

/// Whether the noun at `back`, right before a conjunction and the pronoun at `at`, depends on a
/// noun before it that the pronoun's Russian form may speak of as well and whose Belarusian gender
/// is another: "Кіраўнік установы і яго намеснікі" are the head's deputies or the institution's,
/// and the pronoun keeps the gender that Russian gave it.
bool HeadMayBeMeant(std::span<const std::string_view> words, size_t back, size_t at,
                    const ReferringForm& row) {
  if (back == 0 || back + 2 != at || Between(words[back - 1], words[back]) != " " ||
      std::ranges::find(kJoiningConjunctions, ToLower(words[back + 1])) ==
          std::end(kJoiningConjunctions) ||
      !MayBeItsNoun(words[back - 1])) {
    return false;
  }
  const std::optional<Gender> head = SingularGenderOf(words[back - 1]);
  const std::optional<Gender> russian = head ? RussianGenderOf(words[back - 1]) : std::nullopt;
  return russian && row.kept[static_cast<size_t>(*russian)] &&
         head != SingularGenderOf(words[back]);
}

/// Whether the analyser lacks a Belarusian word in lower case that neither ends as a reflexive
/// verb nor is known to the speller as a verb alone: "вымаецца" is a verb, and a word that
/// neither dictionary knows may be anything.
bool MayBeAnUnknownNoun(const std::string& lower) {
  if (!Lexicon::Of(Language::kBelarusian).Readings(lower).empty() || lower.ends_with("цца"_cp)) {
    return false;
  }
  constexpr std::string_view kInfinitives[] = {"ць"_cp, "цца"_cp, "ці"_cp, "ціся"_cp, "чы"_cp};
  const std::vector<std::string> forms = DictionaryForms(lower, Language::kBelarusian);
  return forms.empty() || !std::ranges::all_of(forms, [&](const std::string& form) {
           return std::ranges::any_of(
               kInfinitives, [&](std::string_view ending) { return form.ends_with(ending); });
         });
}

/// The place of the one noun before `at` on its line that a personal pronoun of `row` may speak
/// of: a singular whose Russian noun has a gender that the form kept and that owns no phrase of
/// the pronoun, "Зброя вымаецца да яго дастаўкі" is "да яе". None where several may, or where a
/// name or a word that the analyser lacks may be the one: the pronoun then keeps its Russian
/// gender.
std::optional<size_t> OnlyNounMeant(std::span<const std::string_view> words, size_t at,
                                    const ReferringForm& row) {
  constexpr size_t kMaxWordsBack = 40;
  // A pronoun that owns a nominative opens a clause of its own, and the noun right before it may be
  // the one meant: "У выпадку страты сертыфіката яго дублікат выдаецца".
  const bool owns_a_subject = at + 1 < words.size() && Between(words[at], words[at + 1]) == " " &&
                              IsNominative(ToLower(words[at + 1]), "<sg>", Language::kBelarusian);
  std::optional<size_t> meant;
  for (size_t back = at; back > 0 && at - back < kMaxWordsBack;) {
    const std::string_view between = Between(words[back - 1], words[back]);
    if (Contains(between, '\n') || Contains(between, '\r')) break;
    --back;
    const std::string lower = ToLower(words[back]);
    if (IsAName(words, back, Language::kBelarusian)) return std::nullopt;
    if (MayBeAnUnknownNoun(lower)) return std::nullopt;
    // A noun owns the pronoun's phrase only within its own clause.
    const bool owner = !owns_a_subject && Between(words[back], words[back + 1]) == " " &&
                       OwnsThePronounsPhrase(words, back, at);
    if (!MayBeItsNoun(lower) || owner) continue;
    const std::optional<Gender> gender = SingularGenderOf(lower);
    if (!gender) continue;
    // A noun whose Russian one is unknown may be the one meant.
    const std::optional<Gender> russian = RussianGenderOf(lower);
    if (!russian) return std::nullopt;
    if (!row.kept[static_cast<size_t>(*russian)]) continue;
    if (meant) return std::nullopt;
    meant = back;
  }
  return meant;
}

/// The place of the noun that a personal pronoun of `row` at `at` speaks of: the nearest noun in
/// its clause, where that is a singular whose Russian noun has a gender that the form kept, "асобы
/// ці з яго згоды". A noun right before the pronoun, or before it and its preposition, owns the
/// pronoun's phrase and is not the one it speaks of: "адмове ў яго распачынанні"; nor is a
/// nominative, the subject of the pronoun's own clause. A clause that a
/// relative pronoun opens is crossed to the noun right before its subject: "заяву грамадзяніна,
/// які падаў яго".
std::optional<size_t> NounOfPersonal(std::span<const std::string_view> words, size_t at,
                                     const ReferringForm& row) {
  constexpr size_t kMaxWordsBack = 8;
  bool crossed = false;
  for (size_t back = at; back > 0 && at - back < kMaxWordsBack;) {
    if (Between(words[back - 1], words[back]) != " ") {
      // An item of a list that owns the pronoun's phrase speaks of the noun before its comma:
      // "імя асобы, звесткі аб яе грамадзянстве".
      const bool owner_after_comma =
          !crossed && Between(words[back - 1], words[back]) == ", " && IsAnOwner(words, back, at);
      if (owner_after_comma) {
        crossed = true;
        --back;
      } else if (crossed || !OpensAClauseOfItsNoun(words, back) || back < 2 ||
                 Between(words[back - 2], words[back - 1]) != " ") {
        return std::nullopt;
      } else {
        crossed = true;
        back -= 2;  // over the clause's subject to the word before it
      }
    } else {
      --back;
    }
    if (IsAName(words, back, Language::kBelarusian)) return std::nullopt;
    // Over a clause, the noun that its subject depends on is a noun and nothing else.
    if (crossed && !OneGenderOf(ToLower(words[back]), Language::kBelarusian)) return std::nullopt;
    if (MayBeTheNounOfAList(words, back, at)) return std::nullopt;
    if (!MayBeItsNoun(words[back])) continue;
    const std::optional<Gender> gender = SingularGenderOf(words[back]);
    if (!gender && !IsPluralNoun(words[back])) continue;
    const bool owns = OwnsThePronounsPhrase(words, back, at);
    if (owns && !crossed && back > 0 && Between(words[back - 1], words[back]) == ", ") continue;
    // Nor is the subject of the pronoun's own clause, which Russian would name by "свой": "ущерб
    // причинен по его вине" is the worker's fault.
    const bool own_subject =
        !crossed && IsNominative(ToLower(words[back]), "<sg>", Language::kBelarusian);
    if (!gender || owns || own_subject || !KeptTheGenderOf(words, back, *gender, row) ||
        HeadMayBeMeant(words, back, at, row)) {
      return std::nullopt;
    }
    return back;
  }
  return std::nullopt;
}

/// The ending of a Belarusian past verb in the singular of each gender, by gender.
constexpr std::string_view kPastEndings[] = {"ў"_cp, "ла"_cp, "ло"_cp};

/// Whether the verb after the pronoun at `at`, or after it and "не", is a past in the singular of
/// `gender`, which the verb took from the noun meant: "калі яно не ведала" speaks of a feminine.
bool PastVerbAfterIsOf(std::span<const std::string_view> words, size_t at, Gender gender) {
  size_t verb = at + 1;
  if (verb < words.size() && ToLower(words[verb]) == "не"_cp) ++verb;
  const size_t index = static_cast<size_t>(gender);
  return verb < words.size() && index < std::size(kPastEndings) &&
         ToLower(words[verb]).ends_with(kPastEndings[index]);
}

/// The place of the subject that opens the sentence of a pronoun of `row` at `at`, where the
/// pronoun is the subject of a clause that a conjunction opens inside that sentence: "Асоба, ...,
/// калі яно не ведала" speaks of "асоба", whose Russian "лицо" the form kept, and not of a noun
/// nearer to it. None where the sentence opens with no such noun.
std::optional<size_t> SubjectOfTheSentence(std::span<const std::string_view> words, size_t at,
                                           const ReferringForm& row) {
  if (!row.subject || at < 2 || Between(words[at - 1], words[at]) != " " ||
      !IsOn(WordList::kClauseConjunctions, ToLower(words[at - 1])) ||
      !Contains(Between(words[at - 2], words[at - 1]), ',')) {
    return std::nullopt;
  }
  size_t first = at - 1;
  while (first > 0 && !Contains(Between(words[first - 1], words[first]), '.')) --first;
  const std::string lower = ToLower(words[first]);
  const bool subject = first + 1 < at && Contains(Between(words[first], words[first + 1]), ',') &&
                       MayBeItsNoun(lower) && IsNominative(lower, "<sg>", Language::kBelarusian);
  const std::optional<Gender> russian = subject ? RussianGenderOf(lower) : std::nullopt;
  if (!russian || !row.kept[static_cast<size_t>(*russian)]) return std::nullopt;
  const std::optional<Gender> own = SingularGenderOf(lower);
  return own && PastVerbAfterIsOf(words, at, *own) ? std::optional<size_t>(first) : std::nullopt;
}

/// The place of the noun that a personal pronoun of `row` at `at` speaks of: the head of the
/// list whose item the pronoun owns, where the form kept that head's Russian gender, "Пастанова
/// суда і яе копія", or else the noun that `NounOfPersonal` finds.
std::optional<size_t> NounOfPersonalOrItsList(std::span<const std::string_view> words, size_t at,
                                              const ReferringForm& row) {
  const std::optional<size_t> head = HeadOfTheList(words, at);
  const std::optional<Gender> russian = head ? RussianGenderOf(words[*head]) : std::nullopt;
  if (russian && row.kept[static_cast<size_t>(*russian)]) return head;
  return NounOfPersonal(words, at, row);
}

/// The place of the noun that a personal pronoun of `row` at `at` speaks of, where no noun alone
/// tells: the noun of the same pronoun earlier in its sentence, which a Russian text repeats for
/// one noun, "выхаду з яе ўсіх яго членаў" of "гаспадарка" is "з яе ўсіх яе членаў". A pronoun
/// that earlier pronouns tell asks its own noun first; `depth` bounds the chain.
std::optional<size_t> NounOfTheSamePronoun(std::span<const std::string_view> words, size_t at,
                                           const ReferringForm& row, size_t depth);

/// The place of the noun that a pronoun of `row` at `at` speaks of; none where it keeps its form.
std::optional<size_t> NounOfReferring(std::span<const std::string_view> words, size_t at,
                                      const ReferringForm& row, size_t depth) {
  if (row.after_preposition &&
      (at == 0 || Between(words[at - 1], words[at]) != " " || !IsPreposition(words[at - 1]))) {
    return std::nullopt;
  }
  if (row.relative) return NounOfRelative(words, at, row);
  std::optional<size_t> noun = SubjectOfTheSentence(words, at, row);
  if (!noun) noun = NounOfPersonalOrItsList(words, at, row);
  if (!noun) noun = OnlyNounMeant(words, at, row);
  if (!noun) noun = NounOfTheSamePronoun(words, at, row, depth);
  return noun;
}

std::optional<size_t> NounOfTheSamePronoun(std::span<const std::string_view> words, size_t at,
                                           const ReferringForm& row, size_t depth) {
  constexpr size_t kMaxWordsBack = 12;
  constexpr size_t kMostPronouns = 3;
  if (depth >= kMostPronouns) return std::nullopt;
  for (size_t back = at; back > 0 && at - back < kMaxWordsBack;) {
    if (Contains(Between(words[back - 1], words[back]), '.')) break;
    --back;
    if (ToLower(words[back]) != row.form) continue;
    return NounOfReferring(words, back, row, depth + 1);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReferringInGenderOfItsNoun(std::span<const std::string_view> words,
                                                      size_t at) {
  const std::string lower = ToLower(words[at]);
  const auto row =
      std::ranges::find(kReferringForms, std::string_view(lower), &ReferringForm::form);
  if (row == std::end(kReferringForms)) return std::nullopt;
  const std::optional<size_t> noun = NounOfReferring(words, at, *row, 0);
  const std::optional<Gender> gender = noun ? SingularGenderOf(words[*noun]) : std::nullopt;
  if (!gender) return std::nullopt;
  std::string_view meant = row->in_gender[static_cast<size_t>(*gender)];
  if (meant.empty()) return std::nullopt;
  // A neuter after a preposition is an accusative: "Маёмасць, на якое" is "на якую".
  const bool accusative = row->relative && meant == "якая"_cp && at > 0 &&
                          Between(words[at - 1], words[at]) == " " &&
                          IsOn(WordList::kAccusativePrepositions, ToLower(words[at - 1]));
  if (accusative) meant = "якую"_cp;
  return CasedLike(words[at], std::string(meant));
}

}  // namespace vrk::language
