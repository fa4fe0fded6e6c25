// Words of a translation that agree with the number or the gender of their subject.

#include "companions/language/agreement.h"

#include <algorithm>

#include "companions/language/agreement_words.h"
#include "companions/language/gender.h"
#include "companions/language/glossary.h"
#include "companions/language/lexicon.h"
#include "companions/language/phrases.h"
#include "companions/language/spelling.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The nominative before `words[last]` that `NominativeBefore` finds; or, where it finds none, a
/// Belarusian noun that the analyser lacks before a genitive: "Суб'ект гаспадарання абавязаны".
size_t SubjectBefore(const TextWords& words, size_t last, Language language) {
  const size_t noun = NominativeBefore(words, last, language);
  const bool nominative =
      IsNominative(words[noun], "<sg>", language) || IsNominative(words[noun], "<pl>", language);
  if (nominative || noun == 0 || language != Language::kBelarusian ||
      Between(words[noun - 1], words[noun]) != " ") {
    return noun;
  }
  const std::string before = ToLower(words[noun - 1]);
  const bool unknown_noun = Lexicon::Of(language).Readings(before).empty() &&
                            !DictionaryForms(before, language).empty() &&
                            TranslateWord(before, language).has_value();
  return unknown_noun ? noun - 1 : noun;
}

/// The nominative singular before `words[noun]`, perhaps over its adjectives and a phrase in
/// brackets, that makes the noun its genitive: "Представитель стороны", "Кіраўнік сялянскай
/// (фермерскай) гаспадаркі"; none where a nominative plural or a sign comes first.
std::optional<size_t> SingularHeadOf(const TextWords& words, size_t noun, Language language) {
  constexpr size_t kMostWordsBack = 4;
  for (size_t at = noun; at > 0 && noun - at < kMostWordsBack; --at) {
    const std::string_view between = Between(words[at - 1], words[at]);
    if (between != " " && between != " (" && between != ") ") return std::nullopt;
    if (IsNominative(words[at - 1], "<sg>", language)) return at - 1;
    if (IsNominative(words[at - 1], "<pl>", language)) return std::nullopt;
  }
  return std::nullopt;
}

/// The ending of a Russian short form in the gender of the Russian noun for the Belarusian word
/// just before `words[at]`; none where that is no noun that the dictionaries translate.
std::optional<std::string_view> RussianGenderBefore(const TextWords& words, size_t at) {
  if (at == 0 || words[at].data() != words[at - 1].data() + words[at - 1].size() + 1) {
    return std::nullopt;
  }
  const size_t nearest = SubjectBefore(words, at - 1, Language::kBelarusian);
  const size_t subject = SingularHeadOf(words, nearest, Language::kBelarusian).value_or(nearest);
  const std::optional<std::string> noun = TranslateWord(words[subject], Language::kBelarusian);
  if (!noun) return std::nullopt;
  constexpr std::string_view kEndings[] = {"", "а"_cp, "о"_cp};  ///< by gender
  for (const Reading& reading : Lexicon::Of(Language::kRussian).Readings(*noun)) {
    const std::optional<Agreement> gender = NounGenderIn(reading.output);
    if (gender) return kEndings[static_cast<size_t>(*gender)];
  }
  return std::nullopt;
}

/// Whether a word is a conjunction that may join a predicate to another one of the same subject.
bool JoinsPredicates(std::string_view word) {
  constexpr std::string_view kConjunctions[] = {"і"_cp,   "и"_cp,     "ды"_cp, "але"_cp, "но"_cp,
                                                "або"_cp, "альбо"_cp, "ці"_cp, "или"_cp, "либо"_cp};
  return std::ranges::find(kConjunctions, ToLower(word)) != std::end(kConjunctions);
}

/// Whether a word is a noun in the nominative plural; of a Belarusian one that the analyser lacks,
/// whether it ends as one in a form other than its dictionary form: "суб'екты" of "суб'ект".
bool IsPluralNoun(std::string_view word, Language language) {
  if (IsPlural(word, language)) return true;
  const std::string lower = ToLower(word);
  if (language != Language::kBelarusian || !Lexicon::Of(language).Readings(lower).empty() ||
      !(lower.ends_with("ы"_cp) || lower.ends_with("і"_cp))) {
    return false;
  }
  const std::vector<std::string> forms = DictionaryForms(lower, language);
  return !forms.empty() && forms.front() != PlainSpelling(lower);
}

/// The noun that opens the sentence of `words[last]`, over up to two adjectives before it; the
/// sentence's first word where no noun stands there.
size_t OpeningNoun(const TextWords& words, size_t last, Language language) {
  constexpr size_t kMostAdjectives = 2;
  const size_t first = words.SentenceStart(last);
  const auto adjective = [&](size_t at) {
    const std::vector<Reading> readings = Lexicon::Of(language).Readings(ToLower(words[at]));
    return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
      return Contains(reading.output, "<adj>") || Contains(reading.output, "<pp>");
    });
  };
  for (size_t at = first; at < last && at - first <= kMostAdjectives; ++at) {
    if (!adjective(at)) return at;
    if (Between(words[at], words[at + 1]) != " ") break;
  }
  return first;
}

/// The number that a Belarusian relative pronoun shows, "якія" and "якіх" the plural, "які" and
/// "якая" the singular; none for another word and for "якім", which may be either.
std::optional<bool> PluralOfRelative(std::string_view word) {
  constexpr std::string_view kPlurals[] = {"якія"_cp, "якіх"_cp, "якімі"_cp};
  constexpr std::string_view kSingulars[] = {"які"_cp,  "якая"_cp,  "якое"_cp, "якога"_cp,
                                             "якой"_cp, "якому"_cp, "якую"_cp};
  const std::string lower = ToLower(word);
  if (std::ranges::find(kPlurals, lower) != std::end(kPlurals)) return true;
  if (std::ranges::find(kSingulars, lower) != std::end(kSingulars)) return false;
  return std::nullopt;
}

/// Whether the subject of a predicate after a comma is plural by the first relative clause of its
/// sentence, which speaks of the subject: "грамадзяне, якія знаходзяцца ў запасе, абавязаны",
/// and "Уладальнік арганізмаў, які выявіў ўласцівасці, што могуць, абавязаны". None where no such
/// clause opens before it.
std::optional<bool> PluralByTheClauseBefore(const TextWords& words, size_t predicate) {
  if (predicate == 0 || !Contains(Between(words[predicate - 1], words[predicate]), ',')) {
    return std::nullopt;
  }
  const size_t first = words.SentenceStart(predicate - 1);
  for (size_t at = first + 1; at + 1 < predicate; ++at) {
    if (!Contains(Between(words[at - 1], words[at]), ',')) continue;
    // The pronoun may follow a preposition: "асобы, у якіх".
    const bool after_preposition =
        Between(words[at], words[at + 1]) == " " &&
        Lexicon::Of(Language::kBelarusian).HasReadingWith(ToLower(words[at]), "<pr>");
    const std::string_view pronoun = after_preposition ? words[at + 1] : words[at];
    if (IsOn(WordList::kRelativePronouns, ToLower(pronoun))) return PluralOfRelative(pronoun);
  }
  return std::nullopt;
}

/// Whether `words[first + 1]` follows `words[first]` over one blank.
bool BlankAfter(const TextWords& words, size_t first) {
  return first + 1 < words.size() && OneBlankApart(words[first], words[first + 1]);
}

/// Whether an infinitive follows `words[at]`, perhaps over an adverb: "абавязаны своечасова
/// ўносіць" is "обязан своевременно вносить"; or over a phrase of time before any verb or sign,
/// "абавязаны не пазней як у трохмесячны тэрмін паведаміць".
bool InfinitiveFollows(const TextWords& words, size_t at) {
  constexpr size_t kMostWordsBetween = 12;
  // The analyser reads many an adverb in "-на" as a comparative: "штоквартальна".
  const auto adverb = [&](size_t next) {
    return std::ranges::any_of(
        Lexicon::Of(Language::kBelarusian).Readings(words[next]), [](const Reading& reading) {
          return Contains(reading.output, "<adv>") || Contains(reading.output, "<adj><cmp>");
        });
  };
  const auto preposition = [&](size_t next) {
    return Lexicon::Of(Language::kBelarusian).HasReadingWith(ToLower(words[next]), "<pr>");
  };
  const auto pronoun = [&](size_t next) {
    return Lexicon::Of(Language::kBelarusian).HasReadingWith(ToLower(words[next]), "<prn><pers>");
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
  // Or over a phrase that a preposition opens, or a pronoun, its object: "абавязаны да
  // заключэння дагавора давесці", "абавязаны іх выконваць".
  const bool phrase_of_time =
      ToLower(words[at + 1]) == "не"_cp || adverb(at + 1) || preposition(at + 1) || pronoun(at + 1);
  for (size_t next = at + 1;
       phrase_of_time && next <= at + kMostWordsBetween && BlankAfter(words, next); ++next) {
    if (IsBelarusianInfinitive(words[next + 1])) return true;
    if (verb(next + 1)) return false;
  }
  return false;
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
  if (Between(words[subject - 1], words[subject]) == " " && !JoinsPredicates(words[subject - 1])) {
    // "Представитель стороны": a nominative before the word makes it a genitive.
    const size_t noun = SubjectBefore(words, subject - 1, language);
    return IsPluralNoun(words[noun], language) && !SingularHeadOf(words, noun, language);
  }
  if (language == Language::kBelarusian) {
    if (const std::optional<bool> plural = PluralByTheClauseBefore(words, subject)) return *plural;
  }
  // Another sign before the predicate, or a conjunction that joins it to another one: the noun
  // that opens the sentence, over its adjectives, "Дзяржаўныя органы, якія атрымалі звесткі,
  // абавязаны", "Арганізацыі не маюць права адмаўляцца і абавязаны".
  return IsPluralNoun(words[OpeningNoun(words, subject - 1, language)], language);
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

}  // namespace vrk::language
