// Corrections of single words of the stages' stream: their readings and the glossary's terms.
#include <algorithm>

#include "companions/language/glossary.h"
#include "companions/language/homonyms.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// A reading in UTF-8, with the first letter or all of them in capitals as in `model`.
std::string CapitalisedLike(std::string_view model, std::string_view term, std::string reading) {
  const bool all = model == ToUpper(model);
  const bool first = model.front() == ToUpper(model.front());
  const std::string_view letters = term.substr(0, all ? term.size() : first ? 1 : 0);
  if (!letters.empty()) ReplaceFirst(reading, ToUtf8(letters), ToUtf8(ToUpper(letters)));
  return reading;
}

/// The glossary's noun with its own gender, and the number and case of the source.
std::optional<std::string> TermFor(std::string_view source, Language from) {
  const std::string headword = FromDictionary(Before(source, "<"));
  if (NounInflection(source) == source.npos || headword.empty()) return std::nullopt;
  const std::optional<std::string> term = Glossary::Shipped().Translate(headword, from);
  return term ? NounAs(source, *term, from) : std::nullopt;
}

/// Where the tags of an adjective's gender, number and case begin; npos for another word.
size_t Agreement(std::string_view reading) {
  constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>", "<mfn>"};
  size_t begin = reading.npos;
  for (const std::string_view gender : kGenders) begin = std::min(begin, reading.find(gender));
  return begin;
}

/// The glossary's adjective, participle or determiner in the gender, number and case of the
/// translation that the dictionaries gave: "совершенная кража" is "здзейсненая", not "дасканалая",
/// and "иное" is "іншае", not "інакшае".
std::optional<std::string> AdjectiveFor(std::string_view source, std::string_view target,
                                        Language from) {
  const std::string headword = FromDictionary(Before(source, "<"));
  const std::optional<std::string> term = Glossary::Shipped().Translate(headword, from);
  return term ? AdjectiveAs(source, target, *term, from) : std::nullopt;
}

/// The tag of a reading's part of speech: "<n>" of "справа<n><f><nn><sg><nom>".
std::string_view PartOfSpeech(std::string_view reading) {
  const size_t open = reading.find('<');
  return open == reading.npos ? std::string_view() : Before(reading.substr(open), ">");
}

/// The glossary's adverb or preposition for one, in the reading that the other language's analyser
/// gives it: "общественно опасное" is "грамадска небяспечнае", not "калектыўна", and "вопреки
/// воле" "насуперак волі", not "напоперак".
std::optional<std::string> AdverbFor(std::string_view source, Language from) {
  const std::string headword = FromDictionary(Before(source, "<"));
  const std::string_view part = PartOfSpeech(source);
  if ((part != "<adv" && part != "<pr") || headword.empty()) return std::nullopt;
  const std::optional<std::string> term = Glossary::Shipped().Translate(headword, from);
  if (!term) return std::nullopt;
  for (const Reading& reading : Lexicon::Of(Other(from)).Readings(*term)) {
    // The analyser may know a Belarusian adverb only as a comparative, "грамадска".
    const bool fits = part == "<adv" || PartOfSpeech(reading.output) == part;
    if (fits && Agreement(reading.output) == reading.output.npos) {
      return CapitalisedLike(headword, reading.headword, reading.output);
    }
  }
  return std::nullopt;
}

std::optional<std::string> VerbFor(std::string_view source, std::string_view target,
                                   Language from) {
  const std::string headword = FromDictionary(Before(source, "<"));
  const std::optional<std::string> term = Glossary::Shipped().Translate(headword, from);
  return term ? VerbAs(source, target, *term, from) : std::nullopt;
}

/// The feminine suffixes of Belarusian nouns of persons, and the masculine ones that they replace.
constexpr std::pair<std::string_view, std::string_view> kFeminineSuffixes[] = {
    {"ка"_cp, ""}, {"іца"_cp, "ік"_cp}, {"ыца"_cp, "ык"_cp}};

/// The masculine noun for a masculine one that the dictionaries translate by its feminine:
/// "абонент" is "абанент", not "абанентка", whose "абаненткі" would speak of women alone, and
/// "представитель" is "прадстаўнік", not "прадстаўніца".
std::optional<std::string> MasculineFor(std::string_view source, std::string_view target,
                                        Language from) {
  constexpr size_t kMinStem = 3;
  const bool person = Contains(source, "<n><m><aa>");
  if (from != Language::kRussian || !person || !Contains(target, "<n><f>")) return std::nullopt;
  const std::string feminine = FromDictionary(Before(target, "<"));
  for (const auto& [suffix, masculine_suffix] : kFeminineSuffixes) {
    if (!feminine.ends_with(suffix) || feminine.size() < suffix.size() + kMinStem) continue;
    const std::string masculine = Concat(
        std::string_view(feminine).substr(0, feminine.size() - suffix.size()), masculine_suffix);
    std::optional<std::string> noun = NounAs(source, masculine, from);
    if (noun && Contains(*noun, "<n><m>")) return noun;
  }
  return std::nullopt;
}

/// A noun's translations without the Russian word itself first, where another follows: the
/// dictionary gives "устройства" before "прылада" for "устройство", whose "устройстваў" no
/// Belarusian writes. A translation that only spells the Russian word's stem otherwise,
/// "кодэкс", stays.
std::string WithoutRussianStemFirst(std::string word) {
  constexpr size_t kMinStem = 4;
  std::vector<std::string_view> parts = Split(word, "/");
  if (parts.size() < 3 || !Contains(parts[0], "<n>")) return word;
  const std::string source = HeadwordOf(parts[0]);
  const std::string first = HeadwordOf(parts[1]);
  const auto stem = [](std::string_view noun) { return noun.substr(0, noun.size() - 1); };
  if (source.size() <= kMinStem || source == first || stem(source) != stem(first)) return word;
  std::rotate(parts.begin() + 1, parts.begin() + 2, parts.end());
  std::string result(parts.front());
  for (size_t i = 1; i < parts.size(); ++i) result += Concat("/", parts[i]);
  return result;
}

/// The rule for short participles loses the word, and "сроки указаны" would become "тэрміны".
/// Belarusian uses the long form there.
constexpr std::pair<std::string_view, std::string_view> kLongParticiples[] = {
    {"<pasv><short><m><sg>", "<pasv><m><an><sg><nom>"},
    {"<pasv><short><f><sg>", "<pasv><f><an><sg><nom>"},
    {"<pasv><short><nt><sg>", "<pasv><nt><an><sg><nom>"},
    {"<pasv><short><mfn><pl>", "<pasv><mfn><an><pl><nom>"},
};

/// Whether the glossary translates a reading's headword by a word of its part of speech, or one
/// that the other language's analyser does not know: "справа" is "дело" as a noun, not as the
/// adverb "справа".
bool IsGlossarysReading(std::string_view reading, Language from) {
  const auto term = Glossary::Shipped().Translate(FromDictionary(Before(reading, "<")), from);
  if (!term) return false;
  const std::vector<Reading> theirs = Lexicon::Of(Other(from)).Readings(*term);
  return theirs.empty() || std::ranges::any_of(theirs, [&](const Reading& their) {
           return PartOfSpeech(their.output) == PartOfSpeech(reading);
         });
}

}  // namespace

std::optional<std::string> NounAs(std::string_view source, const std::string& term, Language from) {
  const size_t inflection = NounInflection(source);
  const std::string headword = FromDictionary(Before(source, "<"));
  if (inflection == source.npos || headword.empty()) return std::nullopt;
  for (const Reading& reading : Lexicon::Of(Other(from)).Readings(term)) {
    const size_t class_end = NounInflection(reading.output);
    if (class_end == reading.output.npos ||
        PlainSpelling(reading.headword) != PlainSpelling(term)) {
      continue;
    }
    return Concat(CapitalisedLike(headword, reading.headword,
                                  WithMeantHomonym(reading.output.substr(0, class_end))),
                  source.substr(inflection));
  }
  return std::nullopt;
}

std::optional<std::string> NounOfTheClassOf(std::string_view source, std::string_view target,
                                            const std::string& term, Language from) {
  constexpr size_t kSharedEnding = 2;
  const size_t inflection = NounInflection(source);
  const size_t class_end = NounInflection(target);
  const std::string_view translation_spelt = Before(target, "<");
  const std::string headword = FromDictionary(Before(source, "<"));
  const std::string translation = FromDictionary(translation_spelt);
  if (inflection == source.npos || class_end == target.npos || headword.empty() ||
      term.size() <= kSharedEnding ||
      !translation.ends_with(std::string_view(term).substr(term.size() - kSharedEnding))) {
    return std::nullopt;
  }
  Lexicon& lexicon = Lexicon::Of(Other(from));
  if (!lexicon.Readings(term).empty() || !lexicon.Spells(term)) return std::nullopt;
  const std::string_view tags =
      target.substr(translation_spelt.size(), class_end - translation_spelt.size());
  return Concat(CapitalisedLike(headword, term, Concat(ToUtf8(term), tags)),
                source.substr(inflection));
}

std::optional<std::string> AdjectiveAs(std::string_view source, std::string_view target,
                                       const std::string& term, Language from) {
  // A short form keeps its tags from "<short>" on, which the rules make a long one of.
  const size_t short_form = Contains(source, "<short>") ? target.find("<short>") : target.npos;
  const size_t agreement = Contains(source, "<short>") ? short_form : Agreement(target);
  const std::string headword = FromDictionary(Before(source, "<"));
  const bool agrees = Contains(source, "<adj>") || Contains(source, "<det>");
  if (!agrees || agreement == target.npos || headword.empty()) return std::nullopt;
  // The term's reading as a dictionary form, a masculine nominative singular, gives its class.
  for (const Reading& reading : Lexicon::Of(Other(from)).Readings(term)) {
    const std::string_view output = reading.output;
    const size_t class_end = Agreement(output);
    if (class_end == output.npos || !output.substr(class_end).starts_with("<m>") ||
        !output.ends_with("<sg><nom>")) {
      continue;
    }
    return Concat(
        CapitalisedLike(headword, reading.headword, std::string(output.substr(0, class_end))),
        target.substr(agreement));
  }
  return std::nullopt;
}

std::optional<std::string> VerbAs(std::string_view source, std::string_view target,
                                  const std::string& term, Language from) {
  const std::string headword = FromDictionary(Before(source, "<"));
  const size_t tags = target.find("<vblex>");
  if (!Contains(source, "<vblex>") || tags == target.npos || headword.empty()) {
    return std::nullopt;
  }
  for (const Reading& reading : Lexicon::Of(Other(from)).Readings(term)) {
    if (Contains(reading.output, "<vblex>") && Contains(reading.output, "<inf>")) {
      const std::string_view lemma = Before(reading.output, "<");
      return Concat(CapitalisedLike(headword, reading.headword, std::string(lemma)),
                    target.substr(tags));
    }
  }
  return std::nullopt;
}

std::optional<std::string> PrepositionAs(std::string_view source, const std::string& term,
                                         Language from) {
  const std::string headword = FromDictionary(Before(source, "<"));
  if (PartOfSpeech(source) != "<pr" || headword.empty()) return std::nullopt;
  for (const Reading& reading : Lexicon::Of(Other(from)).Readings(term)) {
    if (PartOfSpeech(reading.output) == "<pr") {
      return CapitalisedLike(headword, reading.headword, reading.output);
    }
  }
  return std::nullopt;
}

namespace {

/// The Belarusian reflexive verb of a plain one, in UTF-8 as the stream writes it: "гарантавацца"
/// of "гарантаваць". Empty for another word.
std::string ReflexiveOf(std::string_view verb) {
  constexpr std::pair<std::string_view, std::string_view> kEndings[] = {{"ць", "цца"},
                                                                        {"ці", "ціся"}};
  for (const auto& [plain, reflexive] : kEndings) {
    if (verb.ends_with(plain)) return Concat(verb.substr(0, verb.size() - plain.size()), reflexive);
  }
  return {};
}

/// A Russian verb that the analyser reads as a passive, "гарантируется", is the Belarusian
/// reflexive, "гарантуецца": the generator makes no passive, and the stages would drop the
/// "-ся", "гарантуе". Each translation of a verb that the speller spells becomes its reflexive, in
/// the source's aspect, which the generator makes by rule. One word of the stream, in UTF-8.
std::string WithReflexivesOfPassives(std::string word, Language from) {
  const std::string_view source = Before(word, "/");
  if (from != Language::kRussian || source.size() == word.size() || !Contains(source, "<vblex>") ||
      !Contains(source, "<pass>")) {
    return word;
  }
  const std::string_view aspect = Contains(source, "<perf>") ? "<perf>" : "<impf>";
  std::string result(source);
  for (const std::string_view target :
       Split(std::string_view(word).substr(source.size() + 1), "/")) {
    const std::string_view verb = Before(target, "<");
    const std::string reflexive = ReflexiveOf(verb);
    if (reflexive.empty() || !Lexicon::Of(Language::kBelarusian).Spells(FromUtf8(verb))) {
      result += Concat("/", target);
      continue;
    }
    std::string tags(target.substr(verb.size()));
    ReplaceAll(tags, "<pass>", "");
    ReplaceAll(tags, "<dual>", aspect);
    result += Concat("/", reflexive, tags);
  }
  return result;
}

/// Whether the analyser of `language` reads a noun's dictionary form, in code page 1251, as the
/// nominative plural of that same noun and never as a singular nominative: "похороны", "сутки".
bool IsPluralOnly(const std::string& headword, Language language) {
  constexpr std::string_view kPluralEndings[] = {"ы"_cp, "и"_cp};
  if (std::ranges::none_of(kPluralEndings,
                           [&](std::string_view end) { return headword.ends_with(end); })) {
    return false;
  }
  const std::vector<Reading> readings = Lexicon::Of(language).Readings(headword);
  const auto of_itself = [&](const Reading& reading, std::string_view tags) {
    return Contains(reading.output, "<n>") && Contains(reading.output, tags) &&
           PlainSpelling(ToLower(FromUtf8(Before(reading.output, "<")))) == headword;
  };
  return std::ranges::any_of(readings,
                             [&](const Reading& r) { return of_itself(r, "<pl><nom>"); }) &&
         std::ranges::none_of(readings,
                              [&](const Reading& r) { return of_itself(r, "<sg><nom>"); });
}

/// A word whose translation is a noun that its language has in the plural alone, in the plural:
/// the dictionaries give "похороны" a singular too, which the generator writes "похорону".
std::string InThePluralWhereOnlyThat(std::string word, Language from) {
  const std::string_view source = Before(word, "/");
  if (source.size() == word.size() || !IsNounReading(source)) return word;
  std::string rewritten(source);
  bool changed = false;
  for (const std::string_view reading :
       Split(std::string_view(word).substr(source.size() + 1), "/")) {
    std::string own(reading);
    if (IsNounReading(reading) && Contains(reading, "<sg>") &&
        IsPluralOnly(HeadwordOf(reading), Other(from))) {
      ReplaceAll(own, "<sg>", "<pl>");
      changed = true;
    }
    rewritten += Concat("/", own);
  }
  return changed ? rewritten : word;
}

}  // namespace

std::string CorrectedWord(std::string word, Language from) {
  // The generator knows nothing of a word's role in the sentence, such as "<@P←>".
  for (size_t role; (role = word.find("<@")) != word.npos;) {
    word.erase(role, Before(word.substr(role), ">").size() + 1);
  }
  for (const auto& [short_form, long_form] : kLongParticiples) {
    ReplaceAll(word, short_form, long_form);
  }
  word = WithReflexivesOfPassives(std::move(word), from);
  const std::string_view source = Before(word, "/");
  std::optional<std::string> term = TermFor(source, from);
  if (!term) {
    // The first of the dictionaries' translations has the tags that they all have.
    const std::string_view targets = std::string_view(word).substr(source.size());
    const std::string_view target = targets.empty() ? targets : Before(targets.substr(1), "/");
    if (!target.empty()) term = AdjectiveFor(source, target, from);
    if (!term) term = AdverbFor(source, from);
    if (!term) term = AdverbOfItsAdjective(source, target, from);
    if (!term && !target.empty()) term = VerbFor(source, target, from);
    if (!term) term = MasculineFor(source, target, from);
  }
  if (term) return InThePluralWhereOnlyThat(Concat(source, "/", *term), from);
  return InThePluralWhereOnlyThat(WithoutRussianStemFirst(std::move(word)), from);
}

namespace {

using Readings = std::vector<std::string_view>;  ///< the written word first, then its readings

/// Whether any reading after the written word passes `test`.
template <typename Test>
bool AnyReading(const Readings& parts, const Test& test) {
  return std::any_of(parts.begin() + 1, parts.end(), test);
}

/// A preposition or a pronoun that asks or relates is no noun.
void DropNounsOfFunctionWords(const std::string& word, Readings& parts) {
  if (Contains(word, "<pr>") || Contains(word, "<prn><itg>") || Contains(word, "<prn><rel>") ||
      Contains(word, "<prn><ind>")) {
    std::erase_if(parts, [](std::string_view reading) { return Contains(reading, "<n>"); });
  }
}

/// Nor is a personal pronoun the plural of a name: "Яны" that begins a sentence is "они", not
/// the Jans.
void DropNamesOfPronouns(const std::string& word, Readings& parts) {
  if (Contains(word, "<prn><pers>")) {
    std::erase_if(parts, [](std::string_view reading) {
      return Contains(reading, "<np>") && Contains(reading, "<pl>");
    });
  }
}

/// An adjective's short neuter form that is also its adverb, "неправомерно", is the adverb: the
/// law says how, "действует неправомерно", far more often than it says what a thing is, and
/// Belarusian writes both "неправамерна". The grammar would take the short form, which becomes
/// the long "неправамернае".
void DropShortNeutersOfAdverbs(Readings& parts) {
  const auto adverb = [](std::string_view reading) {
    return Contains(reading, "<adj>") && Contains(reading, "<cmp>");
  };
  if (AnyReading(parts, adverb)) {
    std::erase_if(parts, [](std::string_view reading) {
      return Contains(reading, "<adj>") && Contains(reading, "<short><nt>");
    });
  }
}

/// A soft-stem adjective's feminine forms are spelt as its comparative, "окружающей среде",
/// which the law hardly ever means; the grammar would take the comparative before a noun that it
/// does not know.
void DropComparativesOfAgreeing(Readings& parts) {
  const auto agreeing = [](std::string_view reading) {
    return Contains(reading, "<adj>") && !Contains(reading, "<comp>") &&
           Agreement(reading) != reading.npos;
  };
  if (AnyReading(parts, agreeing)) {
    std::erase_if(parts, [](std::string_view reading) {
      return Contains(reading, "<adj>") && Contains(reading, "<comp>");
    });
  }
}

/// Nor is a word the one that the glossary says legislation never means: "плату" is no kerchief's.
/// The last reading stays, whatever it is.
void DropReadingsNeverMeant(Readings& parts) {
  const auto never_meant = [](std::string_view reading) {
    const std::string_view part = PartOfSpeech(reading);
    return !part.empty() &&
           Glossary::Shipped().IsNeverMeant(FromDictionary(Before(reading, "<")), part.substr(1));
  };
  if (AnyReading(parts, std::not_fn(never_meant))) {
    parts.erase(std::remove_if(parts.begin() + 1, parts.end(), never_meant), parts.end());
  }
}

/// Nor is a word that the glossary renders as an adjective its verb's participle: "умершего
/// пайщика" is "памерлага пайшчыка", of which the rules would make a clause, "якога памёр", where
/// they do not know the noun.
void DropParticiplesOfTheGlossarysAdjectives(Readings& parts, Language from) {
  const auto participle = [](std::string_view reading) { return Contains(reading, "<pp>"); };
  const auto glossarys_adjective = [&](std::string_view reading) {
    return Contains(reading, "<adj>") && IsGlossarysReading(reading, from);
  };
  if (from != Language::kRussian || !AnyReading(parts, participle) ||
      !AnyReading(parts, glossarys_adjective)) {
    return;
  }
  parts.erase(std::remove_if(parts.begin() + 1, parts.end(), participle), parts.end());
}

/// Nor is a Belarusian "-ае", "-ое" or "-яе" a feminine genitive, whose ending legislation writes
/// "-ай", "-ой" or "-яй": the analyser's older reading of "якое" and "надзвычайнае" as one would
/// make the pronoun of "Рашэнне, якое з'яўляецца" a "которой". The written word is in UTF-8.
void DropOldFeminineGenitives(Readings& parts, Language from) {
  constexpr std::string_view kNeuterEndings[] = {"ае", "ое", "яе"};
  const std::string written = ToLower(FromUtf8(parts.front()));
  const bool neuter = std::ranges::any_of(
      kNeuterEndings, [&](std::string_view ending) { return written.ends_with(FromUtf8(ending)); });
  // "яе" of "яна" is a feminine genitive still.
  const bool personal = AnyReading(parts, [](std::string_view reading) {
    return Contains(reading, "<pers>") || Contains(reading, "<pos>");
  });
  if (from != Language::kBelarusian || !neuter || personal) return;
  const auto old_genitive = [](std::string_view reading) {
    return Contains(reading, "<f>") && Contains(reading, "<sg><gen>");
  };
  if (AnyReading(parts, std::not_fn(old_genitive))) {
    parts.erase(std::remove_if(parts.begin() + 1, parts.end(), old_genitive), parts.end());
  }
}

}  // namespace

std::string WithLikelyReadings(std::string word, Language from) {
  Readings parts = Split(word, "/");
  if (parts.empty()) return word;
  DropNounsOfFunctionWords(word, parts);
  DropNamesOfPronouns(word, parts);
  DropShortNeutersOfAdverbs(parts);
  DropComparativesOfAgreeing(parts);
  DropReadingsNeverMeant(parts);
  DropOldFeminineGenitives(parts, from);
  DropParticiplesOfTheGlossarysAdjectives(parts, from);
  // A participle that is also an adjective stays the adjective, even where the glossary names its
  // verb: the generator inflects the adjective, "вызначанай", and the rules carry a participle as
  // a verb of its own, whose oblique forms come out wrong, "па кошце, вызначанае".
  const bool adjective =
      AnyReading(parts, [](std::string_view reading) { return Contains(reading, "<adj>"); });
  std::stable_partition(parts.begin() + 1, parts.end(), [&](std::string_view reading) {
    return IsGlossarysReading(reading, from) && !(adjective && Contains(reading, "<pp>"));
  });
  std::string result(parts.front());
  for (size_t i = 1; i < parts.size(); ++i) result += Concat("/", parts[i]);
  return WithAdverbsOfRelationalAdjectives(WithGenitivePluralsOfShortForms(std::move(result), from),
                                           from);
}

}  // namespace vrk::language
