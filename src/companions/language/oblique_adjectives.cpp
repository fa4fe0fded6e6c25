// Adjectives and participles of an oblique case in the gender of their noun.

#include "companions/language/agreement_rules.h"

#include <algorithm>

#include "companions/language/lexicon.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The endings of an adjective in the singular in a case that is neither the nominative nor the
/// accusative, where the masculine and the neuter share theirs: a masculine or neuter form before a
/// feminine noun, or a feminine one before another noun, takes the noun's gender in the same case.
/// The Belarusian rows hold the endings of "адзін" and of an adjective stressed on its ending too:
/// "аднаго", "адной", "маладой".
struct CaseEndings {
  bool feminine;
  std::string_view case_tag;
  std::string_view endings[3];
};

constexpr CaseEndings kBelarusianCaseEndings[] = {
    {false, "<gen>", {"ага"_cp, "яга"_cp, "аго"_cp}},
    {false, "<dat>", {"аму"_cp, "яму"_cp}},
    {false, "<ins>", {"ым"_cp, "ім"_cp}},
    {false, "<loc>", {"ым"_cp, "ім"_cp}},
    {true, "<gen>", {"ой"_cp, "ай"_cp, "яй"_cp}},
    {true, "<dat>", {"ой"_cp, "ай"_cp, "яй"_cp}},
    {true, "<ins>", {"ой"_cp, "ай"_cp, "яй"_cp}},
    {true, "<loc>", {"ой"_cp, "ай"_cp, "яй"_cp}},
};

constexpr CaseEndings kRussianCaseEndings[] = {
    {false, "<gen>", {"ого"_cp, "его"_cp}}, {false, "<dat>", {"ому"_cp, "ему"_cp}},
    {false, "<ins>", {"ым"_cp, "им"_cp}},   {false, "<loc>", {"ом"_cp, "ем"_cp}},
    {true, "<gen>", {"ой"_cp, "ей"_cp}},    {true, "<dat>", {"ой"_cp, "ей"_cp}},
    {true, "<ins>", {"ой"_cp, "ей"_cp}},    {true, "<loc>", {"ой"_cp, "ей"_cp}},
    {false, "<prp>", {"ом"_cp, "ем"_cp}},   {true, "<prp>", {"ой"_cp, "ей"_cp}},
};

/// Whether a noun has a reading in the singular of one gender group, feminine or not, in a case.
bool HasSingular(const std::vector<Reading>& readings, bool feminine, std::string_view case_tag) {
  return std::ranges::any_of(readings, [&](const Reading& reading) {
    const std::string_view tags = reading.output;
    const bool of_group = Contains(tags, "<n><f>") == feminine &&
                          (feminine || Contains(tags, "<n><m>") || Contains(tags, "<n><nt>"));
    return of_group && Contains(tags, Concat("<sg>", case_tag));
  });
}

/// `lower`, an adjective less its ending of `ending_size` letters, with the first of `endings`
/// that the speller knows as a form of the same word: the case of `word` as written.
std::optional<std::string> WithEnding(std::string_view word, const std::string& lower,
                                      size_t ending_size, std::span<const std::string_view> endings,
                                      Language language) {
  const std::vector<std::string> forms = DictionaryForms(word, language);
  for (const std::string_view ending : endings) {
    if (ending.empty()) continue;
    std::string candidate = Concat(lower.substr(0, lower.size() - ending_size), ending);
    if (!Lexicon::Of(language).Spells(candidate)) continue;
    const std::vector<std::string> its = DictionaryForms(candidate, language);
    if (std::ranges::none_of(its,
                             [&](const std::string& f) { return std::ranges::count(forms, f); })) {
      continue;
    }
    if (word.front() == ToUpper(word.front())) candidate.front() = ToUpper(candidate.front());
    return candidate;
  }
  return std::nullopt;
}

/// Whether the analyser reads a word as a noun in the plural and as no adjective or participle of
/// the singular: "целей" of "для целей настоящего Закона" is the goals, no form of "целый" to put
/// in the gender of "Закона", where "упаўнаважаным" is a participle as well as the authorised.
bool IsPluralNounAlone(std::string_view word, Language language) {
  bool plural_noun = false;
  for (const Reading& reading : Lexicon::Of(language).Readings(word)) {
    const bool noun = Contains(reading.output, "<n>");
    if (!noun && Contains(reading.output, "<sg>")) return false;
    plural_noun = plural_noun || (noun && Contains(reading.output, "<pl>"));
  }
  return plural_noun;
}

/// An adjective in the singular of an oblique case in the gender of the noun after it, where that
/// noun has a singular in the same case of the other gender group, none of the adjective's own and
/// no nominative singular: "належнага якасці" is "належнай якасці", "службовым асобай" "службовай
/// асобай".
std::optional<std::string> InObliqueGenderOf(std::string_view word, std::string_view noun,
                                             Language language) {
  const std::span<const CaseEndings> table =
      language == Language::kRussian ? std::span<const CaseEndings>(kRussianCaseEndings)
                                     : std::span<const CaseEndings>(kBelarusianCaseEndings);
  constexpr size_t kMinStem = 3;
  const std::string lower = ToLower(word);
  // Only a word with an ending of the table may change; most words are asked nothing more.
  const bool has_ending = std::ranges::any_of(table, [&](const CaseEndings& own) {
    const auto ending = std::ranges::find_if(
        own.endings, [&](std::string_view e) { return !e.empty() && lower.ends_with(e); });
    return ending != std::end(own.endings) && lower.size() >= ending->size() + kMinStem;
  });
  if (!has_ending || IsPluralNounAlone(word, language)) return std::nullopt;
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(noun);
  // A noun that may be a nominative is no sure oblique case: the analyser reads "документ" as a
  // dative too.
  if (std::ranges::any_of(
          readings, [](const Reading& reading) { return Contains(reading.output, "<sg><nom>"); })) {
    return std::nullopt;
  }
  // A pronoun is no noun to agree with: "выдзеленай яму".
  if (std::ranges::any_of(
          readings, [](const Reading& reading) { return Contains(reading.output, "<prn>"); })) {
    return std::nullopt;
  }
  for (const CaseEndings& own : table) {
    const auto ending = std::ranges::find_if(
        own.endings, [&](std::string_view e) { return !e.empty() && lower.ends_with(e); });
    if (ending == std::end(own.endings) || lower.size() < ending->size() + kMinStem) continue;
    if (HasSingular(readings, own.feminine, own.case_tag) ||
        !HasSingular(readings, !own.feminine, own.case_tag)) {
      continue;
    }
    for (const CaseEndings& other : table) {
      if (other.feminine == own.feminine || other.case_tag != own.case_tag) continue;
      if (auto changed = WithEnding(word, lower, ending->size(), other.endings, language)) {
        return changed;
      }
    }
  }
  return std::nullopt;
}

/// Whether a Belarusian word in an oblique case, which kept the gender of its Russian word, stood
/// in another gender than the Russian noun of `noun` as well, and so is none of that noun's, as a
/// passive participle is none of the instrumental of its agent: "ліцэнзіі, выдадзенай
/// упаўнаважаным органам".
bool DisagreedInRussian(std::string_view word, std::string_view noun) {
  const std::optional<Gender> russian = RussianGenderOf(noun);
  if (!russian || *russian == Gender::kPlural) return false;
  const std::string lower = ToLower(word);
  const bool feminine = lower.ends_with("ай"_cp) || lower.ends_with("яй"_cp);
  return feminine != (*russian == Gender::kFeminine);
}

/// Whether the Belarusian word at `at` agrees as it stands with a noun right after it, which is
/// then its own: "наяўнасці, якаснага стана" lists a second noun. The instrumental after a
/// participle is its agent: "прыбытку, атрыманай арганізацыяй" is "атрыманага".
bool AgreesWithTheNext(std::span<const std::string_view> words, size_t at) {
  if (at + 1 >= words.size() || Between(words[at], words[at + 1]) != " ") return false;
  const std::string lower = ToLower(words[at]);
  const std::vector<Reading> next =
      Lexicon::Of(Language::kBelarusian).Readings(ToLower(words[at + 1]));
  const bool participle =
      IsOfAParticiple(lower) || Lexicon::Of(Language::kBelarusian).HasReadingWith(lower, "<pp>");
  return std::ranges::any_of(kBelarusianCaseEndings, [&](const CaseEndings& own) {
    return std::ranges::any_of(
               own.endings, [&](std::string_view e) { return !e.empty() && lower.ends_with(e); }) &&
           !(participle && own.case_tag == "<ins>") &&
           HasSingular(next, own.feminine, own.case_tag);
  });
}

/// The word before the comma that stands before `words[at]`, or before a "не" and `words[at]`:
/// the noun that a word after the comma may agree with.
std::optional<std::string_view> WordBeforeTheComma(std::span<const std::string_view> words,
                                                   size_t at) {
  size_t after_comma = at;
  if (after_comma > 0 && Between(words[after_comma - 1], words[after_comma]) == " " &&
      ToLower(words[after_comma - 1]) == "не"_cp) {
    --after_comma;
  }
  if (after_comma == 0 || Between(words[after_comma - 1], words[after_comma]) != ", ") {
    return std::nullopt;
  }
  return words[after_comma - 1];
}

/// The place of the last word of the adjective that starts at `from`, over an adverb before it,
/// "вольна абранай", and over the parts of a compound, "судова-экспертнай".
size_t AdjectiveAfter(std::span<const std::string_view> words, size_t from, Language language) {
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(words[from]);
  const bool adverb = !readings.empty() && std::ranges::all_of(readings, [](const Reading& r) {
    return Contains(r.output, "<adv>");
  });
  if (adverb && from + 1 < words.size() && Between(words[from], words[from + 1]) == " ") ++from;
  while (from + 1 < words.size() && Between(words[from], words[from + 1]) == "-") ++from;
  return from;
}

/// Whether the analyser lacks a word that the speller knows and that ends as an adjective of an
/// oblique case: "абранай".
bool MayBeAnUnknownAdjective(std::string_view word, Language language) {
  if (language != Language::kBelarusian) return false;
  const std::string lower = ToLower(word);
  const bool ending = std::ranges::any_of(kBelarusianCaseEndings, [&](const CaseEndings& row) {
    return std::ranges::any_of(
        row.endings, [&](std::string_view e) { return !e.empty() && lower.ends_with(e); });
  });
  return ending && Lexicon::Of(language).Readings(lower).empty() &&
         Lexicon::Of(language).Spells(lower);
}

/// Whether the speller knows a word as a form of adjectives alone, "працоўны" of "працоўны", and
/// not of a noun, "главы" of "глава".
bool IsAnAdjectiveOfTheSpeller(const std::string& lower) {
  const std::vector<std::string> forms = DictionaryForms(lower, Language::kBelarusian);
  return !forms.empty() && std::ranges::all_of(forms, [](const std::string& form) {
    return form.ends_with("ы"_cp) || form.ends_with("і"_cp);
  });
}

/// The conjunctions that join two adjectives before one noun: "па тэрытарыяльнай ці галіновай
/// прыкмеце".
constexpr std::string_view kJoiningAdjectives[] = {"ці"_cp, "і"_cp, "або"_cp, "альбо"_cp};

/// The place of the last word of an adjective joined by a conjunction to the word at `at`, over
/// an adverb before it and the parts of a compound; none where none is joined.
std::optional<size_t> JoinedAdjectiveAfter(std::span<const std::string_view> words, size_t at,
                                           Language language) {
  const auto next = [&](size_t from) {
    return from + 1 < words.size() && Between(words[from], words[from + 1]) == " ";
  };
  if (language != Language::kBelarusian || !next(at) || !next(at + 1) ||
      std::ranges::count(kJoiningAdjectives, ToLower(words[at + 1])) == 0) {
    return std::nullopt;
  }
  const size_t adjective = AdjectiveAfter(words, at + 2, language);
  const bool is_adjective = IsAdjective(words[adjective], language) ||
                            MayBeAnUnknownAdjective(words[adjective], language);
  return is_adjective && next(adjective) ? std::optional(adjective) : std::nullopt;
}

}  // namespace

std::optional<std::string> InObliqueGenderOfTheNext(std::span<const std::string_view> words,
                                                    size_t at, Language language) {
  const auto next = [&](size_t from) {
    return from + 1 < words.size() && Between(words[from], words[from + 1]) == " ";
  };
  if (!next(at)) return std::nullopt;
  // The agent's noun may follow a word that is none, an adjective of its own: "упаўнаважаным
  // органам".
  // After a comma, only a word that the noun before it may own: "подпісам, засведчанай
  // упаўнаважанай асобай" is "засведчаным".
  const bool belarusian = language == Language::kBelarusian;
  const bool feminine =
      ToLower(words[at]).ends_with("ай"_cp) || ToLower(words[at]).ends_with("яй"_cp);
  const bool owned = at == 0 || Between(words[at - 1], words[at]) != ", " ||
                     (feminine ? MayBeSingularOf(words[at - 1], Gender::kFeminine, language)
                               : MayBeSingularOf(words[at - 1], Gender::kMasculine, language) ||
                                     MayBeSingularOf(words[at - 1], Gender::kNeuter, language));
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(words[at]);
  // A participle that the analyser lacks has the shape of one: "абумоўленай".
  const bool participle = readings.empty() ? belarusian && IsOfAParticiple(words[at])
                                           : std::ranges::all_of(readings, [](const Reading& r) {
                                               return Contains(r.output, "<pp><pasv>");
                                             });
  const bool before_agent = belarusian && participle && owned &&
                            (RussianGenderOf(words[at + 1])
                                 ? DisagreedInRussian(words[at], words[at + 1])
                                 : next(at + 1) && DisagreedInRussian(words[at], words[at + 2]));
  const auto of = [&](size_t noun) {
    return before_agent ? std::nullopt : InObliqueGenderOf(words[at], words[noun], language);
  };
  std::optional<std::string> changed = of(at + 1);
  const size_t adjective = AdjectiveAfter(words, at + 1, language);
  if (!changed && next(adjective) &&
      (IsAdjective(words[adjective], language) ||
       InObliqueGenderOf(words[adjective], words[adjective + 1], language) ||
       MayBeAnUnknownAdjective(words[adjective], language))) {
    changed = of(adjective + 1);
  }
  // So does the word before another joined to it, or before one adjective and another joined to
  // that: "сярэдняй спецыяльнай і вышэйшай адукацыі".
  std::optional<size_t> joined = JoinedAdjectiveAfter(words, at, language);
  if (!joined && IsAdjective(words[adjective], language)) {
    joined = JoinedAdjectiveAfter(words, adjective, language);
  }
  if (!changed && joined) changed = of(*joined + 1);
  return changed;
}

std::optional<std::string> InObliqueGenderAfterTheComma(std::span<const std::string_view> words,
                                                        size_t at) {
  const std::optional<std::string_view> noun = WordBeforeTheComma(words, at);
  if (!noun) return std::nullopt;
  // The noun may be a plural too, "асобы", which the oblique case of the word tells apart.
  const std::optional<Gender> gender = OneGenderOf(*noun, Language::kBelarusian);
  const std::optional<Gender> russian = gender ? RussianGenderOf(*noun) : std::nullopt;
  if (!russian || *russian == Gender::kPlural || *gender == Gender::kPlural) return std::nullopt;
  const bool feminine = *gender == Gender::kFeminine;
  // Only a word that agreed with the Russian noun: "прыбытку, атрыманай" is "атрыманага", and
  // "асобы, адказнага" "адказнай".
  if (feminine == (*russian == Gender::kFeminine) || DisagreedInRussian(words[at], *noun) ||
      AgreesWithTheNext(words, at)) {
    return std::nullopt;
  }
  return InObliqueGenderOf(words[at], *noun, Language::kBelarusian);
}

std::optional<std::string> RussianObliqueGenderAfterTheComma(
    std::span<const std::string_view> words, size_t at) {
  const std::optional<std::string_view> noun = WordBeforeTheComma(words, at);
  if (!noun) return std::nullopt;
  const std::optional<NounForm> form = NounFormOf(*noun, Language::kRussian);
  if (!form || form->gender == Gender::kFeminine || form->gender == Gender::kPlural) {
    return std::nullopt;
  }
  const std::optional<std::string> belarusian = TranslateWord(*noun, Language::kRussian);
  const bool feminine =
      belarusian && std::ranges::any_of(
                        Lexicon::Of(Language::kBelarusian).Readings(*belarusian),
                        [](const Reading& reading) { return Contains(reading.output, "<n><f>"); });
  if (!feminine) return std::nullopt;
  return InObliqueGenderOf(words[at], *noun, Language::kRussian);
}

std::optional<std::string> NominativeBeforeAnObliqueFeminine(
    std::span<const std::string_view> words, size_t at) {
  constexpr size_t kMostAdjectives = 2;
  if (at + 1 >= words.size() || Between(words[at], words[at + 1]) != " ") return std::nullopt;
  const bool after_preposition =
      at > 0 && Between(words[at - 1], words[at]) == " " && IsPreposition(words[at - 1]);
  const auto oblique_feminine_adjective = [](std::string_view word) {
    const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(word);
    return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
      const std::string_view tags = reading.output;
      return (Contains(tags, "<adj>") || Contains(tags, "<det>") || Contains(tags, "<prn>")) &&
             Contains(tags, "<f>") && Contains(tags, "<sg>") && !Contains(tags, "<nom>") &&
             !Contains(tags, "<acc>");
    });
  };
  // An adjective that the analyser lacks ends as one: "у любы магчымай форме".
  const auto unknown_feminine = [](const std::string& lower) {
    return (lower.ends_with("ай"_cp) || lower.ends_with("яй"_cp)) &&
           MayBeAnUnknownAdjective(lower, Language::kBelarusian);
  };
  size_t noun_at = at + 1;
  while (noun_at + 1 < words.size() && noun_at - at <= kMostAdjectives &&
         Between(words[noun_at], words[noun_at + 1]) == " " &&
         (oblique_feminine_adjective(ToLower(words[noun_at])) ||
          unknown_feminine(ToLower(words[noun_at])))) {
    ++noun_at;
  }
  // An adjective that the analyser lacks, which the stages made of a Russian "-ой", is one too
  // after the noun that owns its phrase: "Тэрмін працоўны дзейнасці" is "працоўнай".
  const std::string lower = ToLower(words[at]);
  const std::vector<Reading> own = Lexicon::Of(Language::kBelarusian).Readings(lower);
  // So is one after an oblique case of its owner, where no predicate stands: "ад факта такі
  // рэгістрацыі" is "такой".
  const bool unknown_adjective = own.empty() && IsAnAdjectiveOfTheSpeller(lower);
  const bool after_noun =
      at > 0 && Between(words[at - 1], words[at]) == " " &&
      IsNoun(ToLower(words[at - 1]), Language::kBelarusian) &&
      (unknown_adjective || (!IsNominative(ToLower(words[at - 1]), "<sg>", Language::kBelarusian) &&
                             !IsNominative(ToLower(words[at - 1]), "<pl>", Language::kBelarusian)));
  if (!after_preposition && !after_noun && noun_at == at + 1) return std::nullopt;
  constexpr std::string_view kNominativeEndings[] = {"ая"_cp, "яя"_cp, "ы"_cp,
                                                     "і"_cp,  "ае"_cp, "ое"_cp};
  const auto ending = std::ranges::find_if(kNominativeEndings,
                                           [&](std::string_view e) { return lower.ends_with(e); });
  const bool nominative =
      unknown_adjective || std::ranges::any_of(own, [](const Reading& reading) {
        return (Contains(reading.output, "<adj>") || Contains(reading.output, "<prn>")) &&
               Contains(reading.output, "<nom>");
      });
  const std::vector<Reading> noun =
      Lexicon::Of(Language::kBelarusian).Readings(ToLower(words[noun_at]));
  // A plural reading of the noun, "сітуацыі", agrees with no adjective in the singular.
  const auto singular = [](const Reading& reading) { return Contains(reading.output, "<sg>"); };
  const bool oblique_feminine =
      std::ranges::any_of(noun, singular) && std::ranges::all_of(noun, [](const Reading& reading) {
        const std::string_view tags = reading.output;
        return Contains(tags, "<n><f>") &&
               (Contains(tags, "<pl>") || (!Contains(tags, "<nom>") && !Contains(tags, "<acc>")));
      });
  if (ending == std::end(kNominativeEndings) || !nominative || !oblique_feminine) {
    return std::nullopt;
  }
  constexpr std::string_view kFeminineObliqueEndings[] = {"ой"_cp, "ай"_cp, "яй"_cp};
  return WithEnding(words[at], lower, ending->size(), kFeminineObliqueEndings,
                    Language::kBelarusian);
}

std::optional<std::string> PredicateOfDeclaringInGenderOfItsObject(
    std::span<const std::string_view> words, size_t at) {
  constexpr std::string_view kCase = "<ins>";
  if (at < 2 || Between(words[at - 2], words[at - 1]) != " " ||
      Between(words[at - 1], words[at]) != " " ||
      !IsOn(WordList::kNounsOfDeclaring, ToLower(words[at - 2]))) {
    return std::nullopt;
  }
  const std::vector<Reading> object =
      Lexicon::Of(Language::kBelarusian).Readings(ToLower(words[at - 1]));
  const bool feminine = HasSingular(object, true, "<gen>");
  if (feminine == HasSingular(object, false, "<gen>")) return std::nullopt;
  const std::string lower = ToLower(words[at]);
  for (const CaseEndings& own : kBelarusianCaseEndings) {
    if (own.case_tag != kCase || own.feminine == feminine) continue;
    const auto ending = std::ranges::find_if(
        own.endings, [&](std::string_view e) { return !e.empty() && lower.ends_with(e); });
    if (ending == std::end(own.endings)) continue;
    for (const CaseEndings& other : kBelarusianCaseEndings) {
      if (other.case_tag != kCase || other.feminine != feminine) continue;
      return WithEnding(words[at], lower, ending->size(), other.endings, Language::kBelarusian);
    }
  }
  return std::nullopt;
}

}  // namespace vrk::language
