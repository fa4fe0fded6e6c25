#include "companions/language/agreement.h"

#include <algorithm>
#include <span>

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

/// What stands between two words of one text.
std::string_view Between(std::string_view first, std::string_view second) {
  const char* end = first.data() + first.size();
  return std::string_view(end, second.data() - end);
}

/// Whether the language's analyser reads a word as a noun or pronoun in the nominative of
/// `number`, "<pl>" or "<sg>".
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

/// The place of the noun that ends the subject of a predicate after `last`: `last` itself, or,
/// where that is no nominative, the nominative that the words of no nominative between depend on,
/// "Уласнікі меліярацыйных сістэм абавязаны".
size_t NominativeBefore(const TextWords& words, size_t last, Language language) {
  constexpr size_t kMostWordsBetween = 3;
  const auto nominative = [&](size_t at) {
    return IsNominative(words[at], "<sg>", language) || IsNominative(words[at], "<pl>", language);
  };
  for (size_t at = last; at > 0 && last - at < kMostWordsBetween && !nominative(at); --at) {
    if (Between(words[at - 1], words[at]) != " ") break;
    if (nominative(at - 1)) return at - 1;
  }
  return last;
}

/// The ending of a Russian short form in the gender of the Russian noun for the Belarusian word
/// just before `words[at]`; none where that is no noun that the dictionaries translate.
std::optional<std::string_view> RussianGenderBefore(const TextWords& words, size_t at) {
  if (at == 0 || words[at].data() != words[at - 1].data() + words[at - 1].size() + 1) {
    return std::nullopt;
  }
  const size_t subject = NominativeBefore(words, at - 1, Language::kBelarusian);
  const std::optional<std::string> noun = TranslateWord(words[subject], Language::kBelarusian);
  if (!noun) return std::nullopt;
  constexpr std::string_view kEndings[] = {"", "а"_cp, "о"_cp};  ///< by gender
  for (const Reading& reading : Lexicon::Of(Language::kRussian).Readings(*noun)) {
    const std::optional<Agreement> gender = NounGenderIn(reading.output);
    if (gender) return kEndings[static_cast<size_t>(*gender)];
  }
  return std::nullopt;
}

}  // namespace

TextWords::TextWords(std::span<const std::string_view> words) : words_(words) {
  starts_.reserve(words.size());
  for (size_t at = 0; at < words.size(); ++at) {
    const bool after_stop = at > 0 && Contains(Between(words[at - 1], words[at]), '.');
    starts_.push_back(at == 0 || after_stop ? at : starts_.back());
  }
}

bool HasPluralSubject(const TextWords& words, size_t predicate, Language language) {
  size_t subject = predicate;
  if (subject > 0 && PlainSpelling(words[subject - 1]) == "не"_cp &&
      Between(words[subject - 1], words[subject]) == " ") {
    --subject;
  }
  if (subject == 0) return false;
  if (Between(words[subject - 1], words[subject]) == " ") {
    // "Представитель стороны": a nominative before the word makes it a genitive.
    const size_t noun = NominativeBefore(words, subject - 1, language);
    return IsPlural(words[noun], language) &&
           !(noun > 0 && Between(words[noun - 1], words[noun]) == " " &&
             IsNominative(words[noun - 1], "<sg>", language));
  }
  // A sign before the predicate: the sentence's first word.
  return IsPlural(words[words.SentenceStart(subject - 1)], language);
}

std::string AgreeingWithSubject(const TextWords& words, size_t at, const std::string& rendering) {
  const Glossary& glossary = Glossary::Shipped();
  const std::optional<std::string> plural = glossary.PluralOf(words[at]);
  if (!plural || PlainSpelling(rendering) != glossary.Translate(words[at], Language::kRussian) ||
      !HasPluralSubject(words, at, Language::kRussian)) {
    return rendering;
  }
  std::string result = *plural;
  if (!rendering.empty() && rendering.front() == ToUpper(rendering.front())) {
    result.front() = ToUpper(result.front());
  }
  return result;
}

namespace {

/// Whether `words[first + 1]` follows `words[first]` over one blank.
bool BlankAfter(const TextWords& words, size_t first) {
  return first + 1 < words.size() && OneBlankApart(words[first], words[first + 1]);
}

/// Whether an infinitive follows `words[at]`, perhaps over an adverb: "абавязаны своечасова
/// ўносіць" is "обязан своевременно вносить"; or over a phrase of time before any verb or sign,
/// "абавязаны не пазней як у трохмесячны тэрмін паведаміць".
bool InfinitiveFollows(const TextWords& words, size_t at) {
  constexpr size_t kMostWordsBetween = 7;
  const auto adverb = [&](size_t next) {
    return std::ranges::any_of(
        Lexicon::Of(Language::kBelarusian).Readings(words[next]),
        [](const Reading& reading) { return Contains(reading.output, "<adv>"); });
  };
  if (!BlankAfter(words, at)) return false;
  if (IsBelarusianInfinitive(words[at + 1]) ||
      (adverb(at + 1) && BlankAfter(words, at + 1) && IsBelarusianInfinitive(words[at + 2]))) {
    return true;
  }
  const auto verb = [&](size_t next) {
    return std::ranges::any_of(
        Lexicon::Of(Language::kBelarusian).Readings(ToLower(words[next])),
        [](const Reading& reading) { return Contains(reading.output, "<vblex>"); });
  };
  const bool phrase_of_time = ToLower(words[at + 1]) == "не"_cp || adverb(at + 1);
  for (size_t next = at + 1;
       phrase_of_time && next <= at + kMostWordsBetween && BlankAfter(words, next); ++next) {
    if (IsBelarusianInfinitive(words[next + 1])) return true;
    if (verb(next + 1)) return false;
  }
  return false;
}

/// Whether a Belarusian word has the shape of a participle, "абавязаны": "своечасова" is an
/// adverb, and so is "неадкладна", though the speller takes it for a form of "неадкладны" too.
bool IsOfAParticiple(std::string_view word) {
  const bool adverb =
      std::ranges::any_of(Lexicon::Of(Language::kBelarusian).Readings(word),
                          [](const Reading& reading) { return Contains(reading.output, "<adv>"); });
  return !adverb && std::ranges::any_of(DictionaryForms(word, Language::kBelarusian),
                                        [](const std::string& form) {
                                          return form.ends_with("ны"_cp) || form.ends_with("ты"_cp);
                                        });
}

/// The stem of a Russian long form, or of a short one in "-а", "-о" or "-ы", in lower case:
/// "обязан" of "обязанный".
std::optional<std::string> ShortFormStem(const std::string& russian) {
  if (russian.ends_with("ый"_cp) || russian.ends_with("ий"_cp)) {
    std::string stem = russian.substr(0, russian.size() - 2);
    if (stem.ends_with("нн"_cp)) stem.pop_back();  // "обязанный" is "обязан"
    return stem;
  }
  if (Contains("аоы"_cp, russian.back())) return russian.substr(0, russian.size() - 1);
  return std::nullopt;
}

/// The Russian short ending for the Belarusian ending of `words[at]`: the plural's after a plural
/// subject, else the gender of the Russian noun before it, else the ending's own.
std::optional<std::string_view> ShortEndingFor(const TextWords& words, size_t at) {
  // The Belarusian endings, longest first, and the Russian ones of the short form.
  constexpr std::pair<std::string_view, std::string_view> kEndings[] = {
      {"ыя"_cp, "ы"_cp}, {"ія"_cp, "ы"_cp}, {"ае"_cp, "о"_cp}, {"яе"_cp, "о"_cp},
      {"ы"_cp, ""},      {"і"_cp, ""},      {"а"_cp, "а"_cp},  {"я"_cp, "а"_cp}};
  const std::string belarusian = ToLower(words[at]);
  const bool plural = HasPluralSubject(words, at, Language::kBelarusian);
  for (const auto& [own, short_ending] : kEndings) {
    if (!belarusian.ends_with(own)) continue;
    if (short_ending.empty() && plural) return "ы"_cp;
    const std::optional<std::string_view> gender =
        plural || own == "ыя"_cp || own == "ія"_cp ? std::nullopt : RussianGenderBefore(words, at);
    return gender ? *gender : short_ending;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PredicativeForm(const TextWords& words, size_t at,
                                           const std::string& rendering) {
  const std::string russian = ToLower(rendering);
  constexpr size_t kMinStem = 3;
  if (!InfinitiveFollows(words, at) || russian.size() < kMinStem + 2 ||
      !IsOfAParticiple(words[at])) {
    return std::nullopt;
  }
  const std::optional<std::string> stem = ShortFormStem(russian);
  const std::optional<std::string_view> ending = stem ? ShortEndingFor(words, at) : std::nullopt;
  if (!ending) return std::nullopt;
  std::string form = Concat(*stem, *ending);
  if (!Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
  if (rendering.front() == ToUpper(rendering.front())) form.front() = ToUpper(form.front());
  return form;
}

namespace {

/// A noun's gender, by which an adjective agrees with it in the singular.
using Gender = Agreement;

/// The endings of an adjective in the singular, by gender and case, the likeliest first. An
/// inanimate masculine or neuter has its nominative in the accusative.
struct GenderEndings {
  Gender gender;
  bool accusative;
  std::string_view endings[3];
};

constexpr GenderEndings kBelarusianEndings[] = {
    {Gender::kMasculine, false, {"ы"_cp, "і"_cp, "ой"_cp}},
    {Gender::kFeminine, false, {"ая"_cp, "яя"_cp, {}}},
    {Gender::kFeminine, true, {"ую"_cp, "юю"_cp, {}}},
    {Gender::kNeuter, false, {"ае"_cp, "яе"_cp, "ое"_cp}},
};

constexpr GenderEndings kRussianEndings[] = {
    {Gender::kMasculine, false, {"ый"_cp, "ий"_cp, "ой"_cp}},
    {Gender::kFeminine, false, {"ая"_cp, "яя"_cp, {}}},
    {Gender::kFeminine, true, {"ую"_cp, "юю"_cp, {}}},
    {Gender::kNeuter, false, {"ое"_cp, "ее"_cp, {}}},
};

std::span<const GenderEndings> GenderEndingsOf(Language language) {
  if (language == Language::kRussian) return kRussianEndings;
  return kBelarusianEndings;
}

/// The gender and the cases of a noun in the singular, where every reading of it is one, of one
/// gender.
struct NounForm {
  Gender gender;
  bool nominative, accusative;
};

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

/// Whether every reading of a word is a noun of `gender`, some of them in the singular: "ліцэнзіі"
/// is a feminine singular or a plural.
bool MayBeSingularOf(std::string_view word, Gender gender, Language language) {
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(word);
  return std::ranges::any_of(
             readings, [](const Reading& reading) { return Contains(reading.output, "<sg>"); }) &&
         std::ranges::all_of(readings, [&](const Reading& reading) {
           return NounGenderIn(reading.output) == gender;
         });
}

/// The row and the ending of a word that ends as an adjective in the singular.
struct OwnEnding {
  const GenderEndings* row;
  std::string_view ending;
};

std::optional<OwnEnding> OwnEndingOf(const std::string& lower, Language language) {
  constexpr size_t kMinStem = 3;
  std::optional<OwnEnding> own;
  for (const GenderEndings& row : GenderEndingsOf(language)) {
    for (const std::string_view ending : row.endings) {
      if (!ending.empty() && lower.ends_with(ending) && lower.size() >= ending.size() + kMinStem &&
          (!own || ending.size() > own->ending.size())) {
        own = OwnEnding{&row, ending};
      }
    }
  }
  return own;
}

/// Whether a Russian word is an active participle, which may have its object after it:
/// "причинившее вред", "получающий пенсию".
bool IsActiveParticiple(const std::string& lower, const OwnEnding& own) {
  const std::string_view stem = std::string_view(lower).substr(0, lower.size() - own.ending.size());
  return stem.ends_with("ш"_cp) || stem.ends_with("щ"_cp);
}

/// The word in the gender and case of the noun, where it ends as an adjective of another gender.
/// The same for the form of a noun; with `own_case`, the word keeps its case, as one of a whole
/// does before "з" and the whole.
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

/// The endings of an adjective in the singular in a case that is neither the nominative nor the
/// accusative, where the masculine and the neuter share theirs: a masculine or neuter form before a
/// feminine noun, or a feminine one before another noun, takes the noun's gender in the same case.
struct CaseEndings {
  bool feminine;
  std::string_view case_tag;
  std::string_view endings[2];
};

constexpr CaseEndings kBelarusianCaseEndings[] = {
    {false, "<gen>", {"ага"_cp, "яга"_cp}}, {false, "<dat>", {"аму"_cp, "яму"_cp}},
    {false, "<ins>", {"ым"_cp, "ім"_cp}},   {false, "<loc>", {"ым"_cp, "ім"_cp}},
    {true, "<gen>", {"ай"_cp, "яй"_cp}},    {true, "<dat>", {"ай"_cp, "яй"_cp}},
    {true, "<ins>", {"ай"_cp, "яй"_cp}},    {true, "<loc>", {"ай"_cp, "яй"_cp}},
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
    const auto ending =
        std::ranges::find_if(own.endings, [&](std::string_view e) { return lower.ends_with(e); });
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
    const auto ending =
        std::ranges::find_if(own.endings, [&](std::string_view e) { return lower.ends_with(e); });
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

/// Whether the language's analyser reads a word as an adjective alone.
bool IsAdjective(std::string_view word, Language language) {
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(word);
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<adj>");
  });
}

std::optional<Gender> RussianGenderOf(std::string_view belarusian);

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

/// `words[at]` in the oblique case and gender of the noun after it, or after the next adjective
/// where that one changes for the same noun: "упаўнаважаным службовым асобай".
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
  const bool participle = !readings.empty() && std::ranges::all_of(readings, [](const Reading& r) {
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
  if (!changed && next(at + 1) &&
      (IsAdjective(words[at + 1], language) ||
       InObliqueGenderOf(words[at + 1], words[at + 2], language))) {
    changed = of(at + 2);
  }
  return changed;
}

/// Whether the language's analyser reads a word as a noun: "выдачы" ends as a gerund, and is none.
bool IsNoun(std::string_view word, Language language) {
  return std::ranges::any_of(Lexicon::Of(language).Readings(word), [](const Reading& reading) {
    return Contains(reading.output, "<n>");
  });
}

/// Whether the words from the last comma up to `last` make a clause of their own, of a relative
/// pronoun, an active participle or a gerund: after "які атрымаў заяву," or "получивший
/// заявление," the next word speaks of the noun before the clause.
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

/// The gender of the Russian noun of a Belarusian one, where it is known. A word after a comma
/// that kept the Russian gender speaks of the noun before the comma only where that is its gender,
/// and "Заява ў суд, пададзенае" speaks of "заява", not of "суд".
std::optional<Gender> RussianGenderOf(std::string_view belarusian) {
  const std::optional<std::string> russian = TranslateWord(belarusian, Language::kBelarusian);
  const std::optional<NounForm> form =
      russian ? NounFormOf(*russian, Language::kRussian) : std::nullopt;
  return form ? std::optional(form->gender) : std::nullopt;
}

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

/// The gender of a noun where every reading of it is a noun of that one gender, in either number:
/// "лица", "асобы".
std::optional<Gender> OneGenderOf(std::string_view word, Language language = Language::kRussian) {
  std::optional<Gender> gender;
  for (const Reading& reading : Lexicon::Of(language).Readings(word)) {
    const std::optional<Gender> own = NounGenderIn(reading.output);
    if (!own || (gender && *gender != *own)) return std::nullopt;
    gender = own;
  }
  return gender;
}

/// A Belarusian relative pronoun in the gender of the noun before its comma, where that noun is a
/// feminine whose Russian noun is not: "Асоба, у дачыненні якога" is "якой", "Маёмасць, якім"
/// "якой". The pronoun stands among the first words after the comma, with no sign between.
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
  constexpr size_t kMaxWordsAfterComma = 4;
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

/// Whether `words[at]` names someone: a word in a capital within its sentence that the analyser
/// knows as nothing but a proper name, or not at all, "Иванова", "Ивановой".
bool IsAName(std::span<const std::string_view> words, size_t at, Language language) {
  const std::string_view word = words[at];
  const bool capitalised = word.size() > 1 && word.front() != ToLower(word.front()) &&
                           word.substr(1) == ToLower(word.substr(1));
  if (at == 0 || !capitalised || Contains(Between(words[at - 1], word), '.')) return false;
  return std::ranges::all_of(Lexicon::Of(language).Readings(ToLower(word)),
                             [](const Reading& r) { return Contains(r.output, "<np>"); });
}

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

/// A personal pronoun in the gender of the noun that it speaks of, where that noun's Russian one
/// has another gender earlier in its sentence and no noun of the pronoun's own gender comes before
/// it: "Асоба ..., калі яно" is "калі яна", and "перапіс ..., удзел у ёй" "удзел у ім".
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

/// Whether the word after `words[at]` follows it over a blank and is an infinitive of either
/// language: the word is then a predicate, "абавязаны", of a subject further back.
bool BeforeAnInfinitive(std::span<const std::string_view> words, size_t at) {
  if (at + 1 >= words.size() || Between(words[at], words[at + 1]) != " ") return false;
  const std::string following = ToLower(words[at + 1]);
  constexpr std::string_view kRussianInfinitives[] = {"ть"_cp, "ться"_cp, "ти"_cp, "чь"_cp};
  return IsBelarusianInfinitive(words[at + 1]) ||
         std::ranges::any_of(kRussianInfinitives,
                             [&](std::string_view ending) { return following.ends_with(ending); });
}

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
};

constexpr ReferringForm kReferringForms[] = {
    {"які"_cp, true, {true, false, false}, {{}, "якая"_cp, "якое"_cp}},
    {"якое"_cp, true, {false, false, true}, {"які"_cp, "якая"_cp, {}}},
    {"якая"_cp, true, {false, true, false}, {"які"_cp, {}, "якое"_cp}},
    {"якога"_cp, true, {true, false, true}, {{}, "якой"_cp, {}}},
    {"якому"_cp, true, {true, false, true}, {{}, "якой"_cp, {}}},
    {"ён"_cp, false, {true, false, false}, {{}, "яна"_cp, "яно"_cp}},
    {"яно"_cp, false, {false, false, true}, {"ён"_cp, "яна"_cp, {}}},
    {"яна"_cp, false, {false, true, false}, {"ён"_cp, {}, "яно"_cp}},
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

/// The gender of a word that the analyser reads as nothing but a noun of one gender, which may be
/// in the singular: "асобы", which may be a plural too, but not "любага", which may be a noun.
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

/// Whether the Belarusian analyser reads a word as a preposition.
bool IsPreposition(std::string_view word) {
  return Lexicon::Of(Language::kBelarusian).HasReadingWith(word, "<pr>");
}

/// Whether `words[at]` is a noun in the plural alone.
bool IsPluralNoun(std::string_view word) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kBelarusian).Readings(ToLower(word));
  return std::ranges::any_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<n>") && Contains(reading.output, "<pl>");
  });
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
  constexpr size_t kMaxWordsAfterComma = 4;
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
  std::optional<size_t> meant;
  for (size_t back = at; back > 0 && at - back < kMaxWordsBack;) {
    const std::string_view between = Between(words[back - 1], words[back]);
    if (Contains(between, '\n') || Contains(between, '\r')) break;
    --back;
    const std::string lower = ToLower(words[back]);
    if (IsAName(words, back, Language::kBelarusian)) return std::nullopt;
    if (MayBeAnUnknownNoun(lower)) return std::nullopt;
    // A noun owns the pronoun's phrase only within its own clause.
    const bool owner =
        Between(words[back], words[back + 1]) == " " && OwnsThePronounsPhrase(words, back, at);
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
      if (crossed || !OpensAClauseOfItsNoun(words, back) || back < 2 ||
          Between(words[back - 2], words[back - 1]) != " ") {
        return std::nullopt;
      }
      crossed = true;
      back -= 2;  // over the clause's subject to the word before it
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

/// A pronoun in the Belarusian gender of the noun that its Russian form spoke of, where the
/// genders differ: "пастановай органа, якое" is "якая", "асобы ці з яго згоды" "з яе згоды",
/// and "Банітаванне ..., а яе вынікі" "а яго вынікі".
std::optional<std::string> ReferringInGenderOfItsNoun(std::span<const std::string_view> words,
                                                      size_t at) {
  const std::string lower = ToLower(words[at]);
  const auto row =
      std::ranges::find(kReferringForms, std::string_view(lower), &ReferringForm::form);
  if (row == std::end(kReferringForms)) return std::nullopt;
  if (row->after_preposition &&
      (at == 0 || Between(words[at - 1], words[at]) != " " || !IsPreposition(words[at - 1]))) {
    return std::nullopt;
  }
  std::optional<size_t> noun =
      row->relative ? NounOfRelative(words, at, *row) : NounOfPersonal(words, at, *row);
  if (!noun && !row->relative) noun = OnlyNounMeant(words, at, *row);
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

/// A Belarusian word of an oblique case after a comma, or after a comma and a "не", in the gender
/// of the feminine noun before the comma, where Russian gives that noun another gender and the
/// word agreed with it there: "маёмасці, закладзенага" is "маёмасці, закладзенай", and "асобай, не
/// ўключаным" "асобай, не ўключанай".
std::optional<std::string> InObliqueGenderAfterTheComma(std::span<const std::string_view> words,
                                                        size_t at) {
  size_t after_comma = at;
  if (after_comma > 0 && Between(words[after_comma - 1], words[after_comma]) == " " &&
      ToLower(words[after_comma - 1]) == "не"_cp) {
    --after_comma;
  }
  if (after_comma == 0 || Between(words[after_comma - 1], words[after_comma]) != ", ") {
    return std::nullopt;
  }
  const std::string_view noun = words[after_comma - 1];
  const std::optional<NounForm> form = NounFormOf(noun, Language::kBelarusian);
  const std::optional<Gender> russian = form ? RussianGenderOf(noun) : std::nullopt;
  if (!russian || form->gender != Gender::kFeminine || *russian == Gender::kFeminine) {
    return std::nullopt;
  }
  return InObliqueGenderOf(words[at], noun, Language::kBelarusian);
}

/// A Russian word of an oblique case after a comma, or after a comma and a "не", in the gender of
/// the noun before the comma, where Belarusian gives that noun the feminine and the word agreed
/// with it there: "вреда, причинённой" is "вреда, причинённого".
std::optional<std::string> RussianObliqueGenderAfterTheComma(
    std::span<const std::string_view> words, size_t at) {
  size_t after_comma = at;
  if (after_comma > 0 && Between(words[after_comma - 1], words[after_comma]) == " " &&
      ToLower(words[after_comma - 1]) == "не"_cp) {
    --after_comma;
  }
  if (after_comma == 0 || Between(words[after_comma - 1], words[after_comma]) != ", ") {
    return std::nullopt;
  }
  const std::string_view noun = words[after_comma - 1];
  const std::optional<NounForm> form = NounFormOf(noun, Language::kRussian);
  if (!form || form->gender == Gender::kFeminine || form->gender == Gender::kPlural) {
    return std::nullopt;
  }
  const std::optional<std::string> belarusian = TranslateWord(noun, Language::kRussian);
  const bool feminine =
      belarusian && std::ranges::any_of(
                        Lexicon::Of(Language::kBelarusian).Readings(*belarusian),
                        [](const Reading& reading) { return Contains(reading.output, "<n><f>"); });
  if (!feminine) return std::nullopt;
  return InObliqueGenderOf(words[at], noun, Language::kRussian);
}

std::optional<std::string> InGenderOfTheWhole(std::span<const std::string_view> words, size_t at,
                                              Language language);

/// A word that ends as no adjective of the nominative or the accusative: a relative pronoun, an
/// adjective of another case, or "one" of a whole, in the gender of its noun.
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

/// A Belarusian adjective in the nominative after a preposition and before a feminine noun that is
/// an oblique case in the singular, or a plural, and nothing else, in the feminine of that case: "у
/// такі замене" is "у такой замене", "у такая сітуацыі" and "на такое тэрыторыі" "у такой
/// сітуацыі", "на такой тэрыторыі". The stages read the Russian "-ой" of such a feminine as a
/// masculine nominative, or make it agree with a neuter noun nearby.
/// So is one before adjectives of such a case alone, whose noun follows them without a preposition:
/// "любы іншай законнай дзейнасцю" is "любой іншай".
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
  size_t noun_at = at + 1;
  while (noun_at + 1 < words.size() && noun_at - at <= kMostAdjectives &&
         Between(words[noun_at], words[noun_at + 1]) == " " &&
         oblique_feminine_adjective(ToLower(words[noun_at]))) {
    ++noun_at;
  }
  if (!after_preposition && noun_at == at + 1) return std::nullopt;
  const std::string lower = ToLower(words[at]);
  constexpr std::string_view kNominativeEndings[] = {"ая"_cp, "яя"_cp, "ы"_cp,
                                                     "і"_cp,  "ае"_cp, "ое"_cp};
  const auto ending = std::ranges::find_if(kNominativeEndings,
                                           [&](std::string_view e) { return lower.ends_with(e); });
  const std::vector<Reading> own = Lexicon::Of(Language::kBelarusian).Readings(lower);
  const bool nominative = std::ranges::any_of(own, [](const Reading& reading) {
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

/// One of a whole, before "з" and the whole in the genitive plural, in the gender of the whole's
/// noun: "Каждая из сторон" is "Кожны з бакоў", as "бок" is a masculine.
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

/// The word in the gender of the noun after it, or after the next adjective: "Любое физическое
/// лицо" is "Любая фізічная асоба".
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
                              !BeforeAnInfinitive(words, at) &&
                              Between(words[adjective], words[adjective + 1]) == " ";
  if (over_adjective) changed = InGenderOf(words[at], words[adjective + 1], language);
  if (!changed && language == Language::kBelarusian) {
    changed = NominativeBeforeAnObliqueFeminine(words, at);
  }
  if (!changed) changed = InGenderOfTheWhole(words, at, language);
  return changed;
}

/// The word after a comma in the gender of the noun that it speaks of: the one before the comma,
/// or, where the word did not agree with that noun in Russian, a noun further back first.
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

/// Whether `words[at]` is an ordinal right after a noun of its own gender, which it numbers rather
/// than the noun that follows: "часткай пятай артыкула 12" is part five of the article.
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

/// A Russian relative pronoun in the gender of its noun, and its predicate, perhaps after "не", in
/// that gender too: "лица, которая заказала" is "лица, которое заказало".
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

/// A Russian masculine long form before a sign that ends its clause, the predicate of a feminine
/// or neuter subject before it, as the short form in the subject's gender: "Собрание кредиторов
/// правомочный, если" is "правомочно".
std::optional<std::string> RussianPredicateInGender(std::span<const std::string_view> words,
                                                    size_t at) {
  const std::string lower = ToLower(words[at]);
  const bool before_a_sign = at + 1 == words.size() ||
                             Contains(Between(words[at], words[at + 1]), ',') ||
                             Contains(Between(words[at], words[at + 1]), '.');
  if (!(lower.ends_with("ый"_cp) || lower.ends_with("ий"_cp)) || !before_a_sign || at == 0 ||
      Between(words[at - 1], words[at]) != " ") {
    return std::nullopt;
  }
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(lower);
  const bool adjective =
      !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
        return Contains(reading.output, "<adj>") && !Contains(reading.output, "<n>");
      });
  if (!adjective) return std::nullopt;
  const size_t subject = NominativeBefore(TextWords(words), at - 1, Language::kRussian);
  const std::optional<Gender> gender = OneGenderOf(words[subject]);
  if (!IsNominative(words[subject], "<sg>", Language::kRussian) || !gender ||
      (*gender != Gender::kFeminine && *gender != Gender::kNeuter)) {
    return std::nullopt;
  }
  const std::string form =
      Concat(*ShortFormStem(lower), *gender == Gender::kFeminine ? "а"_cp : "о"_cp);
  if (!Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
  return CasedLike(words[at], form);
}

/// A Russian auxiliary of a predicate in the passive: its forms by gender and then in the plural,
/// and whether "быть" follows it. The participle agrees with it, and it with the subject:
/// "Заявление должна быть подана" is "должно быть подано".
struct Auxiliary {
  std::string_view forms[4];
  bool before_be;
};

constexpr Auxiliary kAuxiliaries[] = {
    {{"должен"_cp, "должна"_cp, "должно"_cp, "должны"_cp}, true},
    {{"может"_cp, "может"_cp, "может"_cp, "могут"_cp}, true},
    {{"был"_cp, "была"_cp, "было"_cp, "были"_cp}, false},
    {{"будет"_cp, "будет"_cp, "будет"_cp, "будут"_cp}, false},
};

/// An auxiliary as written: its row, and the gender or the plural of its form where the form shows
/// one.
struct AuxiliaryForm {
  const Auxiliary* row;
  std::optional<Gender> agreement;
};

std::optional<AuxiliaryForm> AuxiliaryOf(std::string_view word) {
  const std::string lower = ToLower(word);
  for (const Auxiliary& row : kAuxiliaries) {
    const auto* found = std::ranges::find(row.forms, lower);
    if (found == std::end(row.forms)) continue;
    const auto column = static_cast<Gender>(found - std::begin(row.forms));
    const bool shows_gender = row.forms[0] != row.forms[1];
    if (column == Gender::kPlural || shows_gender) return AuxiliaryForm{&row, column};
    return AuxiliaryForm{&row, std::nullopt};
  }
  return std::nullopt;
}

/// The gender of a Russian determiner that stands for its noun in the nominative singular, all of
/// whose readings are determiners of that one gender: "иное", "другое". None for another word.
std::optional<Gender> GenderOfDeterminerAlone(std::string_view word) {
  constexpr std::pair<std::string_view, Gender> kGenders[] = {
      {"<m>", Gender::kMasculine}, {"<f>", Gender::kFeminine}, {"<nt>", Gender::kNeuter}};
  std::optional<Gender> gender;
  bool nominative = false;
  for (const Reading& reading : Lexicon::Of(Language::kRussian).Readings(ToLower(word))) {
    const std::string_view tags = reading.output;
    const auto own = std::ranges::find_if(
        kGenders, [&](const auto& pair) { return Contains(tags, pair.first); });
    if (!Contains(tags, "<det>") || !Contains(tags, "<sg>") || own == std::end(kGenders) ||
        (gender && *gender != own->second)) {
      return std::nullopt;
    }
    gender = own->second;
    nominative = nominative || Contains(tags, "<sg><nom>");
  }
  return nominative ? gender : std::nullopt;
}

/// The gender of the Russian subject of the predicate that begins at `first`, perhaps after a "не":
/// a noun of one gender in the nominative singular, before it or over the words that depend on it,
/// or a determiner right before it that stands for its noun: "если иное не установлено".
std::optional<Gender> SubjectGenderBefore(std::span<const std::string_view> words, size_t first) {
  size_t last = first;
  if (last > 0 && Between(words[last - 1], words[last]) == " " &&
      ToLower(words[last - 1]) == "не"_cp) {
    --last;
  }
  if (last == 0 || Between(words[last - 1], words[last]) != " ") return std::nullopt;
  size_t end = last - 1;
  if (auto alone = GenderOfDeterminerAlone(words[end])) return alone;
  // A noun after a preposition depends on the subject: "Отказ в регистрации должен".
  const auto preposition = [&](size_t at) {
    return Lexicon::Of(Language::kRussian).HasReadingWith(words[at], "<pr>");
  };
  if (end >= 2 && Between(words[end - 2], words[end - 1]) == " " &&
      Between(words[end - 1], words[end]) == " " && preposition(end - 1)) {
    end -= 2;
  }
  size_t subject = NominativeBefore(TextWords(words), end, Language::kRussian);
  // Else the noun that opens the run of words without a sign before the predicate: "Решение об
  // отказе в признании беженцем может быть обжаловано".
  if (!IsNominative(words[subject], "<sg>", Language::kRussian)) {
    while (subject > 0 && Between(words[subject - 1], words[subject]) == " ") --subject;
  }
  if (!IsNominative(words[subject], "<sg>", Language::kRussian)) return std::nullopt;
  return OneGenderOf(words[subject]);
}

/// An auxiliary of a singular predicate in the gender of its Russian subject, which the Belarusian
/// noun did not have: "Заявление была подана" is "Заявление было".
std::optional<std::string> AuxiliaryInGenderOfSubject(std::span<const std::string_view> words,
                                                      size_t at) {
  const std::optional<AuxiliaryForm> auxiliary = AuxiliaryOf(words[at]);
  if (!auxiliary || !auxiliary->agreement || *auxiliary->agreement == Gender::kPlural) {
    return std::nullopt;
  }
  const std::optional<Gender> subject = SubjectGenderBefore(words, at);
  if (!subject || *subject == *auxiliary->agreement) return std::nullopt;
  return CasedLike(words[at], std::string(auxiliary->row->forms[static_cast<size_t>(*subject)]));
}

/// What a participle after an auxiliary agrees with, "должны быть", "была", "будут": the plural
/// that the auxiliary shows, else the subject's gender, else the auxiliary's. None where no
/// auxiliary stands before it, or only one that shows neither.
std::optional<Gender> AgreementAfterAuxiliary(std::span<const std::string_view> words, size_t at) {
  if (at < 2 || Between(words[at - 1], words[at]) != " ") return std::nullopt;
  const bool after_be = ToLower(words[at - 1]) == "быть"_cp;
  const size_t place = after_be ? at - 2 : at - 1;
  if (after_be && Between(words[place], words[place + 1]) != " ") return std::nullopt;
  const std::optional<AuxiliaryForm> auxiliary = AuxiliaryOf(words[place]);
  if (!auxiliary || auxiliary->row->before_be != after_be) return std::nullopt;
  if (auxiliary->agreement == Gender::kPlural) return Gender::kPlural;
  const std::optional<Gender> subject = SubjectGenderBefore(words, place);
  return subject ? subject : auxiliary->agreement;
}

/// The stem of a Russian passive participle in the nominative, long or short, to which a short
/// ending goes: "изложен" of "изложенный", "изложена" and "изложены"; none for another word.
std::optional<std::string> PassiveStem(const std::string& lower) {
  constexpr std::string_view kLongEndings[] = {"ый"_cp, "ая"_cp, "ое"_cp, "ые"_cp};
  for (const std::string_view ending : kLongEndings) {
    if (!lower.ends_with(ending)) continue;
    std::string stem = lower.substr(0, lower.size() - ending.size());
    if (stem.ends_with("нн"_cp)) return stem.substr(0, stem.size() - 1);
    return stem.ends_with("т"_cp) ? std::optional(stem) : std::nullopt;
  }
  // A short form is one of a long form that the speller knows: "подана" of "поданный". A noun is
  // none, "вина" of wine.
  if (lower.empty() || !Contains("аоы"_cp, lower.back())) return std::nullopt;
  const bool noun =
      std::ranges::any_of(Lexicon::Of(Language::kRussian).Readings(lower),
                          [](const Reading& reading) { return Contains(reading.output, "<n>"); });
  if (noun) return std::nullopt;
  std::string stem = lower.substr(0, lower.size() - 1);
  const bool long_known =
      (stem.ends_with("н"_cp) && Lexicon::Of(Language::kRussian).Spells(Concat(stem, "ный"_cp))) ||
      (stem.ends_with("т"_cp) && Lexicon::Of(Language::kRussian).Spells(Concat(stem, "ый"_cp)));
  return long_known ? std::optional(stem) : std::nullopt;
}

/// The endings of an adjective in the instrumental, by gender and then in the plural.
constexpr std::string_view kInstrumentalEndings[] = {"ым"_cp, "ой"_cp, "ым"_cp, "ыми"_cp};

/// An adjective in the instrumental after "быть" in the agreement of the predicate: "Отказ должен
/// быть мотивированной" is "мотивированным".
std::optional<std::string> InstrumentalInAgreement(const std::string& lower, Gender agreement) {
  for (const std::string_view ending : {"ыми"_cp, "ым"_cp, "ой"_cp}) {
    if (!lower.ends_with(ending)) continue;
    const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(lower);
    const bool adjective = std::ranges::any_of(readings, [](const Reading& reading) {
      return Contains(reading.output, "<adj>") || Contains(reading.output, "<pp>");
    });
    if (!adjective) return std::nullopt;
    return Concat(std::string_view(lower).substr(0, lower.size() - ending.size()),
                  kInstrumentalEndings[static_cast<size_t>(agreement)]);
  }
  return std::nullopt;
}

/// A passive participle after an auxiliary as the short form that agrees with the predicate:
/// "должны быть изложенный" is "должны быть изложены", "Отказ должна быть изложена" "должен быть
/// изложен"; and an adjective in the instrumental after "быть" in the same agreement. Only a form
/// that the speller knows is taken.
std::optional<std::string> PredicativeAfterAuxiliary(std::span<const std::string_view> words,
                                                     size_t at) {
  const std::string lower = ToLower(words[at]);
  const std::optional<Gender> agreement = AgreementAfterAuxiliary(words, at);
  if (!agreement) return std::nullopt;
  constexpr std::string_view kShortEndingsAndPlural[] = {"", "а"_cp, "о"_cp, "ы"_cp};
  const std::optional<std::string> stem = PassiveStem(lower);
  std::optional<std::string> form =
      stem ? std::optional(Concat(*stem, kShortEndingsAndPlural[static_cast<size_t>(*agreement)]))
           : std::nullopt;
  if (!form && ToLower(words[at - 1]) == "быть"_cp)
    form = InstrumentalInAgreement(lower, *agreement);
  if (!form || *form == lower || !Lexicon::Of(Language::kRussian).Spells(*form)) {
    return std::nullopt;
  }
  return CasedLike(words[at], *std::move(form));
}

/// The Russian conjunctions that open a clause of a condition or a time, whose predicate Belarusian
/// may write as a long participle: "калі ў ім не ўказаны іншы тэрмін".
constexpr std::string_view kConditions[] = {"если"_cp, "когда"_cp, "пока"_cp, "поскольку"_cp};

/// Whether a Russian word may be the predicate of its clause: a finite verb, a short form or a
/// predicative.
bool MayBePredicate(std::string_view word) {
  constexpr std::string_view kFinite[] = {"<pres>", "<past>",  "<fti>",
                                          "<imp>",  "<short>", "<pred>"};
  return std::ranges::any_of(
      Lexicon::Of(Language::kRussian).Readings(ToLower(word)), [&](const Reading& reading) {
        return std::ranges::any_of(kFinite, [&](std::string_view tag) {
          return Contains(reading.output, tag) &&
                 (tag == "<short>" || tag == "<pred>" || Contains(reading.output, "<vblex>"));
        });
      });
}

/// The gender, or the plural, of the noun in the nominative that the words `first` to `end` hold
/// apart from `at`: the first after `at`, else the first of those before it, which a genitive may
/// follow, "если причина смерти".
std::optional<Gender> NominativeGenderIn(std::span<const std::string_view> words, size_t first,
                                         size_t end, size_t at) {
  std::vector<size_t> places;
  for (size_t k = at + 1; k < end; ++k) places.push_back(k);
  for (size_t k = first + 1; k < at; ++k) places.push_back(k);
  for (const size_t k : places) {
    // "иное" that ends the clause stands for its noun.
    if (k + 1 == end || k < at) {
      if (auto alone = GenderOfDeterminerAlone(words[k])) return alone;
    }
    if (IsNominative(words[k], "<sg>", Language::kRussian)) return OneGenderOf(words[k]);
    if (IsNominative(words[k], "<pl>", Language::kRussian)) return Gender::kPlural;
  }
  return std::nullopt;
}

/// A Russian long passive participle in the nominative that is the only predicate of a clause of a
/// condition or a time, as the short form in the gender of its subject: "если в нём не указанный
/// иной срок" is "если в нём не указан иной срок". A participle after a preposition or an adjective
/// is its noun's attribute, "если в установленный срок", and stays.
std::optional<std::string> ShortPredicateOfCondition(std::span<const std::string_view> words,
                                                     size_t at) {
  constexpr std::string_view kShortEndingsByGender[] = {"", "а"_cp, "о"_cp, "ы"_cp};
  const std::string lower = ToLower(words[at]);
  size_t first = at, end = at + 1;
  while (first > 0 && Between(words[first - 1], words[first]) == " ") --first;
  while (end < words.size() && Between(words[end - 1], words[end]) == " ") ++end;
  if (std::ranges::find(kConditions, ToLower(words[first])) == std::end(kConditions)) {
    return std::nullopt;
  }
  // The analyser lacks many a participle that the speller knows: "установленный". A short form
  // takes its subject's gender too: "если в уставе не указана иное".
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(lower);
  const bool participle =
      readings.empty()
          ? PassiveStem(lower) && Lexicon::Of(Language::kRussian).Spells(lower)
          : std::ranges::any_of(readings, [](const Reading& reading) {
              return Contains(reading.output, "<pp>") && Contains(reading.output, "<pasv>") &&
                     (Contains(reading.output, "<nom>") || Contains(reading.output, "<short>"));
            });
  if (!participle) return std::nullopt;
  size_t before = at - 1;
  if (before > first && ToLower(words[before]) == "не"_cp) --before;
  const auto attribute = [](std::string_view word) {
    return std::ranges::any_of(
        Lexicon::Of(Language::kRussian).Readings(ToLower(word)), [](const Reading& reading) {
          return Contains(reading.output, "<pr>") || Contains(reading.output, "<adj>");
        });
  };
  if (before == first || attribute(words[before])) return std::nullopt;
  for (size_t k = first + 1; k < end; ++k) {
    if (k != at && MayBePredicate(words[k])) return std::nullopt;
  }
  const std::optional<Gender> subject = NominativeGenderIn(words, first, end, at);
  const std::optional<std::string> stem = subject ? PassiveStem(lower) : std::nullopt;
  if (!stem) return std::nullopt;
  const std::string form = Concat(*stem, kShortEndingsByGender[static_cast<size_t>(*subject)]);
  if (form == lower || !Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
  return CasedLike(words[at], form);
}

/// A Russian long passive participle in the nominative right after a relative pronoun in the
/// nominative, perhaps over a "не", as the short form of the pronoun's gender or number: the
/// pronoun is its subject, "которые освобожденный" is "которые освобождены".
std::optional<std::string> ShortPredicateAfterRelative(std::span<const std::string_view> words,
                                                       size_t at) {
  constexpr std::string_view kRelatives[] = {"который"_cp, "которая"_cp, "которое"_cp,
                                             "которые"_cp};
  constexpr std::string_view kShortByGender[] = {"", "а"_cp, "о"_cp, "ы"_cp};
  size_t relative = at;
  if (relative > 0 && Between(words[relative - 1], words[relative]) == " " &&
      ToLower(words[relative - 1]) == "не"_cp) {
    --relative;
  }
  if (relative < 2 || Between(words[relative - 1], words[relative]) != " " ||
      Between(words[relative - 2], words[relative - 1]) != ", ") {
    return std::nullopt;
  }
  const auto pronoun = std::ranges::find(kRelatives, ToLower(words[relative - 1]));
  if (pronoun == std::end(kRelatives)) return std::nullopt;
  const std::string lower = ToLower(words[at]);
  constexpr std::string_view kLongEndings[] = {"ый"_cp, "ая"_cp, "ое"_cp, "ые"_cp};
  if (std::ranges::none_of(kLongEndings, [&](std::string_view e) { return lower.ends_with(e); })) {
    return std::nullopt;
  }
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(lower);
  const bool participle = readings.empty()
                              ? Lexicon::Of(Language::kRussian).Spells(lower)
                              : std::ranges::any_of(readings, [](const Reading& reading) {
                                  return Contains(reading.output, "<pp>") &&
                                         Contains(reading.output, "<pasv>") &&
                                         Contains(reading.output, "<nom>");
                                });
  const std::optional<std::string> stem = participle ? PassiveStem(lower) : std::nullopt;
  if (!stem) return std::nullopt;
  const std::string form = Concat(*stem, kShortByGender[pronoun - std::begin(kRelatives)]);
  if (!Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
  return CasedLike(words[at], form);
}

/// A short passive participle right after its subject, perhaps over a "не", in the gender of the
/// Russian subject: "Право собственности зарегистрирована" is "зарегистрировано".
std::optional<std::string> ShortParticipleInGenderOfSubject(std::span<const std::string_view> words,
                                                            size_t at) {
  const std::string lower = ToLower(words[at]);
  constexpr std::string_view kShortEndingsByGender[] = {"", "а"_cp, "о"_cp};
  const bool short_singular = lower.ends_with("а"_cp) || lower.ends_with("о"_cp);
  if (!short_singular || lower.ends_with("ая"_cp) || AgreementAfterAuxiliary(words, at)) {
    return std::nullopt;
  }
  const std::optional<std::string> stem = PassiveStem(lower);
  const std::optional<Gender> subject = stem ? SubjectGenderBefore(words, at) : std::nullopt;
  if (!subject || *subject == Gender::kPlural) return std::nullopt;
  const std::string form = Concat(*stem, kShortEndingsByGender[static_cast<size_t>(*subject)]);
  if (form == lower || !Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
  return CasedLike(words[at], form);
}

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

/// A Belarusian verb in the past that kept the gender of its subject's Russian noun, in the gender
/// of the Belarusian one: "Агульны сход ажыццяўлялася" is "ажыццяўляўся", "Перапіс не
/// праводзілася" "не праводзіўся", and "Маёмасць засталося" "засталася".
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
  const std::optional<NounForm> noun = NounFormOf(words[subject], Language::kBelarusian);
  if (!noun || !noun->nominative) return std::nullopt;
  const auto row = std::ranges::find_if(kPastOfGenders, [&](const PastEnding& ending) {
    return ending.subject == noun->gender && past(ending);
  });
  const std::optional<Gender> russian = RussianGenderOf(words[subject]);
  if (row == std::end(kPastOfGenders) || russian.value_or(noun->gender) == noun->gender ||
      (row->subject == Gender::kMasculine && !lower.ends_with("ся"_cp) &&
       HasFeminineSubjectAfter(words, at))) {
    return std::nullopt;
  }
  const std::string stem = lower.substr(0, lower.size() - row->other.size());
  const std::string form = CasedLike(words[at], Concat(stem, row->own));
  if (!Lexicon::Of(Language::kBelarusian).Spells(ToLower(form))) return std::nullopt;
  return form;
}

/// The subject of a Belarusian "быць" at `be`: the first nominative noun of its clause, which the
/// words up to the modal word depend on, "Адмова ў выдачы ліцэнзіі павінна быць"; none where the
/// clause has none.
std::optional<size_t> SubjectOfBe(std::span<const std::string_view> words, size_t be) {
  constexpr size_t kMaxWordsBack = 8;
  std::optional<size_t> subject;
  for (size_t back = be; back > 0 && be - back < kMaxWordsBack;) {
    if (Between(words[back - 1], words[back]) != " ") break;
    --back;
    if (IsNominative(words[back], "<sg>", Language::kBelarusian) ||
        IsNominative(words[back], "<pl>", Language::kBelarusian)) {
      subject = back;
    }
  }
  return subject;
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

/// A participle right after "быць" that kept the gender of its Russian subject, in the form of the
/// Belarusian one: "Адмова ... можа быць абскарджаны" is "абскарджана", "Рашэнне можа быць
/// абскарджанае" "абскарджана", and "Агляд можа быць праведзенае" "праведзены". A full neuter
/// without a subject is the short form too: "павінна быць адмоўлена".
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

/// The Belarusian modal word of duty by gender: masculine, feminine, neuter.
constexpr std::string_view kModalByGender[] = {"павінен"_cp, "павінна"_cp, "павінна"_cp};

/// The modal word before "быць" in the gender of its subject, where the subject's gender changed
/// between the languages and the modal kept the Russian one: "Адмова павінен быць" is "Адмова
/// павінна быць", and "Зварот павінна быць" "Зварот павінен быць".
std::optional<std::string> ModalInGenderOfSubject(std::span<const std::string_view> words,
                                                  size_t at) {
  const std::string lower = ToLower(words[at]);
  if (std::ranges::find(kModalByGender, lower) == std::end(kModalByGender) ||
      at + 1 >= words.size() || Between(words[at], words[at + 1]) != " " ||
      ToLower(words[at + 1]) != "быць"_cp) {
    return std::nullopt;
  }
  const std::optional<size_t> subject = SubjectOfBe(words, at);
  const std::optional<Gender> gender = subject ? SingularGenderOf(words[*subject]) : std::nullopt;
  const std::optional<Gender> russian = subject ? RussianGenderOf(words[*subject]) : std::nullopt;
  if (!gender || !russian || *gender == *russian || *gender == Gender::kPlural ||
      *russian == Gender::kPlural || lower != kModalByGender[static_cast<size_t>(*russian)]) {
    return std::nullopt;
  }
  const std::string_view own = kModalByGender[static_cast<size_t>(*gender)];
  if (own == lower) return std::nullopt;
  return CasedLike(words[at], std::string(own));
}

/// The word at `at` in the gender of the noun that it speaks of, where that differs from its own.
std::optional<std::string> InGenderOfItsNoun(std::span<const std::string_view> words, size_t at,
                                             Language language) {
  if (language == Language::kRussian) {
    if (auto relative = RussianRelativeInGender(words, at)) return relative;
    if (auto predicate = RussianPredicateInGender(words, at)) return predicate;
    if (auto auxiliary = AuxiliaryInGenderOfSubject(words, at)) return auxiliary;
    if (auto participle = PredicativeAfterAuxiliary(words, at)) return participle;
    if (auto participle = ShortParticipleInGenderOfSubject(words, at)) return participle;
    if (auto predicate = ShortPredicateOfCondition(words, at)) return predicate;
    if (auto predicate = ShortPredicateAfterRelative(words, at)) return predicate;
    if (auto oblique = RussianObliqueGenderAfterTheComma(words, at)) return oblique;
  } else if (auto past = BelarusianPastInGenderOfSubject(words, at)) {
    return past;
  } else if (auto predicate = PredicateAfterBe(words, at)) {
    return predicate;
  } else if (auto modal = ModalInGenderOfSubject(words, at)) {
    return modal;
  }
  const std::string lower = ToLower(words[at]);
  if (NumbersTheNounBefore(words, at, language)) return std::nullopt;
  const std::optional<OwnEnding> own = OwnEndingOf(lower, language);
  if (!own) return WithoutOwnEndingInGender(words, at, language);
  // After a comma, a noun of the word's own gender is the one that it speaks of.
  const bool after_comma = at > 0 && Between(words[at - 1], words[at]) == ", ";
  if (after_comma) {
    const std::optional<NounForm> before = NounFormOf(words[at - 1], language);
    if (before && before->gender == own->row->gender) return std::nullopt;
  }
  const bool next = at + 1 < words.size() && Between(words[at], words[at + 1]) == " ";
  std::optional<std::string> changed;
  if (next && !(language == Language::kRussian && IsActiveParticiple(lower, *own))) {
    changed = InGenderOfTheNext(words, at, language);
  }
  if (!changed && after_comma && !BeforeAnInfinitive(words, at) &&
      !EndsAClause(words, at - 1, language)) {
    changed = InGenderAfterTheComma(words, at, own->row->gender, language);
  }
  return changed;
}

}  // namespace

std::string InTheGenderOfTheirNouns(std::string text, Language language) {
  const std::vector<std::string_view> words = WordsOf(text);
  std::vector<std::pair<size_t, std::string>> changes;  // by the word's place in the text
  for (size_t i = 0; i < words.size(); ++i) {
    if (auto changed = InGenderOfItsNoun(words, i, language)) {
      changes.emplace_back(i, *std::move(changed));
    }
  }
  std::string result;
  size_t done = 0;
  for (const auto& [at, word] : changes) {
    const size_t begin = words[at].data() - text.data();
    result += Concat(std::string_view(text).substr(done, begin - done), word);
    done = begin + words[at].size();
  }
  return Concat(result, std::string_view(text).substr(done));
}

}  // namespace vrk::language
