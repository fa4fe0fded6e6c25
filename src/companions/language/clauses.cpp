#include "companions/language/clauses.h"

#include <algorithm>
#include <set>

#include "companions/language/corrections.h"
#include "companions/language/gender.h"
#include "companions/language/glossary.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/phrases.h"
#include "companions/language/respelling.h"
#include "companions/language/spelling.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

enum class Number { kSingular, kPlural };
/// A noun's gender, which a pronoun of the singular names.
using Gender = Agreement;

/// The subject pronouns of a clause, each in the nominative: its number and gender.
struct Pronoun {
  std::string_view word;
  Number number;
  Gender gender;
};

constexpr Pronoun kPronouns[] = {{"які"_cp, Number::kSingular, Gender::kMasculine},
                                 {"якая"_cp, Number::kSingular, Gender::kFeminine},
                                 {"якое"_cp, Number::kSingular, Gender::kNeuter},
                                 {"якія"_cp, Number::kPlural, Gender::kMasculine}};

/// The cases as the analysers tag them, and the endings of a Russian active participle in each:
/// masculine, feminine, neuter and plural. The accusative of an animate noun is its genitive.
struct CaseEndings {
  std::string_view tag;
  std::string_view endings[4];
};

constexpr CaseEndings kSoftCases[] = {
    {"<nom>", {"ий"_cp, "ая"_cp, "ее"_cp, "ие"_cp}},
    {"<gen>", {"его"_cp, "ей"_cp, "его"_cp, "их"_cp}},
    {"<dat>", {"ему"_cp, "ей"_cp, "ему"_cp, "им"_cp}},
    {"<acc>", {"ий"_cp, "ую"_cp, "ее"_cp, "ие"_cp}},
    {"<ins>", {"им"_cp, "ей"_cp, "им"_cp, "ими"_cp}},
    {"<loc>", {"ем"_cp, "ей"_cp, "ем"_cp, "их"_cp}},
    {"<prp>", {"ем"_cp, "ей"_cp, "ем"_cp, "их"_cp}},
};

/// The same for a passive participle of the present, "перемещаемые".
constexpr CaseEndings kHardCases[] = {
    {"<nom>", {"ый"_cp, "ая"_cp, "ое"_cp, "ые"_cp}},
    {"<gen>", {"ого"_cp, "ой"_cp, "ого"_cp, "ых"_cp}},
    {"<dat>", {"ому"_cp, "ой"_cp, "ому"_cp, "ым"_cp}},
    {"<acc>", {"ый"_cp, "ую"_cp, "ое"_cp, "ые"_cp}},
    {"<ins>", {"ым"_cp, "ой"_cp, "ым"_cp, "ыми"_cp}},
    {"<loc>", {"ом"_cp, "ой"_cp, "ом"_cp, "ых"_cp}},
    {"<prp>", {"ом"_cp, "ой"_cp, "ом"_cp, "ых"_cp}},
};

bool NextToEachOther(std::string_view first, std::string_view second) {
  const char* end = first.data() + first.size();
  return second.data() == end + 1 && *end == ' ';
}

/// For each row whose ending the verb has, with at least `min_stem` letters before it: the verb
/// with the row's suffix in place of that ending.
template <size_t kRows>
std::vector<std::string> Replaced(
    std::string_view verb, const std::pair<std::string_view, std::string_view> (&rows)[kRows],
    size_t min_stem) {
  std::vector<std::string> stems;
  for (const auto& [ending, suffix] : rows) {
    if (verb.ends_with(ending) && verb.size() >= ending.size() + min_stem) {
      stems.push_back(Concat(verb.substr(0, verb.size() - ending.size()), suffix));
    }
  }
  return stems;
}

/// The stems of the Russian active participles of a finite verb, with the suffix: "возникающ" of
/// "возникают", "допустивш" of "допустил", "возникш" of "возник". A verb of the present has the
/// participle of the present and one of the past that of the past; the speller tells which stem is
/// a word.
std::vector<std::string> ParticipleStems(std::string_view verb) {
  constexpr std::pair<std::string_view, std::string_view> kPresent[] = {
      {"ют"_cp, "ющ"_cp}, {"ут"_cp, "ущ"_cp}, {"ят"_cp, "ящ"_cp}, {"ат"_cp, "ащ"_cp},
      {"ет"_cp, "ющ"_cp}, {"ет"_cp, "ущ"_cp}, {"ёт"_cp, "ющ"_cp}, {"ёт"_cp, "ущ"_cp},
      {"ит"_cp, "ящ"_cp}, {"ит"_cp, "ащ"_cp}};
  constexpr std::string_view kPast[] = {"ли"_cp, "ла"_cp, "ло"_cp, "л"_cp};
  constexpr size_t kMinStem = 2;
  if (std::vector<std::string> stems = Replaced(verb, kPresent, kMinStem); !stems.empty()) {
    return stems;
  }
  // The verbs of "идти" have "-шедш-" for the "-шл-" of their past: "прошли", "прошедшие".
  constexpr std::pair<std::string_view, std::string_view> kGoing[] = {
      {"шли"_cp, "шедш"_cp}, {"шла"_cp, "шедш"_cp}, {"шло"_cp, "шедш"_cp}, {"шел"_cp, "шедш"_cp}};
  if (std::vector<std::string> stems = Replaced(verb, kGoing, kMinStem); !stems.empty()) {
    return stems;
  }
  for (const std::string_view ending : kPast) {
    if (!verb.ends_with(ending) || verb.size() < ending.size() + kMinStem) continue;
    const std::string_view stem = verb.substr(0, verb.size() - ending.size());
    return {Concat(stem, IsVowel(stem.back()) ? "вш"_cp : "ш"_cp)};
  }
  // A past without "л": "возник", "внёс".
  if (verb.size() > kMinStem && !IsVowel(verb.back()) && verb.back() != U'ь'_cp) {
    return {Concat(verb, "ш"_cp)};
  }
  return {};
}

/// The stems of the Russian passive participles of the present of a finite verb without its
/// "-ся", with the suffix: "перемещаем" of "перемещают", "ввозим" of "ввозят".
std::vector<std::string> PassiveStems(std::string_view verb) {
  constexpr std::pair<std::string_view, std::string_view> kPresent[] = {
      {"ют"_cp, "ем"_cp}, {"ет"_cp, "ем"_cp}, {"ят"_cp, "им"_cp}, {"ит"_cp, "им"_cp}};
  constexpr size_t kMinStem = 3;
  return Replaced(verb, kPresent, kMinStem);
}

/// The same for the verbs of "-давать", "-знавать" and "-ставать", which have "-ва-" in the
/// participle alone: "выдаваем" of "выдают". The active participle of their reflexive is another
/// word, "выдающийся" is outstanding and "признающийся" confessing, so this one goes first.
std::vector<std::string> PassiveStemsWithVa(std::string_view verb) {
  constexpr std::pair<std::string_view, std::string_view> kPresent[] = {{"ают"_cp, "аваем"_cp},
                                                                        {"ает"_cp, "аваем"_cp}};
  constexpr size_t kMinStem = 2;
  return Replaced(verb, kPresent, kMinStem);
}

struct NounKind {
  std::optional<Gender> gender;
  bool animate = false;
};

/// The gender and animacy of the first reading of a Belarusian noun's Russian translation that
/// has a gender; none where there is no such reading.
NounKind RussianGenderOf(std::string_view noun) {
  const auto russian = TranslateWord(noun, Language::kBelarusian);
  if (!russian) return {};
  for (const Reading& reading : Lexicon::Of(Language::kRussian).Readings(*russian)) {
    if (const std::optional<Gender> gender = NounGenderIn(reading.output)) {
      return {gender, Contains(reading.output, "<aa>")};
    }
  }
  return {};
}

/// The cases of a Belarusian noun's readings in the number of the clause, and in the Belarusian
/// gender that a singular pronoun names; a participle or an adjective that the law uses as a noun,
/// "асуджаны", counts as one.
std::set<std::string_view> CasesOf(std::string_view noun, const Pronoun& pronoun,
                                   std::span<const CaseEndings> table) {
  const bool plural = pronoun.number == Number::kPlural;
  const std::string_view number = plural ? "<pl>" : "<sg>";
  constexpr std::string_view kBelarusianGenders[] = {"<n><m>", "<n><f>", "<n><nt>"};
  const std::string_view gender_tag =
      plural ? "<n>" : kBelarusianGenders[static_cast<size_t>(pronoun.gender)];
  constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};
  const std::string_view own_gender =
      plural ? number : kGenders[static_cast<size_t>(pronoun.gender)];
  const auto as_noun = [&](std::string_view tags) {
    return (Contains(tags, "<pp>") || Contains(tags, "<adj>")) && Contains(tags, own_gender);
  };
  std::set<std::string_view> cases;
  for (const Reading& reading : Lexicon::Of(Language::kBelarusian).Readings(noun)) {
    const bool fits = Contains(reading.output, gender_tag) || as_noun(reading.output);
    if (!fits || !Contains(reading.output, number)) continue;
    for (const CaseEndings& row : table) {
      if (Contains(reading.output, row.tag)) cases.insert(row.tag);
    }
  }
  return cases;
}

/// After a preposition whose Russian counterpart governs another case, the participle takes that
/// case: "да асобы, якая ўчыніла" is "к лицу, совершившему". Where the glossary renders the
/// preposition otherwise before the noun, as "до" before a time, the case stays.
void TakeTheCounterpartsCase(std::string_view noun, std::string_view preposition,
                             std::set<std::string_view>& cases) {
  const std::string before = PlainSpelling(preposition);
  if (cases.size() != 1 || before.empty() ||
      Glossary::Shipped().TranslateBefore(before, DictionaryForms(noun, Language::kBelarusian),
                                          Language::kBelarusian)) {
    return;
  }
  const auto other = CounterpartCase(before, *cases.begin(), Language::kBelarusian);
  if (other) cases = {*other};
}

/// The ending of the participle in the case of the Belarusian noun and the number of the clause,
/// and the gender and animacy of the noun's Russian translation. None where the readings of the
/// noun in that number give different endings.
std::optional<std::string_view> EndingFor(std::string_view noun, const Pronoun& pronoun,
                                          std::span<const CaseEndings> table,
                                          std::string_view preposition = {}) {
  std::set<std::string_view> cases = CasesOf(noun, pronoun, table);
  if (cases.empty()) return std::nullopt;
  // After "у" or "на" a noun that may be a dative or a locative is the locative: "у справе".
  if (cases.contains("<loc>") &&
      IsOn(WordList::kLocativePrepositions, PlainSpelling(preposition))) {
    cases = {"<loc>"};
  }
  TakeTheCounterpartsCase(noun, preposition, cases);
  const auto [russian_gender, animate] = RussianGenderOf(noun);
  const Gender gender = pronoun.number == Number::kSingular
                            ? russian_gender.value_or(pronoun.gender)
                            : pronoun.gender;
  const size_t column = pronoun.number == Number::kPlural ? 3 : static_cast<size_t>(gender);
  std::set<std::string_view> endings;
  for (const CaseEndings& row : table) {
    if (!cases.contains(row.tag)) continue;
    const bool as_genitive = row.tag == "<acc>" && animate && gender != Gender::kFeminine;
    endings.insert(as_genitive ? table[1].endings[column] : row.endings[column]);
  }
  // The nominative and the accusative of one number read alike wherever they differ in case:
  // "патрабаванні" is either, and its clause's subject is the nominative's.
  if (endings.size() > 1 && cases.contains("<nom>")) return table[0].endings[column];
  if (endings.size() != 1) return std::nullopt;
  return *endings.begin();
}

/// Whether a Belarusian word may stand between the pronoun and the verb: "не" or an adverb, which
/// the analyser may know as the comparative of its adjective, "незаконна".
bool IsModifier(std::string_view word) {
  if (PlainSpelling(word) == "не"_cp) return true;
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(word);
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    const std::string_view tags = reading.output;
    return Contains(tags, "<adv>") || (Contains(tags, "<adj>") && Contains(tags, "<cmp>"));
  });
}

}  // namespace

std::optional<ClauseMatch> ParticipleForClause(std::span<const std::string_view> words,
                                               size_t pronoun) {
  if (pronoun == 0 || pronoun + 1 >= words.size()) return std::nullopt;
  const std::string_view noun = words[pronoun - 1];
  const char* noun_end = noun.data() + noun.size();
  if (std::string_view(noun_end, words[pronoun].data()) != ", ") return std::nullopt;
  const std::string plain = PlainSpelling(words[pronoun]);
  const auto found = std::ranges::find(kPronouns, plain, &Pronoun::word);
  if (found == std::end(kPronouns) || words[pronoun] != ToLower(words[pronoun])) {
    return std::nullopt;
  }
  // "якая не з'явілася", "які штогод зацвярджаецца": the words between stay before the
  // participle.
  constexpr size_t kMaxModifiers = 2;
  size_t verb = pronoun + 1;
  while (verb < words.size() && verb - pronoun <= kMaxModifiers && IsModifier(words[verb]) &&
         NextToEachOther(words[verb - 1], words[verb])) {
    ++verb;
  }
  if (verb >= words.size() || !NextToEachOther(words[verb - 1], words[verb])) return std::nullopt;
  return ParticipleOfVerb(words, pronoun, verb);
}

namespace {

/// The Russian finite verb, in lower case and the Russian alphabet, of a clause's Belarusian verb:
/// "находится" of "знаходзіцца". Nothing for a phrase, for "быть" and for a word that no
/// dictionary renders. The glossary writes some Russian forms so only one way, as "мае" is also
/// "мои"; where nothing else renders it in the place of a clause's verb, it is "имеет".
std::optional<std::string> RussianFiniteVerb(std::string_view belarusian) {
  std::optional<std::string> russian = Respelling(belarusian, Language::kBelarusian, Sources::kAny);
  if (!russian) russian = Glossary::Shipped().RussianFormFor(belarusian);
  if (!russian || Contains(*russian, ' ')) return std::nullopt;
  std::string finite = ToLower(*russian);
  if (!FitsAlphabet(finite, Language::kRussian)) return std::nullopt;
  const std::vector<std::string> verbs = DictionaryForms(finite, Language::kRussian);
  if (verbs.empty() || std::ranges::count(verbs, "быть"_cp) > 0) return std::nullopt;
  return finite;
}

/// Whether the word after `at` follows it over a blank and is a Belarusian infinitive: "якія
/// могуць прывесці" keeps its modal verb.
bool InfinitiveFollows(std::span<const std::string_view> words, size_t at) {
  return at + 1 < words.size() && NextToEachOther(words[at], words[at + 1]) &&
         IsBelarusianInfinitive(words[at + 1]);
}

/// Whether a noun or a personal pronoun in the instrumental follows the verb at `verb`, and so
/// names its agent: "разглядаецца судом", "разглядаецца ім".
bool AgentFollows(std::span<const std::string_view> words, size_t verb) {
  if (verb + 1 >= words.size() || !NextToEachOther(words[verb], words[verb + 1])) return false;
  return std::ranges::any_of(
      Lexicon::Of(Language::kBelarusian).Readings(words[verb + 1]), [](const Reading& reading) {
        return (Contains(reading.output, "<n>") || Contains(reading.output, "<prn><pers>")) &&
               Contains(reading.output, "<ins>");
      });
}

/// Whether a preposition follows the verb, which makes a reflexive one's own deed: "прызнаецца ў
/// здзяйсненні" is "признающееся", confessing, and "застаецца ў сіле" "остающееся".
bool PrepositionFollows(std::span<const std::string_view> words, size_t verb) {
  if (verb + 1 >= words.size() || !NextToEachOther(words[verb], words[verb + 1])) return false;
  const std::string next = PlainSpelling(words[verb + 1]);
  return IsOn(WordList::kLocativePrepositions, next) ||
         IsOn(WordList::kAccusativePrepositions, next);
}

/// Whether every reading of a Belarusian word is a plural: "раслін".
bool IsPluralOnly(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(word);
  return !readings.empty() && std::ranges::none_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<sg>");
  });
}

/// The participle's ending for the noun before the pronoun. "арандатар участка, які": a noun just
/// before that noun may be the one that the clause speaks of, and where its participle would read
/// otherwise, the clause stays.
std::optional<std::string_view> EndingOverNouns(std::span<const std::string_view> words,
                                                size_t pronoun, const Pronoun& own_pronoun,
                                                std::span<const CaseEndings> cases) {
  const std::string_view noun = words[pronoun - 1];
  const bool after_word = pronoun >= 2 && NextToEachOther(words[pronoun - 2], noun);
  const std::optional<std::string_view> own =
      EndingFor(noun, own_pronoun, cases, after_word ? words[pronoun - 2] : std::string_view());
  if (own && pronoun >= 2 && NextToEachOther(words[pronoun - 2], noun)) {
    const std::optional<std::string_view> other = EndingFor(words[pronoun - 2], own_pronoun, cases);
    if (other && *other != *own) return std::nullopt;
  }
  // A singular pronoun after a plural speaks of the noun just before that plural: "сорту раслін,
  // які ахоўваецца" is "сорта растений, охраняемого". After a singular of another gender the
  // clause stays, and a pronoun of that gender says whom it speaks of.
  if (!own && after_word && own_pronoun.number == Number::kSingular && IsPluralOnly(noun)) {
    return EndingFor(words[pronoun - 2], own_pronoun, cases);
  }
  return own;
}

/// The endings of a Belarusian finite verb of the plural and of the singular, past and present,
/// by which the clause's verb shows its number where the analyser lacks it.
constexpr std::string_view kPluralVerbEndings[] = {"лі"_cp,   "ліся"_cp, "юць"_cp,  "уць"_cp,
                                                   "аць"_cp,  "яць"_cp,  "юцца"_cp, "уцца"_cp,
                                                   "ацца"_cp, "яцца"_cp};
constexpr std::string_view kSingularVerbEndings[] = {
    "ў"_cp, "ўся"_cp,  "ла"_cp,   "лася"_cp, "ло"_cp,  "лося"_cp, "е"_cp,
    "э"_cp, "ецца"_cp, "эцца"_cp, "іць"_cp,  "ыць"_cp, "іцца"_cp, "ыцца"_cp};

/// The number of a Belarusian finite verb: by the analyser's readings where they agree, else by
/// its ending. Nothing where neither tells.
std::optional<Number> NumberOfVerb(std::string_view verb) {
  const std::string word = ToLower(verb);
  bool plural = false, singular = false;
  for (const Reading& reading : Lexicon::Of(Language::kBelarusian).Readings(word)) {
    if (!Contains(reading.output, "<vblex>")) continue;
    plural = plural || Contains(reading.output, "<pl>");
    singular = singular || Contains(reading.output, "<sg>");
  }
  if (plural != singular) return plural ? Number::kPlural : Number::kSingular;
  if (plural) return std::nullopt;
  const auto ends_in = [&](std::span<const std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view end) { return word.ends_with(end); });
  };
  if (ends_in(kPluralVerbEndings)) return Number::kPlural;
  if (ends_in(kSingularVerbEndings)) return Number::kSingular;
  return std::nullopt;
}

/// Whether a Belarusian verb is a past of the masculine singular, "займаў", or of another gender,
/// "займала"; nothing where it is neither or the readings do not tell.
std::optional<bool> IsMasculinePast(std::string_view verb) {
  const std::string word = ToLower(verb);
  bool masculine = false, other = false;
  for (const Reading& reading : Lexicon::Of(Language::kBelarusian).Readings(word)) {
    if (!Contains(reading.output, "<past>") || Contains(reading.output, "<pl>")) continue;
    (Contains(reading.output, "<m>") ? masculine : other) = true;
  }
  if (masculine != other) return masculine;
  if (masculine) return std::nullopt;
  if (word.ends_with("ў"_cp) || word.ends_with("ўся"_cp)) return true;
  if (word.ends_with("ла"_cp) || word.ends_with("лася"_cp)) return false;
  return std::nullopt;
}

/// Whether the pronoun may be the subject of the clause's verb: the verb has its number, and in
/// the past its gender, and no noun that can only be a nominative follows the verb as the subject
/// of its own. "памяшканне, якое займалі" and "звароты, якія падалі грамадзяне" speak of what the
/// clause's subject does to the noun, which then is no participle's.
bool IsSubjectOfVerb(std::span<const std::string_view> words, size_t verb, const Pronoun& pronoun) {
  const std::optional<Number> number = NumberOfVerb(words[verb]);
  if (number && *number != pronoun.number) return false;
  const std::optional<bool> masculine = IsMasculinePast(words[verb]);
  if (pronoun.number == Number::kSingular && masculine &&
      *masculine != (pronoun.gender == Gender::kMasculine)) {
    return false;
  }
  if (verb + 1 >= words.size() || !NextToEachOther(words[verb], words[verb + 1])) return true;
  const std::vector<Reading> next =
      Lexicon::Of(Language::kBelarusian).Readings(ToLower(words[verb + 1]));
  const bool nominative = std::ranges::any_of(next, [](const Reading& reading) {
    return Contains(reading.output, "<n>") && Contains(reading.output, "<nom>");
  });
  const bool other_case = std::ranges::any_of(
      next, [](const Reading& reading) { return !Contains(reading.output, "<nom>"); });
  return !nominative || other_case;
}

/// The first participle of the stems with the ending and suffix that the Russian speller knows.
std::optional<ClauseMatch> SpeltParticiple(const std::vector<std::string>& stems,
                                           std::string_view ending, std::string_view suffix,
                                           size_t verb) {
  for (const std::string& stem : stems) {
    std::string participle = Concat(stem, ending, suffix);
    if (Lexicon::Of(Language::kRussian).Spells(participle)) {
      return ClauseMatch{std::move(participle), verb};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<ClauseMatch> ParticipleOfVerb(std::span<const std::string_view> words, size_t pronoun,
                                            size_t verb) {
  if (pronoun == 0 || verb <= pronoun || verb >= words.size()) return std::nullopt;
  const auto found = std::ranges::find(kPronouns, PlainSpelling(words[pronoun]), &Pronoun::word);
  if (found == std::end(kPronouns) || InfinitiveFollows(words, verb) ||
      !IsSubjectOfVerb(words, verb, *found)) {
    return std::nullopt;
  }
  std::optional<std::string> finite = RussianFiniteVerb(words[verb]);
  if (!finite) return std::nullopt;
  const bool reflexive = finite->ends_with("ся"_cp) || finite->ends_with("сь"_cp);
  if (reflexive) finite->resize(finite->size() - 2);
  // Belarusian "знаходзіцца" is the infinitive and the third person alike; the clause has the
  // person, "находится".
  if (finite->ends_with("ить"_cp)) finite->pop_back();
  const auto active = [&]() -> std::optional<ClauseMatch> {
    const auto soft = EndingOverNouns(words, pronoun, *found, kSoftCases);
    if (!soft) return std::nullopt;
    return SpeltParticiple(ParticipleStems(*finite), *soft, reflexive ? "ся"_cp : "", verb);
  };
  const auto passive_of = [&](const std::vector<std::string>& stems) -> std::optional<ClauseMatch> {
    const auto hard =
        reflexive ? EndingOverNouns(words, pronoun, *found, kHardCases) : std::nullopt;
    if (!hard) return std::nullopt;
    return SpeltParticiple(stems, *hard, "", verb);
  };
  const auto passive = [&] { return passive_of(PassiveStems(*finite)); };
  if (!PrepositionFollows(words, verb)) {
    if (auto match = passive_of(PassiveStemsWithVa(*finite))) return match;
  }
  // A reflexive verb reads as the passive participle, "утверждаемым правительством", where an
  // agent in the instrumental follows, and as the active one elsewhere: "находящиеся".
  const bool agent = reflexive && AgentFollows(words, verb);
  if (agent) {
    if (auto match = passive()) return match;
  }
  if (auto match = active()) return match;
  if (!agent) return passive();
  return std::nullopt;
}

}  // namespace vrk::language
