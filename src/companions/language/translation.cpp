// Translation of running text by the programs of Apertium.
#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <span>
#include <thread>
#include <unordered_map>
#include <utility>

#include "companions/language/agreement.h"
#include "companions/language/clauses.h"
#include "companions/language/corrections.h"
#include "companions/language/euphony.h"
#include "companions/language/glossary.h"
#include "companions/language/held_words.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/lone_demonstratives.h"
#include "companions/language/participle_order.h"
#include "companions/language/participles.h"
#include "companions/language/phrases.h"
#include "companions/language/pipeline.h"
#include "companions/language/possessive_verbs.h"
#include "companions/language/reflexive_present.h"
#include "companions/language/respelling.h"
#include "companions/language/russian_agreement.h"
#include "companions/language/short_forms.h"
#include "companions/language/short_u.h"
#include "companions/language/spelling.h"
#include "companions/language/stress_variants.h"
#include "companions/language/third_person.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/program.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The stages of the pair's own pipeline and our two corrections. Its tagger, which crashes on
/// Russian, is left out: the constraint grammar picks the reading alone. With "-z" a zero byte ends
/// a segment in every stage.
std::vector<Stage> Stages(Language from) {
  const auto file = [&](std::string_view suffix) { return ApertiumFile(from, suffix); };
  const auto rules = [&](std::string_view suffix) {
    return ApertiumFile(from, suffix, "apertium-bel-rus.");
  };
  std::vector<Stage> stages;
  const auto add = [&](Command command) { stages.emplace_back(std::move(command)); };
  const bool russian = from == Language::kRussian;

  // From the words of the text to one reading each, with its dictionary translations.
  add({"lt-proc", "-z", "-w", file("automorf.bin")});
  stages.emplace_back(Ranking(from));
  add({"cg-proc", "-z", "-w", "-1", "-n", file("rlx.bin")});
  add({"apertium-pretransfer", "-z"});
  add({"lt-proc", "-z", "-b", file("autobil.bin")});
  stages.emplace_back(Correction(from));

  // From there to inflected words that agree with each other.
  add({"lrx-proc", "-z", "-m", file("autolex.bin")});
  add({"apertium-transfer", "-z", "-b", rules("t1x"), file("t1x.bin")});
  add({"apertium-interchunk", "-z", rules("t2x"), file("t2x.bin")});
  add({"apertium-postchunk", "-z", rules("t3x"), file("t3x.bin")});
  if (russian) add({"apertium-transfer", "-z", "-n", rules("t4x"), file("t4x.bin")});
  add({"lt-proc", "-z", "-n", file("autogen.bin")});
  add({"lt-proc", "-z", "-p", file("autopgen.bin")});
  if (russian) add({"lt-proc", "-z", "-c", "-p", file("pgen-short-u-1.bin")});
  if (russian) add({"lt-proc", "-z", "-c", "-p", file("pgen-short-u-2.bin")});
  return stages;
}

/// Whether the translator's stages take a word into account, and if not, what stands for it. A
/// text repeats most of its words, and each is looked up once.
class KnownWords {
 public:
  explicit KnownWords(Language language) : language_(language), lexicon_(Lexicon::Of(language)) {}

  /// Whether the analyser lacks a word in every spelling.
  bool Lacks(const std::string& word) {
    return lexicon_.Readings(WithBelarusianLetters(word)).empty();
  }

  /// Whether every reading of a word that the stages see is an active participle.
  bool IsActiveParticiple(const std::string& word) {
    const std::vector<Reading> readings = lexicon_.Readings(word);
    return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
      const std::string_view tags = reading.output;
      return Contains(tags, "<actv>") && (Contains(tags, "<pprs>") || Contains(tags, "<pp>"));
    });
  }

  /// The other language's word for one that the stages are not to see; the word itself when there
  /// is none. Nothing for a word that they see.
  const std::optional<std::string>& HeldBack(const std::string& word) {
    const auto [entry, is_new] = held_back_.try_emplace(word);
    if (is_new) entry->second = Decide(word);
    return entry->second;
  }

 private:
  std::optional<std::string> Decide(const std::string& word) {
    const std::vector<Reading> readings = lexicon_.Readings(WithBelarusianLetters(word));
    // A word whose every reading legislation never means is one that the analyser lacks: "любой"
    // is read only as the beloved "люба", where the law means "любы", any.
    if (readings.empty() || std::ranges::all_of(readings, IsNeverMeant)) {
      std::optional<std::string> respelt = Respelling(word, language_, Sources::kAny);
      // A participle that the dictionaries hold only as its verb: "зарэгістравана".
      if (!respelt && language_ == Language::kBelarusian)
        respelt = RussianPastPassiveParticiple(word);
      return respelt.value_or(word);
    }
    // Belarusian has few present passive participles, and the stages make them of the wrong stem:
    // "передаваемых" came out as "перадаваных", which no Belarusian writes. Such a participle
    // takes a rule's form, or becomes a clause after its noun, or stays as it is.
    if (language_ == Language::kRussian && std::ranges::all_of(readings, IsPresentPassive)) {
      return Respelling(word, language_, Sources::kAny).value_or(word);
    }
    if (std::optional<std::string> own = OwnPastPassive(word, readings)) return own;
    // A form that the glossary gives is never the stages' to choose.
    if (Glossary::Shipped().FormOf(word, language_)) {
      return Respelling(word, language_, Sources::kGlossary);
    }
    // The glossary's verbs and adverbs hold over the dictionaries' choice. A word that agrees
    // with another is left to the stages, which know the gender of both, unless they could not
    // make the glossary's word: "папярэдняга" is "предварительного", not "предыдущего".
    std::optional<std::string> term = Respelling(word, language_, Sources::kGlossary);
    if (!term || std::ranges::all_of(readings, StandsAlone)) return term;
    if (Lexicon::Of(Other(language_)).Readings(*term).empty()) return term;
    return std::nullopt;
  }

  /// The stages write a Russian past passive participle through their own dictionary, which
  /// lacks the participles of many verbs: "изменена" came out as "змянітая", and
  /// "экспортированных" as "экспартваных". Such a participle, and a plural short form, takes
  /// the participle of the same verb that the Belarusian speller holds: "зменена",
  /// "экспартаваных", "перагледжаны". Nothing where the speller holds none, or where ours is of
  /// another verb than theirs.
  std::optional<std::string> OwnPastPassive(const std::string& word,
                                            const std::vector<Reading>& readings) {
    if (language_ != Language::kRussian || !std::ranges::all_of(readings, IsPastPassive)) {
      return std::nullopt;
    }
    std::optional<std::string> own = Respelling(word, language_, Sources::kAny);
    if (!own) return std::nullopt;
    const std::optional<std::string> verb = lexicon_.Translate(ToLower(readings.front().headword));
    if (!verb || std::ranges::count(VerbsOfBelarusianParticiple(*own), PlainSpelling(*verb)) == 0) {
      return std::nullopt;
    }
    // A plural takes no gender, and is ours: "пересмотрены" came out as "пераглядзітыя" of a
    // verb whose participle their dictionary holds. Their dictionary holds no short forms: a
    // short one of ours is theirs where its long feminine is, and they agree it with its noun.
    const bool plural_short = std::ranges::all_of(readings, [](const Reading& reading) {
      return Contains(reading.output, "<short>") && Contains(reading.output, "<pl>");
    });
    if (plural_short) return own;
    std::string long_form = PlainSpelling(ToLower(*own));
    if (long_form.ends_with("на"_cp) || long_form.ends_with("та"_cp)) long_form += "я"_cp;
    // Where their dictionary holds ours as another word, "адданыя", devoted, for "аддадзеныя",
    // theirs stands too.
    const bool theirs = !Lexicon::Of(Language::kBelarusian).Readings(long_form).empty();
    return theirs ? std::nullopt : own;
  }

  static bool IsNeverMeant(const Reading& reading) {
    const std::string_view tags = reading.output;
    const size_t open = tags.find('<');
    if (open == tags.npos) return false;
    const std::string_view part = Before(tags.substr(open + 1), ">");
    return Glossary::Shipped().IsNeverMeant(reading.headword, part);
  }

  static bool IsPresentPassive(const Reading& reading) {
    return Contains(reading.output, "<pprs><pasv>");
  }

  static bool IsPastPassive(const Reading& reading) {
    return Contains(reading.output, "<pp><pasv>");
  }

  /// A verb, an adverb or a comparative, which agrees with no other word.
  static bool StandsAlone(const Reading& reading) {
    const std::string_view tags = reading.output;
    constexpr std::string_view kAgreeing[] = {"<m>", "<f>", "<nt>", "<mfn>", "<pp", "<pprs"};
    constexpr std::string_view kAlone[] = {"<vblex>", "<adv>", "<cmp>"};
    return std::ranges::any_of(kAlone, [&](std::string_view tag) { return Contains(tags, tag); }) &&
           std::ranges::none_of(kAgreeing,
                                [&](std::string_view tag) { return Contains(tags, tag); });
  }

  Language language_;
  Lexicon& lexicon_;
  std::unordered_map<std::string, std::optional<std::string>> held_back_;
};

/// Whether a Russian word is a form of verbs without "-ся" alone, whose object, where one follows,
/// is an accusative: "рассматривает", "возместить", but neither "применяется" nor "указанным". A
/// verb that takes no object has its subject after it: "выступает государство" is "выступае
/// дзяржава".
bool TakesAnObject(const std::string& word) {
  constexpr std::string_view kInfinitives[] = {"ть"_cp, "ти"_cp, "чь"_cp};
  const std::vector<std::string> forms = DictionaryForms(word, Language::kRussian);
  return !forms.empty() && std::ranges::all_of(forms, [&](const std::string& form) {
    return !IsOn(WordList::kIntransitiveVerbs, form) &&
           std::ranges::any_of(kInfinitives,
                               [&](std::string_view end) { return form.ends_with(end); });
  });
}

/// Whether a Russian word is a verb in the plural, of the present, the future or the past, or a
/// short participle in the plural, and so the predicate of a plural subject that may follow it:
/// "устанавливаются", "запрещены". A verb whose object is a genitive has none after it.
bool IsPluralPredicate(const std::string& word) {
  constexpr std::string_view kVerbEndings[] = {"ются"_cp, "утся"_cp, "ятся"_cp, "атся"_cp, "ют"_cp,
                                               "ут"_cp,   "ят"_cp,   "ат"_cp,   "лись"_cp, "ли"_cp};
  constexpr std::string_view kInfinitives[] = {"ть"_cp,   "ти"_cp,   "чь"_cp,
                                               "ться"_cp, "тись"_cp, "чься"_cp};
  constexpr std::string_view kShortEndings[] = {"ны"_cp, "ты"_cp};
  constexpr std::string_view kParticiples[] = {"нный"_cp, "тый"_cp};
  const std::string lower = ToLower(word);
  const auto ends_in = [](std::string_view text, std::span<const std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view end) { return text.ends_with(end); });
  };
  const std::vector<std::string> forms = DictionaryForms(word, Language::kRussian);
  const auto verb = [&](const std::string& form) {
    return ends_in(form, kInfinitives) && !IsOn(WordList::kGenitiveVerbs, form);
  };
  const auto participle = [&](const std::string& form) { return ends_in(form, kParticiples); };
  if (forms.empty()) return false;
  if (ends_in(lower, kVerbEndings)) return std::ranges::all_of(forms, verb);
  return ends_in(lower, kShortEndings) && std::ranges::any_of(forms, participle) &&
         std::ranges::all_of(
             forms, [&](const std::string& form) { return participle(form) || verb(form); });
}

/// Whether the verb of an active participle without "-ся" takes an object, which follows the clause
/// that renders it: "обеспечивающие безопасность движения" is "якія забяспечваюць бяспеку руху".
bool TakesAnObjectAsParticiple(const std::string& participle) {
  const std::string lower = ToLower(participle);
  return !lower.ends_with("ся"_cp) && !lower.ends_with("сь"_cp);
}

/// Whether a Belarusian word is a verb whose object is a dative, as written or by a dictionary
/// form.
bool GovernsTheDative(const std::string& word) {
  const auto on_list = [](const std::string& form) { return IsOn(WordList::kDativeVerbs, form); };
  return on_list(ToLower(word)) ||
         std::ranges::any_of(DictionaryForms(word, Language::kBelarusian), on_list);
}

/// The endings of a Russian adjective in the dative and their genitives.
constexpr std::pair<std::string_view, std::string_view> kAdjectiveDativeToGenitive[] = {
    {"ому"_cp, "ого"_cp}, {"ему"_cp, "его"_cp}, {"ым"_cp, "ых"_cp},
    {"им"_cp, "их"_cp},   {"ой"_cp, "ой"_cp},   {"ей"_cp, "ей"_cp}};

/// The endings of a Russian adjective in the dative and in the prepositional, whose respelling is
/// the Belarusian locative.
constexpr std::pair<std::string_view, std::string_view> kAdjectiveDativeToPrepositional[] = {
    {"ому"_cp, "ом"_cp}, {"ему"_cp, "ем"_cp}, {"ым"_cp, "ых"_cp},
    {"им"_cp, "их"_cp},  {"ой"_cp, "ой"_cp},  {"ей"_cp, "ей"_cp}};

/// The Russian prepositions of the dative besides "к", each with the endings of the case that their
/// Belarusian counterparts govern: "по" is "па" with the locative.
constexpr std::pair<std::string_view,
                    std::span<const std::pair<std::string_view, std::string_view>>>
    kDativePrepositions[] = {{"по"_cp, kAdjectiveDativeToPrepositional}};

/// The endings of the case that the Belarusian counterpart of a Russian preposition of the dative
/// governs, by the preposition in lower case; empty for another word.
std::span<const std::pair<std::string_view, std::string_view>> CounterpartEndings(
    const std::string& preposition) {
  if (IsOn(WordList::kDativePrepositionsK, preposition)) return kAdjectiveDativeToGenitive;
  const auto row = std::ranges::find(kDativePrepositions, std::string_view(preposition),
                                     [](const auto& entry) { return entry.first; });
  return row == std::end(kDativePrepositions)
             ? std::span<const std::pair<std::string_view, std::string_view>>()
             : row->second;
}

/// A Russian word that ends as an adjective in the dative after "к" or "по" and before another
/// word, in the case that the Belarusian preposition governs, where the stages do not see it:
/// "да" governs the genitive, "к юридическо-правовым вопросам" is "да юрыдычна-прававых
/// пытанняў", and "па" the locative, "по чрезвычайным ситуациям" "па надзвычайных сітуацыях".
/// Nothing for another word.
std::optional<std::string> InCounterpartCaseAfterPreposition(
    std::span<const std::string_view> words, size_t at) {
  constexpr size_t kMinStem = 3;
  const auto blank_between = [&](size_t first) {
    const std::string_view end = words[first].substr(words[first].size());
    return std::string_view(end.data(), words[first + 1].data() - end.data()) == " ";
  };
  if (at == 0 || at + 1 >= words.size() || !blank_between(at - 1) || !blank_between(at)) {
    return std::nullopt;
  }
  const std::string_view word = words[at];
  for (const auto& [dative, governed] : CounterpartEndings(ToLower(words[at - 1]))) {
    if (word.ends_with(dative) && word.size() >= dative.size() + kMinStem) {
      return Concat(word.substr(0, word.size() - dative.size()), governed);
    }
  }
  return std::nullopt;
}

/// The Russian dative endings of a noun and the genitive ones that may stand for them, the likelier
/// first: "правоотношениям" is "правоотношений", "арендодателю" "арендодателя".
constexpr std::pair<std::string_view, std::string_view> kNounDativeToGenitive[] = {
    {"иям"_cp, "ий"_cp}, {"ям"_cp, "ей"_cp}, {"ям"_cp, "ь"_cp},  {"ам"_cp, "ов"_cp},
    {"ам"_cp, "ей"_cp},  {"ам"_cp, ""},      {"ию"_cp, "ия"_cp}, {"ю"_cp, "я"_cp},
    {"у"_cp, "а"_cp},    {"ии"_cp, "ии"_cp}, {"е"_cp, "ы"_cp},   {"е"_cp, "и"_cp}};

/// Whether the blank alone stands between two words.
bool BlankBetween(std::string_view first, std::string_view second) {
  return std::string_view(first.data() + first.size(), second.data()) == " ";
}

/// The genitive of a Russian noun in the dative that the stages do not see, after "к" at
/// `preposition`, next to it or over the words between, each one blank apart: Belarusian "да"
/// governs the genitive, and "к правоотношениям" is "да праваадносін". The genitive is the first
/// form that the speller knows as one of the same word's. Nothing for another word.
std::optional<std::string> NounGenitiveAfterK(std::span<const std::string_view> words, size_t at,
                                              size_t preposition) {
  constexpr size_t kMinStem = 3;
  if (preposition >= at || at >= words.size()) return std::nullopt;
  for (size_t next = preposition + 1; next <= at; ++next) {
    if (!BlankBetween(words[next - 1], words[next])) return std::nullopt;
  }
  const std::string before = ToLower(words[preposition]);
  if (!IsOn(WordList::kDativePrepositionsK, before)) return std::nullopt;
  const std::string word = ToLower(words[at]);
  const std::vector<std::string> own = DictionaryForms(word, Language::kRussian);
  for (const auto& [dative, genitive] : kNounDativeToGenitive) {
    if (!word.ends_with(dative) || word.size() < dative.size() + kMinStem) continue;
    const std::string candidate = Concat(word.substr(0, word.size() - dative.size()), genitive);
    const std::vector<std::string> forms = DictionaryForms(candidate, Language::kRussian);
    if (std::ranges::any_of(
            forms, [&](const std::string& form) { return std::ranges::count(own, form) > 0; })) {
      return Concat(std::string_view(words[at]).substr(0, word.size() - dative.size()), genitive);
    }
  }
  return std::nullopt;
}

/// Whether a Russian word ends as an adjective in the dative: "государственным".
bool EndsAsDativeAdjective(std::string_view word) {
  constexpr size_t kMinStem = 3;
  return std::ranges::any_of(kAdjectiveDativeToGenitive, [&](const auto& endings) {
    return word.ends_with(endings.first) && word.size() >= endings.first.size() + kMinStem;
  });
}

/// The Russian locative of a Belarusian adjective or participle in "-ым" or "-ім" that the stages
/// do not see, after a preposition that governs no instrumental and no dative: the ending is the
/// masculine or neuter locative singular there, which Russian spells otherwise, and "ва
/// ўпаўнаважаным банку" is "в уполномоченном банке". `rendering` is the Russian word that the rules
/// gave. Nothing for another word.
std::optional<std::string> LocativeAfterPreposition(std::span<const std::string_view> words,
                                                    size_t at, const std::string& rendering) {
  constexpr std::string_view kPrepositions[] = {"у"_cp,  "ў"_cp,  "ва"_cp,
                                                "на"_cp, "аб"_cp, "пры"_cp};
  constexpr std::pair<std::string_view, std::string_view> kEndings[] = {{"ым"_cp, "ом"_cp},
                                                                        {"им"_cp, "ем"_cp}};
  if (at == 0 || !BlankBetween(words[at - 1], words[at]) ||
      std::ranges::count(kPrepositions, PlainSpelling(words[at - 1])) == 0) {
    return std::nullopt;
  }
  const std::string word = PlainSpelling(words[at]);
  if (!word.ends_with("ым"_cp) && !word.ends_with("ім"_cp)) return std::nullopt;
  for (const auto& [instrumental, locative] : kEndings) {
    if (!rendering.ends_with(instrumental)) continue;
    const std::string candidate = Concat(
        std::string_view(rendering).substr(0, rendering.size() - instrumental.size()), locative);
    if (Lexicon::Of(Language::kRussian).Spells(ToLower(candidate))) return candidate;
  }
  return std::nullopt;
}

/// The Russian genitive of a numeral that the stages do not see after the "за" of a Belarusian
/// comparative, which measures against the accusative where Russian takes the genitive: "менш за
/// дваццаць" is "менее двадцати". `rendering` is the Russian word that the rules gave. Nothing for
/// another word.
std::optional<std::string> GenitiveAfterComparative(std::span<const std::string_view> words,
                                                    size_t at, const std::string& rendering) {
  if (at < 2 || !BlankBetween(words[at - 1], words[at]) ||
      !BlankBetween(words[at - 2], words[at - 1]) || PlainSpelling(words[at - 1]) != "за"_cp ||
      !IsBelarusianComparative(words[at - 2])) {
    return std::nullopt;
  }
  const std::optional<std::string_view> genitive = RussianGenitiveOfNumeral(ToLower(rendering));
  if (!genitive) return std::nullopt;
  std::string written(*genitive);
  if (rendering.front() == ToUpper(rendering.front())) written.front() = ToUpper(written.front());
  return written;
}

/// The Russian noun that a participle after the comma that follows `words[last]` speaks of: the
/// one that agrees with it in its phrase, or that word.
size_t NounOfParticipleAt(std::span<const std::string_view> words, size_t last,
                          std::string_view participle) {
  return NounOfParticiple(words, last, participle).value_or(last);
}

/// Whether the text between two words ends in a comma and a blank.
bool AfterComma(std::string_view before, std::string_view word) {
  return std::string_view(before.data(), word.data()).ends_with(", ");
}

/// The Russian gender of a short passive participle in the singular, as its readings name it;
/// none for another word.
std::optional<std::string_view> ShortSingularGender(std::string_view word) {
  constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(ToLower(word));
  for (const std::string_view gender : kGenders) {
    const bool all = !readings.empty() && std::ranges::all_of(readings, [&](const Reading& r) {
      return Contains(r.output, "<pp><pasv><short>") && Contains(r.output, Concat(gender, "<sg>"));
    });
    if (all) return gender;
  }
  return std::nullopt;
}

/// Whether a word held back renders as nothing but a participle: the word itself, or the Belarusian
/// participle of its verb. After its noun and comma such a participle reads as a clause instead.
bool RendersAsParticiple(const std::string& word, const std::string& rendering) {
  if (rendering == word) return true;
  const std::optional<std::string> attributive = AttributiveParticiple(word);
  return attributive && PlainSpelling(ToLower(rendering)) == PlainSpelling(*attributive);
}

/// A clause whose participle follows its noun and comma over a "не" or an adverb: "лицо, не
/// заявившее" is "асоба, якая не заявіла". The pronoun goes before those words, which the stages
/// translate, and the verb in place of the participle.
struct SplitClause {
  std::string pronoun;
  size_t participle;  ///< the place of the participle's word
  std::string verb;
};

std::optional<SplitClause> ClauseOverModifiers(std::span<const std::string_view> words,
                                               size_t first, KnownWords& known) {
  constexpr size_t kMaxModifiers = 2;
  if (first == 0 || !AfterComma(words[first - 1], words[first])) return std::nullopt;
  const auto is_modifier = [](std::string_view word) {
    if (PlainSpelling(word) == "не"_cp) return true;
    // An adjective's adverb, "незаконно", which the analyser knows as its comparative and its
    // short neuter form, counts too.
    const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(word);
    const auto adverb = [](const Reading& reading) {
      const std::string_view tags = reading.output;
      return Contains(tags, "<adv>") || (Contains(tags, "<adj>") && Contains(tags, "<cmp>"));
    };
    return std::ranges::any_of(readings, adverb) &&
           std::ranges::all_of(readings, [&](const Reading& reading) {
             return adverb(reading) || Contains(reading.output, "<short><nt>");
           });
  };
  size_t at = first;
  while (at < words.size() && at - first < kMaxModifiers && is_modifier(words[at]) &&
         at + 1 < words.size() &&
         std::string_view(words[at].data() + words[at].size(), words[at + 1].data()) == " ") {
    ++at;
  }
  if (at == first || at >= words.size()) return std::nullopt;
  const std::string participle(words[at]);
  // A participle that nothing else renders, or one that the stages would make a clause of.
  const auto& rendering = known.HeldBack(participle);
  if (rendering ? !RendersAsParticiple(participle, *rendering)
                : !known.IsActiveParticiple(participle)) {
    return std::nullopt;
  }
  const std::optional<std::string> clause =
      RelativeClause(participle, words[NounOfParticipleAt(words, first - 1, participle)]);
  if (!clause) return std::nullopt;
  const size_t blank = clause->find(' ');
  return SplitClause{clause->substr(0, blank), at, clause->substr(blank + 1)};
}

/// A clause of a participle after its noun, which "и" and another participle may continue:
/// "Лица, получившие ... и не уплатившие" are "Асобы, якія атрымалі ... і не заплацілі".
struct OpenClause {
  size_t noun;   ///< the place of the noun that the clause speaks of
  size_t start;  ///< of the participle, or of the pronoun on the way back
};

/// Whether `words[at]` follows "и" or "і", and perhaps a "не", inside the clause that begins at
/// `start`: no sign but blanks comes after its beginning.
bool ContinuesClause(std::span<const std::string_view> words, size_t at, size_t start) {
  const auto blank = [&](size_t second) {
    const std::string_view first = words[second - 1];
    return std::string_view(first.data() + first.size(), words[second].data()) == " ";
  };
  size_t conjunction = at;
  if (conjunction > start + 1 && PlainSpelling(words[conjunction - 1]) == "не"_cp) --conjunction;
  if (conjunction <= start + 1) return false;
  const std::string before = PlainSpelling(words[--conjunction]);
  if (before != "и"_cp && before != "і"_cp) return false;
  for (size_t k = start + 1; k <= at; ++k) {
    if (!blank(k)) return false;
  }
  return true;
}

/// One segment as the stages read it. They see only the words that they know and plain punctuation.
/// All else is held back here and stands in the stream as "[]", which they pass on untouched. A
/// word that is held back comes out in the other language where a rule renders it.
class MaskedSegment {
 public:
  MaskedSegment(std::string_view text, KnownWords& known, Language from) {
    const std::vector<std::string_view> words = WordsOf(text);
    Walk walk{.words = words,
              .sentences = TextWords(words),
              .known = known,
              .from = from,
              .done = text.data(),
              .seen_end = text.data()};
    for (walk.at = 0; walk.at < words.size(); ++walk.at) Step(walk);
    walk.gap.append(walk.done, text.data() + text.size());
    AddGap(walk.gap, SourceSince(walk.seen_end, text.data() + text.size()));
    // The stage of the bilingual dictionary reads a character past the end of a word before it
    // hands on a segment, so a segment that ended in a word would wait there for the next one.
    stream_ += "[]";
    held_.push_back({});
    // The filters between the stages read the words held back beside those that they see.
    std::vector<HeldEnds> ends;
    for (const Held& held : held_) ends.push_back(held.ends);
    stream_ += HeldWordsMark(ends);
    held_.push_back({});
  }

  const std::string& stream() const { return stream_; }

  /// Puts back what was held. Nothing when the stages lost any of it.
  std::optional<std::string> Unmask(std::string_view translation) const {
    std::string text;
    size_t restored = 0;
    bool capital = false;
    const auto add = [&](std::string_view part) {
      text += part;
      if (!capital) return;
      const auto letter = std::ranges::find_if(text.end() - part.size(), text.end(), IsLetter);
      if (letter != text.end()) *letter = ToUpper(*letter);
      capital = letter == text.end();
    };
    for (size_t open; (open = translation.find('[')) != translation.npos; ++restored) {
      const size_t close = translation.find(']', open);
      if (close == translation.npos || restored == held_.size()) return std::nullopt;
      add(translation.substr(0, open));
      add(held_[restored].text);
      capital = capital || held_[restored].capital_after;
      translation.remove_prefix(close + 1);
    }
    if (restored != held_.size()) return std::nullopt;
    add(translation);
    return text;
  }

 private:
  /// Where the walk over the words of a segment stands.
  struct Walk {
    std::span<const std::string_view> words;
    TextWords sentences;
    KnownWords& known;
    Language from;
    const char* done;      ///< the end of the text taken so far
    const char* seen_end;  ///< the end of the last word that the stages see
    size_t at = 0;         ///< the place of the word at hand
    std::string gap;       ///< the text held back since the last word that the stages see
    std::optional<SplitClause> split;
    std::optional<ClauseMatch> back;  ///< a clause that reads back as a participle
    std::optional<OpenClause> open;
    size_t verb_end = std::string::npos;  ///< in `gap`, after a verb held back that takes an object
    size_t genitive_end = std::string::npos;     ///< after an adjective held back in the genitive
    size_t unknown_end = std::string::npos;      ///< after a word alone that the analyser lacks
    size_t dative_end = std::string::npos;       ///< after a Belarusian verb that takes a dative
    size_t comparative_end = std::string::npos;  ///< after a Belarusian comparative
    size_t measured_end = std::string::npos;     ///< after a number that a comparative measures
    size_t plural_end = std::string::npos;       ///< after a Russian plural verb, its subject next
    std::optional<std::string> noun_genitive;    ///< of the noun after a "к" held back
    /// How many words of the sentence that begins at `first` have each dictionary form, taken once
    /// a sentence, however long.
    struct SentenceForms {
      size_t first = std::string::npos;
      std::map<std::string, size_t> words;
    };
    mutable SentenceForms sentence_forms;

    std::string_view written() const { return words[at]; }
    bool AfterACommaAt() const { return at > 0 && AfterComma(words[at - 1], words[at]); }
  };

  /// Takes the word at hand, the first way that fits.
  void Step(Walk& walk) {
    walk.gap.append(walk.done, walk.written().data());
    walk.done = walk.written().data() + walk.written().size();
    if (TakeSplitClause(walk) || TakeClauseBack(walk) || TakeNot(walk) ||
        TakeNotBeforeParticiple(walk) || TakeDemonstrativeBeforeShortForm(walk) ||
        TakePhrase(walk) || TakeVerbReadAsPossessive(walk)) {
      return;
    }
    const std::string word = walk.from == Language::kBelarusian
                                 ? InAnalysersSpelling(walk.written())
                                 : std::string(walk.written());
    if (TakeActiveParticiple(walk, word) || TakeContinuedClause(walk, word) ||
        TakeKBeforeNoun(walk, word)) {
      return;
    }
    TakeWord(walk, word);
  }

  /// A Russian clause whose participle follows its noun and comma over a "не" or an adverb: the
  /// pronoun goes before those words, and the verb in place of the participle.
  static bool TakeSplitClause(Walk& walk) {
    if (walk.split && walk.split->participle == walk.at) {
      walk.gap += walk.split->verb;
      walk.split.reset();
      return true;
    }
    if (walk.from == Language::kRussian && !walk.split) {
      walk.split = ClauseOverModifiers(walk.words, walk.at, walk.known);
      if (walk.split) {
        walk.gap += Concat(walk.split->pronoun, " ");
        walk.open = OpenClause{walk.at - 1, walk.at};
      }
    }
    return false;
  }

  /// A Belarusian clause that Russian writes as a participle is held back but for its adverbs.
  static bool TakeClauseBack(Walk& walk) {
    if (walk.back && walk.back->verb == walk.at) {
      walk.gap += walk.back->participle;
      walk.back.reset();
      return true;
    }
    if (walk.back || walk.from != Language::kBelarusian) return false;
    walk.back = ParticipleForClause(walk.words, walk.at);
    if (walk.back) {
      walk.open = OpenClause{walk.at - 1, walk.at};
      // The pronoun goes with its blank.
      walk.done = walk.words[walk.at + 1].data();
      return true;
    }
    if (walk.open && ContinuesClause(walk.words, walk.at, walk.open->start)) {
      if (const auto match = ParticipleOfVerb(walk.words, walk.open->start, walk.at)) {
        walk.gap += match->participle;
        return true;
      }
    }
    return false;
  }

  /// The "не" of a clause stays where it is, which the stages might not keep.
  static bool TakeNot(Walk& walk) {
    if (!(walk.back || walk.split) || PlainSpelling(walk.written()) != "не"_cp) return false;
    walk.gap += walk.written();
    return true;
  }

  /// A "не" before an active participle that no other step makes a clause of, where the stages
  /// would put it before their pronoun, and the pronoun in the participle's case: "и не
  /// подлежащие" is "і якія не падлягаюць", no "і не якіх падлягаюць". The clause is ours, its
  /// pronoun the subject, and its "не" inside it. A clause after "и" that goes on from another
  /// speaks of that one's noun; after a comma, of the noun before it.
  static bool TakeNotBeforeParticiple(Walk& walk) {
    const size_t next = walk.at + 1;
    if (walk.from != Language::kRussian || PlainSpelling(walk.written()) != "не"_cp ||
        next >= walk.words.size() || !BlankBetween(walk.written(), walk.words[next])) {
      return false;
    }
    const std::string participle(walk.words[next]);
    if (!Lexicon::Of(Language::kRussian).HasReadingWith(participle, "<actv>") ||
        IsSubjectOfWhatFollows(walk.words, next)) {
      return false;
    }
    const bool continued = walk.open && ContinuesClause(walk.words, next, walk.open->start);
    const size_t noun = continued ? walk.open->noun
                        : walk.AfterACommaAt()
                            ? NounOfParticipleAt(walk.words, walk.at - 1, participle)
                            : next;
    // The glossary may give the clause whole: "подлежащие" is "якія падлягаюць".
    const auto& rendering = walk.known.HeldBack(participle);
    const std::optional<std::string> clause =
        rendering ? OpensAClause(Shown(participle, ToLower(*rendering)))
                  : RelativeClause(participle, walk.words[noun]);
    if (!clause) return false;
    const size_t blank = clause->find(' ');
    walk.gap += Concat(clause->substr(0, blank), " ", walk.written(), clause->substr(blank));
    walk.open = OpenClause{noun, walk.at};
    walk.at = next;
    walk.done = walk.written().data() + walk.written().size();
    if (TakesAnObjectAsParticiple(participle)) walk.verb_end = walk.gap.size();
    return true;
  }

  /// A Belarusian phrase that begins with a relative pronoun and goes on after it, as it is.
  static std::optional<std::string> OpensAClause(const std::string& phrase) {
    const size_t blank = phrase.find(' ');
    if (blank == phrase.npos || !IsOn(WordList::kRelativePronouns, phrase.substr(0, blank))) {
      return std::nullopt;
    }
    return phrase;
  }

  /// A Russian demonstrative that stands alone before a short participle held back, the subject
  /// of its own, where the stages would take it for the determiner of a noun: "если это
  /// предусмотрено" is "калі гэта прадугледжана", no "гэты".
  static bool TakeDemonstrativeBeforeShortForm(Walk& walk) {
    constexpr std::pair<std::string_view, std::string_view> kAlone[] = {{"это"_cp, "гэта"_cp}};
    const size_t next = walk.at + 1;
    if (walk.from != Language::kRussian || next >= walk.words.size() ||
        !BlankBetween(walk.written(), walk.words[next])) {
      return false;
    }
    const std::string lower = ToLower(walk.written());
    const auto row = std::ranges::find(kAlone, std::string_view(lower),
                                       [](const auto& entry) { return entry.first; });
    if (row == std::end(kAlone) || ShortSingularGender(walk.words[next]) != "<nt>" ||
        !walk.known.HeldBack(std::string(walk.words[next]))) {
      return false;
    }
    walk.gap += CasedLike(walk.written(), std::string(row->second));
    return true;
  }

  /// A phrase that the stages would read word by word is held back whole.
  static bool TakePhrase(Walk& walk) {
    const auto phrase = PhraseAt(walk.words, walk.at, walk.from);
    if (!phrase) return false;
    walk.at += phrase->words - 1;
    walk.done = walk.written().data() + walk.written().size();
    walk.gap += phrase->reading;
    return true;
  }

  /// A Belarusian verb that the stages would read as a possessive, "мае", is held back as the
  /// Russian verb where its subject or its object shows it.
  static bool TakeVerbReadAsPossessive(Walk& walk) {
    if (walk.from != Language::kBelarusian) return false;
    const std::optional<std::string> verb = VerbReadAsPossessive(walk.words, walk.at);
    if (!verb) return false;
    walk.gap += *verb;
    return true;
  }

  /// The stages make a clause of an active participle too, but of a pronoun in the noun's case
  /// and a verb without its "-ся": "асобай, якім знаходзіць". The subject is the nominative.
  static bool TakeActiveParticiple(Walk& walk, const std::string& word) {
    if (walk.from != Language::kRussian || !walk.AfterACommaAt() ||
        !walk.known.IsActiveParticiple(word) || IsSubjectOfWhatFollows(walk.words, walk.at)) {
      return false;
    }
    const size_t noun = NounOfParticipleAt(walk.words, walk.at - 1, word);
    const auto clause = RelativeClause(word, walk.words[noun]);
    if (!clause) return false;
    walk.gap += *clause;
    walk.open = OpenClause{noun, walk.at};
    if (TakesAnObjectAsParticiple(word)) walk.verb_end = walk.gap.size();
    return true;
  }

  /// Another participle that "и" joins to a clause's continues it.
  static bool TakeContinuedClause(Walk& walk, const std::string& word) {
    if (walk.from != Language::kRussian || !walk.open ||
        !ContinuesClause(walk.words, walk.at, walk.open->start)) {
      return false;
    }
    const auto& rendering = walk.known.HeldBack(word);
    const auto clause =
        (rendering ? RendersAsParticiple(word, *rendering) : walk.known.IsActiveParticiple(word))
            ? RelativeClause(word, walk.words[walk.open->noun])
            : std::nullopt;
    if (!clause) return false;
    walk.gap += clause->substr(clause->find(' ') + 1);
    return true;
  }

  /// "к" before a noun that the stages do not see is "да", and the noun is the genitive's. A noun
  /// that nothing renders stays Russian, and keeps its "к": "к лицензиату".
  static bool TakeKBeforeNoun(Walk& walk, const std::string& word) {
    const size_t next = walk.at + 1;
    if (walk.from != Language::kRussian || next >= walk.words.size() || walk.known.HeldBack(word) ||
        !walk.known.HeldBack(std::string(walk.words[next]))) {
      return false;
    }
    walk.noun_genitive = NounGenitiveAfterK(walk.words, next, walk.at);
    const auto rendered = [&](const std::string& genitive) {
      const auto& rendering = walk.known.HeldBack(genitive);
      return rendering && PlainSpelling(*rendering) != PlainSpelling(genitive);
    };
    if (walk.noun_genitive && rendered(*walk.noun_genitive)) {
      const std::string_view written = walk.written();
      walk.gap += written.front() == ToUpper(written.front()) ? "Да"_cp : "да"_cp;
      return true;
    }
    walk.noun_genitive.reset();
    return false;
  }

  /// The genitive of a noun that the stages do not see after "к" and up to two adjectives in the
  /// dative that they see, where the glossary renders it: "к государственным секретам" is "да
  /// дзяржаўных сакрэтаў", and the stages put the adjectives in the genitive.
  static std::optional<std::string> GenitiveOverAdjectives(const Walk& walk) {
    constexpr size_t kMostAdjectives = 2;
    if (walk.from != Language::kRussian) return std::nullopt;
    for (size_t between = 1; between <= kMostAdjectives && between < walk.at; ++between) {
      const std::string adjective(walk.words[walk.at - between]);
      if (walk.known.HeldBack(adjective) || !EndsAsDativeAdjective(ToLower(adjective))) break;
      const size_t preposition = walk.at - between - 1;
      if (walk.known.HeldBack(std::string(walk.words[preposition]))) break;
      const auto genitive = NounGenitiveAfterK(walk.words, walk.at, preposition);
      if (!genitive) continue;
      const auto& rendering = walk.known.HeldBack(*genitive);
      if (rendering && PlainSpelling(*rendering) != PlainSpelling(*genitive)) return genitive;
      break;
    }
    return std::nullopt;
  }

  /// A word held back in its rendering, or else one that the stages see.
  void TakeWord(Walk& walk, const std::string& word) {
    std::optional<std::string> genitive =
        walk.from == Language::kRussian && walk.known.HeldBack(word)
            ? InCounterpartCaseAfterPreposition(walk.words, walk.at)
            : std::nullopt;
    if (genitive && !walk.known.HeldBack(*genitive)) genitive.reset();
    const bool of_noun = walk.noun_genitive.has_value();
    if (of_noun) genitive = std::exchange(walk.noun_genitive, std::nullopt);
    const bool ends_a_phrase = !genitive && walk.known.HeldBack(word) &&
                               (genitive = GenitiveOverAdjectives(walk)).has_value();
    if (const auto& rendering = walk.known.HeldBack(genitive ? *genitive : word)) {
      const bool alone = walk.gap == " " && walk.known.Lacks(word);
      std::string chosen = InCompanyBefore(walk, word).value_or(*rendering);
      const auto measured = walk.from == Language::kBelarusian && alone
                                ? GenitiveAfterComparative(walk.words, walk.at, chosen)
                                : std::nullopt;
      if (walk.from == Language::kBelarusian) {
        chosen = measured.value_or(
            LocativeAfterPreposition(walk.words, walk.at, chosen).value_or(chosen));
      }
      HoldBack(walk, word, chosen, genitive && !of_noun && !ends_a_phrase);
      if (alone) walk.unknown_end = walk.gap.size();
      if (measured) walk.measured_end = walk.gap.size();
      // The stages see where the noun ends the phrase of the adjectives before it.
      if (ends_a_phrase) {
        AddGap(walk.gap, SourceSince(walk.seen_end, walk.done), kGenitiveNoun);
        walk.seen_end = walk.done;
        walk.gap.clear();
        walk.verb_end = walk.genitive_end = walk.unknown_end = walk.dative_end =
            walk.comparative_end = walk.measured_end = walk.plural_end = std::string::npos;
      }
    } else {
      StreamWord(walk, word);
    }
  }

  /// The glossary's rendering of a word that the analyser lacks, in the company of a word a few
  /// before it in its clause: "дагавор куплі-продажу скасоўваецца" is "расторгается", where
  /// "рашэнне скасоўваецца" is "отменяется", and "продукция, производимая" "прадукцыя, якая
  /// вырабляецца", where a search is carried out.
  static std::optional<std::string> InCompanyBefore(const Walk& walk, const std::string& word) {
    constexpr size_t kMostWordsBack = 3;
    const Glossary& glossary = Glossary::Shipped();
    const std::string plain = PlainSpelling(word);
    if (!glossary.HasCompany(plain, walk.from)) return std::nullopt;
    for (size_t back = walk.at; back > 0 && walk.at - back < kMostWordsBack; --back) {
      const std::string_view earlier = walk.words[back - 1], later = walk.words[back];
      const std::string_view between(earlier.data() + earlier.size(), later.data());
      // A word that opens a clause looks back over its comma at a written form, whose number
      // tells a moment from a period: "з дня, калі" is "со дня, когда", where "на працягу
      // дзесяці дзён, калі" sets a condition, "если".
      const bool comma = back == walk.at && between == ", ";
      if (between != " " && between != "-" && !comma) break;
      const std::vector<std::string> forms = comma ? std::vector{PlainSpelling(ToLower(earlier))}
                                                   : DictionaryForms(earlier, walk.from);
      if (std::optional<std::string> term = glossary.TranslateAfter(plain, forms, walk.from)) {
        return Shown(word, std::move(*term));
      }
      // Over a comma only the word before it counts: "з дня яго абвяшчэння, калі" sets a
      // condition.
      if (comma) break;
    }
    // Or of the word that follows it, a verb's object: "производит вино" is "вырабляе віно".
    if (walk.at + 1 < walk.words.size()) {
      const std::string_view here = walk.words[walk.at], later = walk.words[walk.at + 1];
      const std::string_view between(here.data() + here.size(), later.data());
      if (between == " ") {
        if (std::optional<std::string> term =
                glossary.TranslateBefore(plain, DictionaryForms(later, walk.from), walk.from)) {
          return Shown(word, std::move(*term));
        }
      }
    }
    // Or of a word anywhere in its sentence: what "утрымліваецца" from wages is withheld.
    const std::map<std::string, size_t>& sentence = FormsOfTheSentence(walk);
    const std::vector<std::string> own = DictionaryForms(walk.written(), walk.from);
    const auto in_sentence = [&](const std::string& form) {
      const auto found = sentence.find(form);
      const size_t mine = std::ranges::count(own, form) > 0 ? 1 : 0;
      return found != sentence.end() && found->second > mine;
    };
    std::optional<std::string> term = glossary.TranslateInSentence(plain, in_sentence, walk.from);
    return term ? std::optional(Shown(word, std::move(*term))) : std::nullopt;
  }

  /// How many words of the sentence of the word at `walk.at` have each dictionary form.
  static const std::map<std::string, size_t>& FormsOfTheSentence(const Walk& walk) {
    const size_t start = walk.sentences.SentenceStart(walk.at);
    Walk::SentenceForms& kept = walk.sentence_forms;
    if (kept.first == start) return kept.words;
    kept = {.first = start, .words = {}};
    for (size_t at = start; at < walk.words.size() && walk.sentences.SentenceStart(at) == start;
         ++at) {
      // Each form of a word once: the dictionaries give no form twice.
      for (std::string& form : DictionaryForms(walk.words[at], walk.from)) {
        ++kept.words[std::move(form)];
      }
    }
    return kept.words;
  }

  /// A glossary's term in place of `word`: capitalised as it is, its words apart.
  static std::string Shown(const std::string& word, std::string term) {
    if (!word.empty() && word.front() == ToUpper(word.front()))
      term.front() = ToUpper(term.front());
    ReplaceAll(term, "_", " ");
    return term;
  }

  /// A participle that follows its noun and comma reads as a clause where nothing else renders
  /// it, and where the glossary renders it as a noun: "Обучающиеся" are "Навучэнцы", but "лица,
  /// обучающиеся" are "асобы, якія навучаюцца".
  static void HoldBack(Walk& walk, const std::string& word, const std::string& rendering,
                       bool adjective_in_genitive) {
    const bool russian = walk.from == Language::kRussian;
    const bool as_noun = Glossary::Shipped().FormOf(word, walk.from).has_value();
    const bool as_clause = russian && walk.AfterACommaAt() &&
                           (RendersAsParticiple(word, rendering) || as_noun) &&
                           !IsSubjectOfWhatFollows(walk.words, walk.at);
    const size_t noun = as_clause ? NounOfParticipleAt(walk.words, walk.at - 1, word) : 0;
    const auto clause = as_clause ? RelativeClause(word, walk.words[noun]) : std::nullopt;
    const std::string in_tense =
        russian ? rendering : InTheTenseOfItsPlace(walk.sentences, walk.at, rendering);
    const auto predicate =
        russian ? std::nullopt : PredicativeForm(walk.sentences, walk.at, in_tense);
    if (clause) walk.open = OpenClause{noun, walk.at};
    walk.gap += clause      ? *clause
                : predicate ? *predicate
                            : AgreeingWithSubject(walk.sentences, walk.at, in_tense);
    // A Belarusian verb takes its object where its Russian rendering does: "прымаць меры". A
    // past one is left to the grammar, which reads "калі той парушыў" with its subject before it.
    const bool past =
        std::ranges::any_of(std::array{"л"_cp, "ла"_cp, "ло"_cp, "ли"_cp},
                            [&](std::string_view end) { return in_tense.ends_with(end); });
    const bool takes_an_object =
        russian ? TakesAnObject(word) : !past && !GovernsTheDative(word) && TakesAnObject(in_tense);
    if (!clause && takes_an_object) walk.verb_end = walk.gap.size();
    if (!clause && russian && IsPluralPredicate(word)) walk.plural_end = walk.gap.size();
    if (clause && TakesAnObjectAsParticiple(word)) walk.verb_end = walk.gap.size();
    if (!clause && !russian && GovernsTheDative(word)) walk.dative_end = walk.gap.size();
    if (adjective_in_genitive && !clause) walk.genitive_end = walk.gap.size();
    if (!russian && IsBelarusianComparative(word)) walk.comparative_end = walk.gap.size();
  }

  /// The stages see where a verb that they do not know stands before a word: its object is an
  /// accusative, "суд рассматривает дело" is "разглядае справу".
  void StreamWord(Walk& walk, const std::string& word) {
    const auto ends_at = [&](size_t end) {
      return end != std::string::npos && end + 1 == walk.gap.size() && walk.gap.back() == ' ';
    };
    const std::string_view mark = ends_at(walk.measured_end)      ? kMeasuredNumber
                                  : ends_at(walk.verb_end)        ? kBeforeObject
                                  : ends_at(walk.plural_end)      ? kPluralVerb
                                  : ends_at(walk.dative_end)      ? kBeforeDative
                                  : ends_at(walk.genitive_end)    ? kGenitiveBeforeNoun
                                  : ends_at(walk.unknown_end)     ? kUnknownWord
                                  : ends_at(walk.comparative_end) ? kAfterComparative
                                                                  : std::string_view("[]");
    // The blank before a number measured against stays in sight, so that the stages leave it
    // where they leave out the "за" before it.
    if (mark == kMeasuredNumber && walk.gap.starts_with(' ')) {
      stream_ += ' ';
      walk.gap.erase(0, 1);
    }
    AddGap(walk.gap, SourceSince(walk.seen_end, walk.written().data()), mark);
    walk.seen_end = walk.done;
    walk.gap.clear();
    walk.verb_end = walk.genitive_end = walk.unknown_end = walk.dative_end = walk.comparative_end =
        walk.measured_end = walk.plural_end = std::string::npos;
    const std::string spelling = WithBelarusianLetters(word);
    if (OnlyForTheSentence(walk.sentences, walk.at, word, walk.from)) {
      // The stages read a word otherwise in capitals: their grammar takes "Кассационной жалобы"
      // for a dative and a plural, "Касацыйным скаргі". They see it in lower case, and a mark
      // before it gives the capital back.
      stream_ += "[]";
      held_.push_back({.text = "", .capital_after = true});
      stream_ += ToLower(spelling);
    } else {
      stream_ += spelling;
    }
  }

  /// Whether a word is an adjective capitalised only as the first of its sentence: no name, and
  /// no word in capitals. The stages read a noun there well, and sometimes better.
  static bool OnlyForTheSentence(const TextWords& sentences, size_t at, const std::string& word,
                                 Language from) {
    if (sentences.SentenceStart(at) != at || word.size() < 2 ||
        word.front() != ToUpper(word.front()) || word.substr(1) != ToLower(word.substr(1))) {
      return false;
    }
    const std::vector<Reading> readings = Lexicon::Of(from).Readings(word);
    return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
      return Contains(reading.output, "<adj>") && !Contains(reading.output, "<np>");
    });
  }

  /// The source text from `begin` to `end`.
  static std::string_view SourceSince(const char* begin, const char* end) {
    return std::string_view(begin, end - begin);
  }

  /// Puts held text in the stream as `mark`, and names the ends of `source`, which it renders.
  void AddGap(std::string_view gap, std::string_view source, std::string_view mark = "[]") {
    constexpr std::string_view kPlainGaps[] = {"", " ", "-", ", ", ". ", "; ", ": ", "."};
    const size_t number = NumberAtStart(gap);
    if (number > 0 && number < gap.size()) {
      stream_ += gap.substr(0, number);
      gap.remove_prefix(number);
    }
    if (std::ranges::count(kPlainGaps, gap) > 0 || NumberAtStart(gap) == gap.size()) {
      stream_ += gap;
    } else {
      stream_ += mark;
      held_.push_back({.text = std::string(gap), .ends = EndsOf(source)});
    }
  }

  /// The length of a number after a blank at the start of a gap, with its blanks; 0 for none. The
  /// stages read it as a numeral: "статьи 284 Кодекса" is the genitive of one article. A number
  /// that a dash continues into a range, "статьи 1 - 5", stays held with it.
  static size_t NumberAtStart(std::string_view gap) {
    const auto digit = [](char sign) { return sign >= '0' && sign <= '9'; };
    if (!gap.starts_with(' ')) return 0;
    const size_t end = std::find_if_not(gap.begin() + 1, gap.end(), digit) - gap.begin();
    if (end <= 1) return 0;
    // The end of the text, a sentence, a line or a clause: "согласно статье 7.", "частью 2 статьи
    // 284". A comma may continue a list, "статьи 284, 285", which stays held with the number.
    if (end == gap.size() || std::string_view(".;:\r\n").find(gap[end]) != gap.npos) return end;
    if (gap[end] != ' ') return 0;
    const std::string_view rest = gap.substr(end + 1);
    const bool range =
        rest.starts_with('-') || rest.starts_with("\x96") || rest.starts_with("\x97");
    return range ? 0 : end + 1;
  }

  /// What a "[]" of the stream stands for, and whether the letter that follows it is a capital.
  struct Held {
    std::string text;
    bool capital_after = false;
    HeldEnds ends;  ///< of the source text that it renders
  };

  std::string stream_;
  std::vector<Held> held_;
};

/// The generator writes the forms of a word that it cannot tell apart as "a\/b"; the first one
/// stands. Nothing else in the stages' output holds a "\/", as only words and plain signs go in.
std::string WithoutAlternatives(std::string text) {
  constexpr std::string_view kBetween = "\\/";
  for (size_t at; (at = text.find(kBetween)) != text.npos;) {
    size_t end = at + kBetween.size();
    while (end < text.size() && IsLetter(text[end])) ++end;
    text.erase(at, end - at);
  }
  return text;
}

/// The Belarusian generator writes a few forms with a Latin "i", "дзейнасцi"; beside a Cyrillic
/// letter it is the Belarusian one. A Latin word keeps its own.
std::string WithCyrillicIInWords(std::string text) {
  const auto cyrillic = [&](size_t at) {
    return at < text.size() && IsLetter(text[at]) && static_cast<unsigned char>(text[at]) >= 0x80;
  };
  for (size_t at = 0; at < text.size(); ++at) {
    if ((text[at] == 'i' || text[at] == 'I') &&
        ((at > 0 && cyrillic(at - 1)) || cyrillic(at + 1))) {
      text[at] = text[at] == 'i' ? U'і'_cp : U'І'_cp;
    }
  }
  return text;
}

/// A long text is shared between this many copies of the stages from its language, which run side
/// by side: the slowest stage, the constraint grammar, takes up most of a page's time on one core.
/// Every stage reads each segment alone, so the parts translate as the whole does.
constexpr size_t kCopies = 2;

/// Below this many bytes a text goes through the first copy alone: a sentence or two costs the
/// copies less than the thread that would share it out, and the second copy never starts.
constexpr size_t kBytesToShare = 16'000;

using Pipelines = std::deque<StandingPipeline>;

/// The copies of the stages from a language, each started at the first text that it takes and kept
/// running. They outlive every other object of the process, so that a library that ends them on
/// its way out finds them whatever the order in which the libraries go; the stages themselves end
/// with the process.
Pipelines& PipelinesFrom(Language from) {
  const auto copies = [](Language language) {
    auto* pipelines = new Pipelines;
    for (size_t copy = 0; copy < kCopies; ++copy) {
      pipelines->emplace_back([language] { return Stages(language); });
    }
    return pipelines;
  };
  static Pipelines& russian = *copies(Language::kRussian);
  static Pipelines& belarusian = *copies(Language::kBelarusian);
  return from == Language::kRussian ? russian : belarusian;
}

/// How long the stages may take over a text before they count as hung. They translate some
/// 100 KB a second; the allowance covers their start and a machine that other work loads. As they
/// stay running, a stage that takes in text and never answers is seen by this alone.
std::chrono::seconds TimeLimitFor(std::string_view input) {
  constexpr size_t kBytesASecond = 2'000;
  return std::min(std::chrono::seconds(10 + input.size() / kBytesASecond),
                  std::chrono::seconds(120));
}

/// Zero bytes alone prove nothing: a stage writes one at its end even when it was given nothing.
bool HoldsText(std::string_view stream) { return stream.find_first_not_of('\0') != stream.npos; }

/// The zero byte that ends the segment of `input` whose end is nearest to `size` bytes into it.
size_t SegmentEndNear(std::string_view input, size_t size) {
  const size_t after = input.find('\0', size), before = input.rfind('\0', size);
  if (before == input.npos || after == input.npos) return std::min(after, before);
  return after - size < size - before ? after : before;
}

/// The stages' answers to the segments of `input`, each ended by a zero byte: a long input is cut
/// at the end of a segment into one part for each copy of the stages, of about the same size, and
/// the parts are translated at once. Nothing when any part fails.
std::optional<std::string> RunStages(std::string_view input, Language from) {
  Pipelines& pipelines = PipelinesFrom(from);
  std::vector<std::string_view> parts;
  for (size_t copy = kCopies; copy > 1 && input.size() >= kBytesToShare; --copy) {
    const size_t end = SegmentEndNear(input, input.size() / copy);
    if (end == input.npos || end + 1 == input.size()) break;
    parts.push_back(input.substr(0, end + 1));
    input.remove_prefix(end + 1);
  }
  parts.push_back(input);
  std::vector<std::optional<std::string>> answers(parts.size());
  // A failure on a thread of its own would end the process, so every part fails alike.
  const auto run = [&](size_t part) noexcept {
    try {
      answers[part] = pipelines[part].Run(parts[part], TimeLimitFor(parts[part]));
    } catch (...) {
      answers[part].reset();
    }
  };
  {
    std::vector<std::jthread> others;
    for (size_t part = 1; part < parts.size(); ++part) others.emplace_back(run, part);
    run(0);
  }
  std::string whole;
  for (const std::optional<std::string>& answer : answers) {
    if (!answer) return std::nullopt;
    whole += *answer;
  }
  return whole;
}

}  // namespace

std::optional<std::vector<std::string>> TranslateSegments(
    std::span<const std::string_view> segments, Language from) {
  KnownWords known(from);
  std::vector<MaskedSegment> masked;
  std::string input;
  for (const std::string_view segment : segments) {
    const std::string ordered =
        from == Language::kRussian ? WithParticiplesAfterTheirNouns(segment) : std::string(segment);
    input += ToUtf8(masked.emplace_back(ordered, known, from).stream()) + '\0';
  }
  const std::optional<std::string> output = RunStages(input, from);
  if (!output || (HoldsText(input) && !HoldsText(*output))) return std::nullopt;

  std::vector<std::string> translations;
  std::string_view rest = *output;
  for (const MaskedSegment& segment : masked) {
    const size_t end = rest.find('\0');
    if (end == rest.npos) return std::nullopt;
    std::string generated = WithoutAlternatives(FromDictionary(rest.substr(0, end)));
    if (from == Language::kRussian) generated = WithCyrillicIInWords(std::move(generated));
    std::optional<std::string> translation = segment.Unmask(generated);
    if (!translation) return std::nullopt;
    translation = InTheGenderOfTheirNouns(*std::move(translation), Other(from));
    if (from == Language::kRussian) {
      translation = WithShortU(WithEuphony(
          WithSpellersVariants(WithLoneDemonstratives(WithShortFormsAfterBe(*translation)))));
    } else {
      translation =
          WithRussianEuphony(WithCompoundNumeralsDeclined(WithPronounsOfTheirPlace(*translation)));
    }
    translations.push_back(*std::move(translation));
    rest.remove_prefix(end + 1);
  }
  return translations;
}

void EndTranslation() {
  for (const Language from : {Language::kRussian, Language::kBelarusian}) {
    for (StandingPipeline& pipeline : PipelinesFrom(from)) pipeline.End();
  }
}

}  // namespace vrk::language
