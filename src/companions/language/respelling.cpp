#include "companions/language/respelling.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "companions/language/derived_words.h"
#include "companions/language/endings.h"
#include "companions/language/glossary.h"
#include "companions/language/lexicon.h"
#include "companions/language/participles.h"
#include "companions/language/spelling.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// How many letters of a translation's dictionary form may give way to the ending of a form.
constexpr size_t kMaxReplacedLetters = 6;
constexpr size_t kMinKeptLetters = 2;

std::string_view Side(std::string_view russian, std::string_view belarusian, Language language) {
  return language == Language::kRussian ? russian : belarusian;
}

std::vector<std::string_view> Alternatives(std::string_view endings) { return Split(endings, "|"); }

/// Whether a dictionary form may be of the class. "гарачы" is an adjective and "зыходзячы" a verb.
bool MayBeOf(std::string_view headword, Language language, WordClass word_class) {
  bool fits_other = false;
  for (const ClassEndings& row : kClassEndings) {
    const auto endings = Alternatives(Side(row.russian, row.belarusian, language));
    const bool fits = std::ranges::any_of(
        endings, [&](std::string_view ending) { return headword.ends_with(ending); });
    if (fits && row.word_class == word_class) return true;
    fits_other = fits_other || fits;
  }
  return word_class == WordClass::kNoun && !fits_other;
}

/// How many letters at the end of a dictionary form tell its class; a form of another person or
/// case replaces them. "супярэчыце" is no third person of "супярэчыць", nor "меціць" of "мець".
size_t OwnEndingLength(std::string_view headword, Language language, WordClass word_class) {
  // A noun's last vowel is its ending, which its other forms replace: "аховы", not "аховаю".
  if (word_class == WordClass::kNoun) {
    return !headword.empty() && IsVowel(headword.back()) ? 1 : 0;
  }
  size_t length = 0;
  for (const ClassEndings& row : kClassEndings) {
    if (row.word_class != word_class) continue;
    for (const std::string_view ending :
         Alternatives(Side(row.russian, row.belarusian, language))) {
      if (headword.ends_with(ending)) length = std::max(length, ending.size());
    }
  }
  return length;
}

/// Whether two words of the two languages may be of one class.
bool OfOneClass(std::string_view word, Language language, std::string_view other,
                Language other_language) {
  constexpr WordClass kClasses[] = {WordClass::kNoun, WordClass::kAdjective, WordClass::kVerb};
  return std::ranges::any_of(kClasses, [&](WordClass word_class) {
    return MayBeOf(word, language, word_class) && MayBeOf(other, other_language, word_class);
  });
}

/// The Russian speller holds a reflexive verb apart from the plain one, "определяться" beside
/// "определять"; the Belarusian one holds both under one first person.
constexpr std::string_view kRussianInfinitive = "ть"_cp;
constexpr std::string_view kRussianReflexive = "ся"_cp;
constexpr std::string_view kBelarusianInfinitive = "ць"_cp;
constexpr std::string_view kBelarusianReflexive = "цца"_cp;

std::optional<std::string> Reflexive(std::string_view verb, Language language) {
  const bool russian = language == Language::kRussian;
  const std::string_view infinitive = russian ? kRussianInfinitive : kBelarusianInfinitive;
  if (!verb.ends_with(infinitive)) return std::nullopt;
  return russian ? Concat(verb, kRussianReflexive)
                 : Concat(verb.substr(0, verb.size() - infinitive.size()), kBelarusianReflexive);
}

/// The infinitive without "-ся" of a reflexive one: "создавать" of "создаваться", "ствараць" of
/// "стварацца".
std::optional<std::string> PlainInfinitive(std::string_view reflexive, Language language) {
  if (language == Language::kRussian) {
    const bool reflexive_infinitive =
        reflexive.ends_with(Concat(kRussianInfinitive, kRussianReflexive));
    if (!reflexive_infinitive) return std::nullopt;
    return std::string(reflexive.substr(0, reflexive.size() - kRussianReflexive.size()));
  }
  if (!reflexive.ends_with(kBelarusianReflexive)) return std::nullopt;
  return Concat(reflexive.substr(0, reflexive.size() - kBelarusianReflexive.size()),
                kBelarusianInfinitive);
}

/// A Russian form without its reflexive ending: "аннулирует" of "аннулируется".
std::optional<std::string> RussianPlainForm(std::string_view form) {
  constexpr std::string_view kReflexiveEndings[] = {"ся"_cp, "сь"_cp};
  constexpr size_t kMinPlainForm = 4;
  for (const std::string_view ending : kReflexiveEndings) {
    if (form.ends_with(ending) && form.size() >= ending.size() + kMinPlainForm) {
      return std::string(form.substr(0, form.size() - ending.size()));
    }
  }
  return std::nullopt;
}

/// Whether a dictionary form may stand for a word: the speller takes "несапраўдны" for a form of
/// "сапраўдны", which says the opposite.
bool SharesBeginning(std::string_view word, std::string_view form, Language language) {
  constexpr size_t kLetters = 2;
  const std::string a = HeadwordSpelling(word, language);
  const std::string b = HeadwordSpelling(form, language);
  return a.substr(0, kLetters) == b.substr(0, kLetters);
}

/// The Belarusian form without its reflexive ending, which the speller often lacks where it knows
/// the plain form: "ускладаецца" from "ускладае", "плаціцца" from "плаціць".
std::optional<std::string> BelarusianPlainForm(std::string_view form) {
  constexpr std::string_view kAfterVowel = "ся"_cp;
  if (form.ends_with(kBelarusianReflexive) && form.size() > kBelarusianReflexive.size() + 1) {
    const std::string_view stem = form.substr(0, form.size() - kBelarusianReflexive.size());
    // The third person ends in a vowel; "плаціцецца" is no form of "плаціце".
    if (stem.ends_with("це"_cp)) return std::nullopt;
    const bool third_person = stem.ends_with("е"_cp) || stem.ends_with("э"_cp);
    return third_person ? std::string(stem) : Concat(stem, kBelarusianInfinitive);
  }
  if (form.ends_with(kAfterVowel) && form.size() > kAfterVowel.size() + 1) {
    return std::string(form.substr(0, form.size() - kAfterVowel.size()));
  }
  return std::nullopt;
}

/// The reflexive infinitives of a Russian form in "-ся" that the dictionaries know only without
/// it, or only as a word of its own: "аннулируется" is a form of "аннулироваться", as
/// "аннулирует" is of "аннулировать".
std::vector<std::string> ReflexivesOfPlainVerbs(std::string_view form) {
  std::vector<std::string> reflexives;
  const std::optional<std::string> plain_form = RussianPlainForm(form);
  if (!plain_form) return reflexives;
  for (const std::string& verb : DictionaryForms(*plain_form, Language::kRussian)) {
    if (!MayBeOf(verb, Language::kRussian, WordClass::kVerb)) continue;
    if (auto reflexive = Reflexive(verb, Language::kRussian)) {
      AddOnce(reflexives, *std::move(reflexive));
    }
  }
  return reflexives;
}

/// Whether a reflexive carried through the plain verb keeps the time of the form `written` of
/// `plain_verb`: Belarusian renders a Russian verb of both aspects by a perfective, whose present
/// is a future, so "обжалуются" would become "абскардзяцца", will be appealed.
bool KeepsTheTime(std::string_view written, const std::string& plain_verb, Language to) {
  return to != Language::kBelarusian || !PlainSpelling(written).ends_with("тся"_cp) ||
         !IsOn(WordList::kVerbsOfBothAspects, plain_verb);
}

/// What `translate` gives for a reflexive verb, else the reflexive of what it gives for the plain
/// one, where that keeps the time of the form `written`: the dictionaries hold "создавать",
/// "ствараць", and seldom "создаваться".
template <typename Translate>
std::optional<std::string> OrByThePlainVerb(std::string_view written, const std::string& form,
                                            Language from, const Translate& translate) {
  if (auto translation = translate(form)) return translation;
  const std::optional<std::string> plain_verb = PlainInfinitive(form, from);
  const std::optional<std::string> translation = plain_verb ? translate(*plain_verb) : std::nullopt;
  if (!translation || !KeepsTheTime(written, *plain_verb, Other(from))) return std::nullopt;
  return Reflexive(*translation, Other(from));
}

/// The infinitive of a Belarusian verb of the first conjugation that the speller names by its
/// first person, plain or reflexive as the speller knows it.
std::optional<std::string> InfinitiveOf(std::string_view first_person) {
  std::vector<std::string> infinitives =
      Lexicon::Of(Language::kBelarusian).InfinitivesOfFirstPerson(first_person);
  if (infinitives.empty()) return std::nullopt;
  return std::move(infinitives.front());
}

/// The Belarusian speller holds a gerund as a headword of its own, "пачынаючы"; its verb is the
/// headword of the third person plural that the gerund is made from, "пачынаюць".
std::vector<std::string> VerbsOfGerund(std::string_view gerund) {
  constexpr std::pair<std::string_view, std::string_view> kGerunds[] = {
      {"ючыся"_cp, "юцца"_cp}, {"учыся"_cp, "уцца"_cp}, {"ячыся"_cp, "яцца"_cp},
      {"ачыся"_cp, "ацца"_cp}, {"ючы"_cp, "юць"_cp},    {"учы"_cp, "уць"_cp},
      {"ячы"_cp, "яць"_cp},    {"ачы"_cp, "аць"_cp},
  };
  constexpr size_t kMinStem = 3;
  for (const auto& [ending, third_person] : kGerunds) {
    if (!gerund.ends_with(ending) || gerund.size() < ending.size() + kMinStem) continue;
    const std::string form = Concat(gerund.substr(0, gerund.size() - ending.size()), third_person);
    return DictionaryForms(form, Language::kBelarusian);
  }
  return {};
}

/// The glossary's translations, found by every dictionary form of the words it translates: the
/// Belarusian speller knows many a verb by its first person, and the glossary by its infinitive.
/// A plain verb's entry serves its reflexive too. A word's own entry holds over one that reaches
/// it as a form of another: the speller takes "уключыць" for a form of "уключаць". A form of
/// another class is another word: "заплачаны" is no "заплаціць".
class GlossaryByForms {
 public:
  explicit GlossaryByForms(Language from) {
    const Language to = Other(from);
    const Glossary::Table& translations = Glossary::Shipped().Translations(from);
    for (const bool by_forms : {false, true}) {
      for (const auto& [word, translation] : translations) {
        Add(word, translation, from, by_forms);
        const auto reflexive = Reflexive(word, from);
        const auto translated = Reflexive(translation, to);
        if (reflexive && translated) Add(*reflexive, *translated, from, by_forms);
      }
    }
  }

  void Add(const std::string& word, const std::string& translation, Language from, bool by_forms) {
    if (!by_forms) {
      by_form_.emplace(word, translation);
      return;
    }
    for (const std::string& form : DictionaryForms(word, from)) {
      if (SharesBeginning(word, form, from) && OfOneClass(word, from, form, from)) {
        by_form_.emplace(form, translation);
      }
    }
  }

  std::optional<std::string> Find(const std::string& form) const {
    const auto found = by_form_.find(form);
    return found == by_form_.end() ? std::nullopt : std::optional(found->second);
  }

 private:
  std::map<std::string, std::string> by_form_;
};

/// Whether a candidate is a form of the translation. The Belarusian speller holds many a verb under
/// two headwords, "даказаць" and "дакажу": a verb's candidate counts too when a headword of it
/// begins with `verb_base`, the letters that it shares with the translation, four at least. A
/// headword that is a first person stands for its infinitive too, "здаюцца" of "здаю" for
/// "здаваць", and so does the third person plural that the speller lists as a headword of its own,
/// "перадаюцца", whose first person is its stem: "перадаю".
bool IsFormOf(const std::string& candidate, const std::vector<std::string>& translation_forms,
              Language language, std::string_view verb_base) {
  constexpr size_t kMinVerbBase = 4;
  constexpr std::string_view kReflexivePlural = "юцца"_cp;
  constexpr size_t kReflexive = kReflexivePlural.size() - 1;
  const auto of_translation = [&](const std::string& form) {
    return std::ranges::count(translation_forms, form) > 0;
  };
  const auto of_first_person = [&](std::string_view first_person) {
    return std::ranges::any_of(Lexicon::Of(language).InfinitivesOfFirstPerson(first_person),
                               of_translation);
  };
  return std::ranges::any_of(DictionaryForms(candidate, language), [&](const std::string& form) {
    const bool own_plural = form.ends_with(kReflexivePlural);
    return of_translation(form) ||
           (verb_base.size() >= kMinVerbBase && form.starts_with(verb_base)) ||
           of_first_person(form) ||
           (own_plural &&
            of_first_person(std::string_view(form).substr(0, form.size() - kReflexive)));
  });
}

/// Whether the analyser knows a dictionary form only as a plural noun: "аліменты" ends as an
/// adjective but is none.
bool IsPluralNoun(const std::string& headword, Language language) {
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(headword);
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<n>") && Contains(reading.output, "<pl>");
  });
}

/// Whether a Russian noun named by its plural, "алименты" or "недра", has a Belarusian one so
/// named, "аліменты" or "нетры", which ends as an adjective.
bool NamedByPlurals(std::string_view headword, Language from, std::string_view translation) {
  const bool russian_side = from == Language::kRussian;
  const std::string russian(russian_side ? headword : translation);
  const std::string_view belarusian = russian_side ? translation : headword;
  const bool russian_plural = ((russian.ends_with("ы"_cp) || russian.ends_with("и"_cp)) &&
                               MayBeOf(russian, Language::kRussian, WordClass::kNoun)) ||
                              IsPluralNoun(russian, Language::kRussian);
  return russian_plural && (belarusian.ends_with("ы"_cp) || belarusian.ends_with("і"_cp));
}

/// Whether a dictionary form may be of the class, a plural noun as a noun alone.
bool MayBeOfClass(const std::string& headword, Language language, WordClass word_class,
                  bool plural_noun) {
  if (plural_noun) return word_class == WordClass::kNoun;
  return MayBeOf(headword, language, word_class);
}

/// The rows of the class that fit an ending of `plain`, in the language `from`, the longest ending
/// first, and none whose ending is shorter by two letters or more than the longest: "вызначаецца"
/// ends in "ецца" before it ends in "цца", and "подается" is no gerund. Of two endings as long, the
/// one that its row names sooner leads: Belarusian "-ы" is first a plural, "сужэнцы", and only
/// then a case of a noun in "-а".
std::vector<const FormEndings*> RowsFitting(std::string_view plain, const std::string& headword,
                                            const std::string& translation, Language from) {
  struct Fit {
    size_t length, place;
    const FormEndings* row;
  };
  std::vector<Fit> fitting;
  size_t longest = 0;
  const bool plural_pair = NamedByPlurals(headword, from, translation);
  const bool plural_headword = plural_pair || IsPluralNoun(headword, from);
  const bool plural_translation = plural_pair || IsPluralNoun(translation, Other(from));
  const bool both_in_a = headword.ends_with("а"_cp) && translation.ends_with("а"_cp);
  for (const FormEndings& row : kFormEndings) {
    if (!MayBeOfClass(headword, from, row.word_class, plural_headword) ||
        !MayBeOfClass(translation, Other(from), row.word_class, plural_translation) ||
        (row.of_nouns_in_a && !both_in_a)) {
      continue;
    }
    Fit fit{0, 0, &row};
    const std::vector<std::string_view> endings =
        Alternatives(Side(row.russian, row.belarusian, from));
    for (size_t place = 0; place < endings.size(); ++place) {
      const std::string_view ending = endings[place];
      if (plain.ends_with(ending) && plain.size() > ending.size() + 1 &&
          ending.size() > fit.length) {
        fit = {ending.size(), place, &row};
      }
    }
    if (fit.length > 0) fitting.push_back(fit);
    longest = std::max(longest, fit.length);
  }
  std::ranges::stable_sort(fitting, [](const Fit& a, const Fit& b) {
    return a.length != b.length ? a.length > b.length : a.place < b.place;
  });
  std::vector<const FormEndings*> rows;
  for (const Fit& fit : fitting) {
    if (fit.length + 1 >= longest) rows.push_back(fit.row);
  }
  return rows;
}

/// The endings of a row in `to` for a word of the other language. Where the row gives both
/// languages as many endings, the one in the place of the word's own ending leads: "пятнадцати"
/// ends in "ти", so "пятнаццаці" goes before "пятнаццаць".
std::vector<std::string_view> EndingsFor(std::string_view word, const FormEndings& row, Language to,
                                         std::string_view translation) {
  std::vector<std::string_view> endings = Alternatives(Side(row.russian, row.belarusian, to));
  // A Belarusian noun in "-а" or "-я" has "-ы" or "-і" where a Russian one has "-а" or "-я" in
  // another form than its own: "аховы", not "ахову", for "здравоохранения".
  const bool soft = translation.ends_with("я"_cp);
  if (to == Language::kBelarusian && row.word_class == WordClass::kNoun &&
      (soft || translation.ends_with("а"_cp)) &&
      (word.ends_with("а"_cp) || word.ends_with("я"_cp))) {
    const std::string_view first = soft ? "і"_cp : "ы"_cp;
    if (const auto found = std::ranges::find(endings, first); found != endings.end()) {
      std::rotate(endings.begin(), found, found + 1);
    }
    return endings;
  }
  const std::vector<std::string_view> own =
      Alternatives(Side(row.russian, row.belarusian, Other(to)));
  if (own.size() != endings.size()) return endings;
  size_t matched = own.size();
  for (size_t i = 0; i < own.size(); ++i) {
    if (word.ends_with(own[i]) && (matched == own.size() || own[i].size() > own[matched].size())) {
      matched = i;
    }
  }
  if (matched < own.size())
    std::rotate(endings.begin(), endings.begin() + matched, endings.begin() + matched + 1);
  return endings;
}

/// The beginnings of a dictionary form that take the endings of its other forms, the longest first:
/// the form without its own ending and without up to a few more letters; and a noun without the
/// vowel that drops before its last letter, "сужэнц-" of "сужэнец", "участк-" of "участак" and
/// "промысл-" of "промысел". A base that gives no form of the word is never taken: the speller
/// judges each candidate.
std::vector<std::string> BasesOf(const std::string& headword, Language language,
                                 WordClass word_class) {
  std::vector<std::string> bases;
  for (size_t cut = OwnEndingLength(headword, language, word_class); cut <= kMaxReplacedLetters;
       ++cut) {
    if (headword.size() < cut + kMinKeptLetters) break;
    bases.push_back(headword.substr(0, headword.size() - cut));
  }
  // A Russian verb in "-овать" has "-у-" before the endings of the present, "использует", and one
  // in "-евать" "-ю-", "воюет".
  if (language == Language::kRussian && word_class == WordClass::kVerb) {
    const std::string_view verb = std::string_view(headword).substr(
        0, headword.size() - (headword.ends_with("ся"_cp) ? 2 : 0));
    constexpr std::pair<std::string_view, std::string_view> kPresentStems[] = {
        {"овать"_cp, "у"_cp}, {"евать"_cp, "ю"_cp}};
    for (const auto& [infinitive, present] : kPresentStems) {
      if (verb.ends_with(infinitive) && verb.size() > infinitive.size() + kMinKeptLetters) {
        bases.push_back(Concat(verb.substr(0, verb.size() - infinitive.size()), present));
      }
    }
  }
  constexpr std::string_view kFleetingVowels = "еоёа"_cp;
  constexpr std::string_view kAfterFleeting = "цкл"_cp;
  const size_t size = headword.size();
  if (word_class == WordClass::kNoun && size > kMinKeptLetters + 2 &&
      Contains(kFleetingVowels, headword[size - 2]) &&
      Contains(kAfterFleeting, headword[size - 1])) {
    bases.push_back(Concat(headword.substr(0, size - 2), headword.substr(size - 1)));
  }
  return bases;
}

/// The genitive plural for one without an ending, "бумаг" of "бумага": Belarusian has one without
/// an ending too, "папер", or one in "-аў" or "-яў", as the speller knows it; Russian has "бумаг"
/// for "папер".
std::optional<std::string> BareGenitivePlural(const std::string& plain, const std::string& headword,
                                              const std::string& translation, Language to,
                                              const std::vector<std::string>& translation_forms) {
  constexpr std::string_view kLastVowels = "аоя"_cp;
  constexpr std::string_view kBelarusianEndings[] = {"", "аў"_cp, "яў"_cp};
  constexpr std::string_view kRussianEndings[] = {""};
  constexpr std::string_view kBelarusianGenitives[] = {"аў"_cp, "яў"_cp};
  constexpr size_t kMinStem = 4;  // "вод" of "вода" is no "вад"
  const Language from = Other(to);
  const bool bare = headword.size() == plain.size() + 1 && headword.starts_with(plain) &&
                    Contains(kLastVowels, headword.back());
  // A Belarusian one in "-аў" of a noun in a vowel, "нетраў" of "нетры", is bare in Russian.
  const size_t headword_own = OwnEndingLength(headword, from, WordClass::kNoun);
  const bool in_genitive =
      from == Language::kBelarusian && headword_own > 0 &&
      std::ranges::any_of(kBelarusianGenitives, [&](std::string_view ending) {
        return plain ==
               Concat(std::string_view(headword).substr(0, headword.size() - headword_own), ending);
      });
  const bool noun =
      MayBeOf(translation, to, WordClass::kNoun) || NamedByPlurals(headword, from, translation);
  if (!(bare || in_genitive) || !noun) return std::nullopt;
  const size_t own = OwnEndingLength(translation, to, WordClass::kNoun);
  if (own == 0 || translation.size() < own + kMinStem) return std::nullopt;
  const std::string_view base = std::string_view(translation).substr(0, translation.size() - own);
  const std::span<const std::string_view> endings =
      to == Language::kBelarusian ? std::span<const std::string_view>(kBelarusianEndings)
                                  : std::span<const std::string_view>(kRussianEndings);
  for (const std::string_view ending : endings) {
    const std::string candidate = Concat(base, ending);
    if (Lexicon::Of(to).Spells(candidate) && IsFormOf(candidate, translation_forms, to, {})) {
      return candidate;
    }
  }
  return std::nullopt;
}

/// The dictionary forms that a form of `translation`, a dictionary form of `to`, may be a form
/// of: its own, and for a verb its plain and reflexive ones.
std::vector<std::string> FormsOfTranslation(const std::string& translation, Language to) {
  std::vector<std::string> forms = DictionaryForms(translation, to);
  // A noun's forms are no verb's: "правило" is also a past of "править", whose "правили" is no
  // plural of the noun.
  if (MayBeOf(translation, to, WordClass::kNoun)) {
    std::erase_if(forms,
                  [&](const std::string& form) { return MayBeOf(form, to, WordClass::kVerb); });
  }
  AddOnce(forms, translation);
  if (const auto plain_verb = BelarusianPlainForm(translation);
      to == Language::kBelarusian && plain_verb) {
    for (std::string& form : DictionaryForms(*plain_verb, to)) AddOnce(forms, std::move(form));
    AddOnce(forms, *plain_verb);
  }
  if (to == Language::kRussian) {
    if (const auto reflexive = Reflexive(translation, to)) AddOnce(forms, *reflexive);
  }
  return forms;
}

/// How a candidate form of the translation fits: not at all, as a form that the speller knows (or
/// whose plain form it knows), or as one that the glossary lists for a word that the speller lacks.
enum class Fit { kNone, kSpelt, kListed };

Fit FitOf(const std::string& candidate, const std::string& translation,
          const std::vector<std::string>& translation_forms, Language to,
          std::string_view verb_base) {
  Lexicon& speller = Lexicon::Of(to);
  if (speller.Spells(candidate)) {
    if (IsFormOf(candidate, translation_forms, to, verb_base)) return Fit::kSpelt;
    // The Russian dictionaries know many a reflexive form only as a word of its own,
    // "аннулируется", whose plain form is one of the plain verb: "аннулирует".
    const std::optional<std::string> plain_verb = PlainInfinitive(translation, to);
    const std::optional<std::string> plain_form =
        to == Language::kRussian && plain_verb ? RussianPlainForm(candidate) : std::nullopt;
    const bool of_plain_verb = plain_form && IsFormOf(*plain_form, {*plain_verb}, to, verb_base);
    return of_plain_verb ? Fit::kSpelt : Fit::kNone;
  }
  // A noun's form other than the word's own is never its dictionary form: "арэндадаўцы", not
  // "арэндадаўца"; a participle's may be: "перепрофилирован" is "перапрафіляваны".
  const auto listed = Glossary::Shipped().HeadwordOf(candidate, to);
  const bool other_form = candidate != translation || !MayBeOf(translation, to, WordClass::kNoun);
  if (other_form && listed && std::ranges::count(translation_forms, *listed)) {
    return Fit::kListed;
  }
  const auto plain_form =
      to == Language::kBelarusian ? BelarusianPlainForm(candidate) : std::nullopt;
  const bool spelt_plain = plain_form && speller.Spells(*plain_form) &&
                           IsFormOf(*plain_form, translation_forms, to, verb_base);
  return spelt_plain ? Fit::kSpelt : Fit::kNone;
}

/// Whether a Russian short form doubles the "н" that the Belarusian one writes once: the short
/// participle "указана" is "указана", and "указанна" only the short form of an adjective, which
/// Belarusian writes with "-нн-" too.
bool DoublesTheN(std::string_view candidate, std::string_view plain, Language to) {
  constexpr std::string_view kDoubled[] = {"нна"_cp, "нно"_cp, "нны"_cp};
  constexpr std::string_view kSingle[] = {"на"_cp, "но"_cp, "ны"_cp};
  if (to != Language::kRussian) return false;
  for (size_t i = 0; i < std::size(kDoubled); ++i) {
    if (candidate.ends_with(kDoubled[i]) && plain.ends_with(kSingle[i]) &&
        !plain.ends_with(kDoubled[i])) {
      return true;
    }
  }
  return false;
}

/// The form of the translation with the endings that the rows of `plain` give it. A form that the
/// speller lacks counts too, when its plain form is one that the speller knows as a form of the
/// translation. The candidate that keeps most of the translation wins, since the speller holds
/// both aspects of a verb under one headword: "спаганяецца", not "спаганіцца", is the form of
/// "спаганяцца". A noun's or a Belarusian verb's dictionary form, which is seldom the form of
/// another one, counts after the others of the rows, and a verb's candidate that only begins like
/// the translation last:
/// "здравоохранения" is "аховы здароўя", not "ахова", and "продаются" "прадаюцца", not the
/// infinitive "прадавацца", whose ending is that of a third person too.
std::optional<std::string> FormByEndings(const std::string& plain, const std::string& headword,
                                         const std::string& translation, Language to,
                                         const std::vector<std::string>& translation_forms) {
  const bool belarusian_verb =
      to == Language::kBelarusian && MayBeOf(translation, to, WordClass::kVerb);
  std::optional<std::string> dictionary_form;
  for (const bool by_beginning : {false, true}) {
    if (by_beginning && (!belarusian_verb || dictionary_form)) break;
    std::unordered_set<std::string> tried;
    for (const FormEndings* row : RowsFitting(plain, headword, translation, Other(to))) {
      for (const std::string& base : BasesOf(translation, to, row->word_class)) {
        const std::string_view verb_base = by_beginning ? base : std::string_view();
        for (const std::string_view ending : EndingsFor(plain, *row, to, translation)) {
          std::string candidate = Concat(base, ending);
          if (!tried.insert(candidate).second || DoublesTheN(candidate, plain, to)) continue;
          const Fit fit = FitOf(candidate, translation, translation_forms, to, verb_base);
          if (fit == Fit::kListed) return candidate;
          if (fit == Fit::kNone) continue;
          const bool deferred = row->word_class == WordClass::kNoun ||
                                (row->word_class == WordClass::kVerb && belarusian_verb);
          if (candidate != translation || !deferred) return candidate;
          if (!dictionary_form) dictionary_form = std::move(candidate);
        }
      }
    }
  }
  return dictionary_form;
}

/// The forms of `translation`, a dictionary form of `to`, that have the endings of `plain`, a
/// form of `headword`: the first that the speller knows as a form of the translation.
std::optional<std::string> Inflected(const std::string& plain, const std::string& headword,
                                     const std::string& translation, Language to) {
  // "ўключыць" after a vowel is the dictionary form "уключыць".
  if (HeadwordSpelling(plain, Other(to)) == headword) return translation;
  // A reflexive participle takes the endings of an adjective before its "-ся": "имеющихся" is
  // "наяўных".
  constexpr std::string_view kReflexive = "ся"_cp;
  if (to == Language::kBelarusian && plain.ends_with(kReflexive) &&
      headword.ends_with(kReflexive) && MayBeOf(translation, to, WordClass::kAdjective)) {
    const auto without = [&](const std::string& word) {
      return word.substr(0, word.size() - kReflexive.size());
    };
    return Inflected(without(plain), without(headword), translation, to);
  }
  // A phrase takes the form on its first word: "аховы здароўя".
  if (const size_t blank = translation.find(' '); blank != translation.npos) {
    const auto head = Inflected(plain, headword, translation.substr(0, blank), to);
    return head ? std::optional(Concat(*head, translation.substr(blank))) : std::nullopt;
  }
  const std::vector<std::string> translation_forms = FormsOfTranslation(translation, to);
  if (auto form = BareGenitivePlural(plain, headword, translation, to, translation_forms)) {
    return form;
  }
  return FormByEndings(plain, headword, translation, to, translation_forms);
}

/// Whether legislation never means a dictionary form in the class that its ending shows, as the
/// glossary's "!" lines name the classes: "марки" are stamps, no short form of "маркий".
bool IsNeverMeantHeadword(const std::string& form, Language from) {
  constexpr std::pair<WordClass, std::string_view> kParts[] = {
      {WordClass::kNoun, "n"}, {WordClass::kAdjective, "adj"}, {WordClass::kVerb, "vblex"}};
  return std::ranges::any_of(kParts, [&](const auto& part) {
    return MayBeOf(form, from, part.first) && Glossary::Shipped().IsNeverMeant(form, part.second);
  });
}

/// The dictionary forms of a written word that share its beginning, the likeliest first. A word
/// that the glossary holds is its own headword: "адпавядаць" is no third person plural. The
/// dictionaries are asked only for the speller's dictionary forms: "вынесено" sounds like the noun
/// "вынясенне", and a case ending sounds like any other, but neither is a form of it.
std::vector<std::string> HeadwordsOf(const std::string& plain, Language from) {
  std::vector<std::string> forms = DictionaryForms(plain, from);
  std::erase_if(forms, [&](const std::string& form) { return IsNeverMeantHeadword(form, from); });
  const bool by_plain_form = from == Language::kBelarusian && forms.empty();
  if (by_plain_form) {
    if (const auto plain_form = BelarusianPlainForm(plain))
      forms = DictionaryForms(*plain_form, from);
  }
  if (from == Language::kRussian &&
      std::ranges::all_of(forms, [&](const std::string& form) { return form == plain; })) {
    for (std::string& verb : ReflexivesOfPlainVerbs(plain)) AddOnce(forms, std::move(verb));
  }
  std::vector<std::string> headwords;
  for (std::string& form : forms) {
    if (SharesBeginning(plain, form, from)) AddOnce(headwords, std::move(form));
  }
  if (from == Language::kRussian) return headwords;
  // A gerund that is its own headword reaches its verb; "падачы" is a case of "падача".
  const bool own_headword =
      std::ranges::all_of(headwords, [&](const std::string& form) { return form == plain; });
  if (own_headword) {
    for (std::string& verb : VerbsOfGerund(plain)) {
      if (SharesBeginning(plain, verb, from)) AddOnce(headwords, std::move(verb));
    }
  }
  // The Belarusian speller names many a verb by its first person, "пражываю", where the other
  // dictionaries name it by the infinitive, "пражываць".
  for (size_t i = 0, count = headwords.size(); i < count; ++i) {
    if (auto infinitive = InfinitiveOf(headwords[i])) AddOnce(headwords, *std::move(infinitive));
  }
  // A reflexive form that the speller knows only without its ending is a form of the reflexive
  // verb too: "ствараецца" of "стварацца".
  for (size_t i = 0, count = headwords.size(); by_plain_form && i < count; ++i) {
    if (auto reflexive = Reflexive(headwords[i], from)) AddOnce(headwords, *std::move(reflexive));
  }
  return headwords;
}

/// The written word inflected after the first of the candidate headwords that `translate` renders.
template <typename Translate>
std::optional<std::string> FirstInflected(const std::string& plain,
                                          const std::vector<std::string>& candidates,
                                          const Translate& translate, Language to) {
  for (const std::string& headword : candidates) {
    const std::optional<std::string> translation = translate(headword);
    if (!translation) continue;
    if (auto word = Inflected(plain, headword, *translation, to)) return word;
  }
  return std::nullopt;
}

/// A form of the glossary's translation of the word itself or of one of its headwords. The word
/// is its own headword in the spelling of a dictionary too: "ўдзельнічаць" after a vowel is the
/// glossary's "удзельнічаць", no other form of it.
std::optional<std::string> FromTheGlossary(const std::string& plain,
                                           const std::vector<std::string>& headwords,
                                           Language from) {
  static const GlossaryByForms glossaries[] = {GlossaryByForms(Language::kRussian),
                                               GlossaryByForms(Language::kBelarusian)};
  const GlossaryByForms& glossary = glossaries[static_cast<int>(from)];
  std::vector<std::string> glossary_headwords = {plain};
  AddOnce(glossary_headwords, HeadwordSpelling(plain, from));
  for (const std::string& form : headwords) AddOnce(glossary_headwords, form);
  return FirstInflected(
      plain, glossary_headwords,
      [&](const std::string& headword) { return glossary.Find(headword); }, Other(from));
}

/// A participle that no dictionary translates is the participle of its verb's translation, taken
/// from `verbs`.
std::optional<std::string> ParticipleOfTheVerb(const std::string& plain,
                                               const std::vector<std::string>& headwords,
                                               Language from, Sources verbs) {
  return FirstInflected(
      plain, headwords,
      [&](const std::string& form) { return PassiveParticiple(form, from, verbs); }, Other(from));
}

/// A form of the bilingual dictionary's translation of a headword, else of the cognate that
/// sounds like it. A word that is its own dictionary form keeps no ending of its own, so the
/// dictionaries' word must be of its class: "шестидесяти" is a numeral, not the ordinal
/// "шасцідзясяты".
std::optional<std::string> FromTheDictionaries(const std::string& plain,
                                               const std::vector<std::string>& headwords,
                                               Language from) {
  const Language to = Other(from);
  const auto of_plain_class = [&](const std::string& form, std::optional<std::string> translation) {
    if (form == plain && translation && !OfOneClass(plain, from, *translation, to)) {
      return std::optional<std::string>();
    }
    return translation;
  };
  const auto translated = [&](const std::string& form) {
    return Lexicon::Of(from).Translate(form);
  };
  const auto cognate = [&](const std::string& form) { return Lexicon::Of(to).FindCognate(form); };
  using Source = std::function<std::optional<std::string>(const std::string& form)>;
  // A word that neither holds may be made of a relative that they hold.
  const Source sources[] = {
      [&](const std::string& form) { return OrByThePlainVerb(plain, form, from, translated); },
      [&](const std::string& form) { return OrByThePlainVerb(plain, form, from, cognate); },
      [&](const std::string& form) { return FamilyTranslation(form, from, translated); },
  };
  for (const Source& source : sources) {
    const auto of_class = [&](const std::string& form) {
      return of_plain_class(form, source(form));
    };
    if (auto word = FirstInflected(plain, headwords, of_class, to)) return word;
  }
  return std::nullopt;
}

/// The glossary leads for every headword, then the bilingual dictionary, then the cognates.
std::optional<std::string> LookUp(const std::string& plain, Language from, Sources sources) {
  if (auto form = Glossary::Shipped().FormOf(plain, from)) return form;
  const std::vector<std::string> headwords = HeadwordsOf(plain, from);
  if (auto word = FromTheGlossary(plain, headwords, from)) return word;
  if (auto word = ParticipleOfTheVerb(plain, headwords, from, Sources::kGlossary)) return word;
  if (sources == Sources::kGlossary) return std::nullopt;
  if (auto word = FromTheDictionaries(plain, headwords, from)) return word;
  if (auto word = ParticipleOfTheVerb(plain, headwords, from, Sources::kAny)) return word;
  if (auto word = from == Language::kRussian ? AttributiveParticiple(plain)
                                             : RussianActiveParticiple(plain)) {
    return word;
  }
  if (from == Language::kBelarusian) {
    if (auto word = RussianPresentPassiveParticiple(plain)) return word;
    if (auto word = RussianGerundOfBelarusian(plain)) return word;
  } else if (auto word = GerundOfRussian(plain)) {
    return word;
  }
  // A compound that no dictionary holds is its first part and a word that one holds.
  return CompoundTranslation(plain, from,
                             [&](const std::string& rest) { return LookUp(rest, from, sources); });
}

}  // namespace

/// The word with capitals where `model` has them.
std::string CasedLike(std::string_view model, std::string word) {
  if (model.size() > 1 && model == ToUpper(model)) return ToUpper(word);
  if (!model.empty() && model.front() == ToUpper(model.front()) && !word.empty()) {
    word.front() = ToUpper(word.front());
  }
  return word;
}

std::optional<std::string> Respelling(std::string_view word, Language from, Sources sources) {
  using Cache = std::unordered_map<std::string, std::optional<std::string>>;
  constexpr size_t kMaxCachedWords = 20'000;
  static std::mutex mutex;
  static Cache caches[2][2];

  const std::string plain = PlainSpelling(word);
  Cache& cache = caches[static_cast<int>(from)][static_cast<int>(sources)];
  {
    const std::lock_guard lock(mutex);
    if (const auto found = cache.find(plain); found != cache.end()) {
      return found->second ? std::optional(CasedLike(word, *found->second)) : std::nullopt;
    }
  }
  const std::optional<std::string> found = LookUp(plain, from, sources);
  {
    const std::lock_guard lock(mutex);
    if (cache.size() >= kMaxCachedWords) cache.clear();
    cache.emplace(plain, found);
  }
  return found ? std::optional(CasedLike(word, *found)) : std::nullopt;
}

}  // namespace vrk::language
