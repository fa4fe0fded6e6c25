#include "companions/language/corrections.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <span>
#include <unordered_map>

#include "companions/language/glossary.h"
#include "companions/language/lexicon.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// One word of the stages' stream.
struct Unit {
  size_t begin, end;  ///< of the "^" and the "$"

  std::string_view Inside(std::string_view stream) const {
    return stream.substr(begin + 1, end - begin - 1);
  }
};

std::vector<Unit> UnitsOf(std::string_view stream) {
  std::vector<Unit> units;
  for (size_t begin = 0; (begin = stream.find('^', begin)) != stream.npos;) {
    const size_t end = stream.find('$', begin);
    if (end == stream.npos) break;
    units.push_back({begin, end});
    begin = end + 1;
  }
  return units;
}

/// Whether one blank alone stands between two words of the stream.
bool NextToEachOther(std::string_view stream, const Unit& first, const Unit& second) {
  return stream.substr(first.end + 1, second.begin - first.end - 1) == " ";
}

/// The plain dictionary form of a reading: "закон" of "Закон¹<n><m><nn><sg><gen>".
std::string HeadwordOf(std::string_view reading) {
  return PlainSpelling(FromDictionary(Before(reading, "<")));
}

/// Where the tags of a noun's number and case begin; npos for any other part of speech.
size_t NounInflection(std::string_view reading) {
  if (!Contains(reading, "<n>")) return reading.npos;
  return std::min(reading.find("<sg>"), reading.find("<pl>"));
}

/// A reading in UTF-8, with the first letter or all of them in capitals as in `model`.
std::string CapitalisedLike(std::string_view model, std::string_view term, std::string reading) {
  const bool all = model == ToUpper(model);
  const bool first = model.front() == ToUpper(model.front());
  const std::string_view letters = term.substr(0, all ? term.size() : first ? 1 : 0);
  if (!letters.empty()) ReplaceFirst(reading, ToUtf8(letters), ToUtf8(ToUpper(letters)));
  return reading;
}

/// The noun `term` with its own gender, and the number and case of the source.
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
    return Concat(CapitalisedLike(headword, reading.headword, reading.output.substr(0, class_end)),
                  source.substr(inflection));
  }
  return std::nullopt;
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

/// The adjective, participle or determiner `term` in the gender, number and case of the
/// translation that the dictionaries gave.
std::optional<std::string> AdjectiveAs(std::string_view source, std::string_view target,
                                       const std::string& term, Language from) {
  const size_t agreement = Agreement(target);
  const std::string headword = FromDictionary(Before(source, "<"));
  const bool agrees = Contains(source, "<adj>") || Contains(source, "<det>");
  if (!agrees || Contains(source, "<short>") || agreement == target.npos || headword.empty()) {
    return std::nullopt;
  }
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

/// The glossary's verb for a form of a verb that the stages take in, a participle above all, with
/// the tags of the translation that the dictionaries gave: "будет произведён" is "будзе
/// ажыццёўлены", not "выраблены".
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

std::string CorrectedWord(std::string word, Language from) {
  // The generator knows nothing of a word's role in the sentence, such as "<@P←>".
  for (size_t role; (role = word.find("<@")) != word.npos;) {
    word.erase(role, Before(word.substr(role), ">").size() + 1);
  }
  for (const auto& [short_form, long_form] : kLongParticiples) {
    ReplaceAll(word, short_form, long_form);
  }
  const std::string_view source = Before(word, "/");
  std::optional<std::string> term = TermFor(source, from);
  if (!term) {
    // The first of the dictionaries' translations has the tags that they all have.
    const std::string_view targets = std::string_view(word).substr(source.size());
    const std::string_view target = targets.empty() ? targets : Before(targets.substr(1), "/");
    if (!target.empty()) term = AdjectiveFor(source, target, from);
    if (!term) term = AdverbFor(source, from);
    if (!term && !target.empty()) term = VerbFor(source, target, from);
    if (!term) term = MasculineFor(source, target, from);
  }
  if (term) return Concat(source, "/", *term);
  return WithoutRussianStemFirst(std::move(word));
}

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

/// A preposition or a relative pronoun is never the rare noun that is spelt like it: "при" is no
/// form of "пря", nor "які" the yaks' "яки". And the glossary's words lead: "сілу" comes from
/// "сіла" sooner than from "сіло".
std::string WithLikelyReadings(std::string word, Language from) {
  std::vector<std::string_view> parts = Split(word, "/");
  if (parts.empty()) return word;
  if (Contains(word, "<pr>") || Contains(word, "<prn><itg>") || Contains(word, "<prn><rel>")) {
    std::erase_if(parts, [](std::string_view reading) { return Contains(reading, "<n>"); });
  }
  // Nor is a personal pronoun the plural of a name: "Яны" that begins a sentence is "они", not
  // the Jans.
  if (Contains(word, "<prn><pers>")) {
    std::erase_if(parts, [](std::string_view reading) {
      return Contains(reading, "<np>") && Contains(reading, "<pl>");
    });
  }
  // An adjective's short neuter form that is also its adverb, "неправомерно", is the adverb: the
  // law says how, "действует неправомерно", far more often than it says what a thing is, and
  // Belarusian writes both "неправамерна". The grammar would take the short form, which becomes
  // the long "неправамернае".
  const auto adverb = [](std::string_view reading) {
    return Contains(reading, "<adj>") && Contains(reading, "<cmp>");
  };
  if (std::any_of(parts.begin() + 1, parts.end(), adverb)) {
    std::erase_if(parts, [](std::string_view reading) {
      return Contains(reading, "<adj>") && Contains(reading, "<short><nt>");
    });
  }
  // A soft-stem adjective's feminine forms are spelt as its comparative, "окружающей среде",
  // which the law hardly ever means; the grammar would take the comparative before a noun that it
  // does not know.
  const auto agreeing = [](std::string_view reading) {
    return Contains(reading, "<adj>") && !Contains(reading, "<comp>") &&
           Agreement(reading) != reading.npos;
  };
  if (std::any_of(parts.begin() + 1, parts.end(), agreeing)) {
    std::erase_if(parts, [](std::string_view reading) {
      return Contains(reading, "<adj>") && Contains(reading, "<comp>");
    });
  }
  // Nor is a word the one that the glossary says legislation never means: "плату" is no kerchief's.
  const auto never_meant = [](std::string_view reading) {
    const std::string_view part = PartOfSpeech(reading);
    return !part.empty() &&
           Glossary::Shipped().IsNeverMeant(FromDictionary(Before(reading, "<")), part.substr(1));
  };
  if (std::any_of(parts.begin() + 1, parts.end(), std::not_fn(never_meant))) {
    parts.erase(std::remove_if(parts.begin() + 1, parts.end(), never_meant), parts.end());
  }
  std::stable_partition(parts.begin() + 1, parts.end(), [&](std::string_view reading) {
    return IsGlossarysReading(reading, from);
  });
  std::string result(parts.front());
  for (size_t i = 1; i < parts.size(); ++i) result += Concat("/", parts[i]);
  return result;
}

/// The gender, number and case of a noun's or an adjective's reading, as its tags: "<m><sg><ins>";
/// a plural has no gender. Empty for a reading without them.
std::string AgreementOf(std::string_view reading) {
  size_t number = reading.find("<sg>");
  if (number == reading.npos) number = reading.find("<pl>");
  if (number == reading.npos) return {};
  const std::string_view number_and_case = Before(reading.substr(number + 4), "<@");
  const std::string_view tail = reading.substr(number, 4);
  if (tail == "<pl>") return Concat(tail, number_and_case);
  constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};
  for (const std::string_view gender : kGenders) {
    if (Contains(reading.substr(0, number), gender)) return Concat(gender, tail, number_and_case);
  }
  return {};
}

bool IsNounReading(std::string_view reading) { return Contains(reading, "<n>"); }
bool IsAdjectiveReading(std::string_view reading) {
  return (Contains(reading, "<adj>") || Contains(reading, "<det>")) && !Contains(reading, "<comp>");
}

/// A word that is an adjective in the gender, number and case of the noun that follows it is that
/// adjective in that form, not the noun made of it, nor its comparative, nor another case:
/// "настоящим Законом" is "гэтым Законам", not the present time's "сучаснасцю", "настоящей
/// статье" is no "more real" one, and "у іншым парадку" is "в ином порядке", not "иним". The
/// grammar of the stages often takes another reading.
std::string WithAgreeingAdjectives(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](const Unit& unit) {
    std::vector<std::string_view> parts = Split(unit.Inside(stream), "/");
    if (!parts.empty()) parts.erase(parts.begin());  // the word as written
    return parts;
  };
  std::string result;
  size_t copied = 0;
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    if (!NextToEachOther(stream, units[i], units[i + 1])) continue;
    const std::vector<std::string_view> own = readings(units[i]);
    if (own.size() < 2 || std::ranges::none_of(own, IsAdjectiveReading)) continue;
    std::vector<std::string> nouns;
    for (const std::string_view next : readings(units[i + 1])) {
      if (IsNounReading(next) && !IsAdjectiveReading(next)) nouns.push_back(AgreementOf(next));
    }
    const auto agrees = [&](std::string_view reading) {
      const std::string agreement = AgreementOf(reading);
      return IsAdjectiveReading(reading) && !agreement.empty() &&
             std::ranges::count(nouns, agreement) > 0;
    };
    const size_t agreeing = std::ranges::count_if(own, agrees);
    if (agreeing == 0 || agreeing == own.size()) continue;
    const std::string_view unit = units[i].Inside(stream);
    std::string kept(Before(unit, "/"));
    for (const std::string_view reading : own) {
      if (agrees(reading)) kept += Concat("/", reading);
    }
    result += Concat(stream.substr(copied, units[i].begin + 1 - copied), kept);
    copied = units[i].end;
  }
  return Concat(result, stream.substr(copied));
}

/// A participle or adjective right after a noun and its comma is in the noun's number and case
/// where one of its readings is: "делам, указанным" is a plural dative, not a singular
/// instrumental.
std::string WithAgreeingParticiples(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](const Unit& unit) {
    std::vector<std::string_view> parts = Split(unit.Inside(stream), "/");
    if (!parts.empty()) parts.erase(parts.begin());  // the word as written
    return parts;
  };
  const auto agreeing = [](std::string_view reading) {
    return Contains(reading, "<pp>") || IsAdjectiveReading(reading);
  };
  std::string result;
  size_t copied = 0;
  for (size_t noun = 0; noun + 2 < units.size(); ++noun) {
    const Unit &comma = units[noun + 1], &word = units[noun + 2];
    if (comma.begin != units[noun].end + 1 || !Contains(comma.Inside(stream), "<cm>") ||
        !NextToEachOther(stream, comma, word)) {
      continue;
    }
    std::vector<std::string> agreements;
    for (const std::string_view reading : readings(units[noun])) {
      if (IsNounReading(reading) && !IsAdjectiveReading(reading)) {
        agreements.push_back(AgreementOf(reading));
      }
    }
    const std::vector<std::string_view> own = readings(word);
    const auto agrees = [&](std::string_view reading) {
      return agreeing(reading) && std::ranges::count(agreements, AgreementOf(reading)) > 0;
    };
    const size_t matching = std::ranges::count_if(own, agrees);
    if (matching == 0 || matching == own.size() || !std::ranges::all_of(own, agreeing)) continue;
    const std::string_view inside = word.Inside(stream);
    std::string kept(Before(inside, "/"));
    for (const std::string_view reading : own) {
      if (agrees(reading)) kept += Concat("/", reading);
    }
    result += Concat(stream.substr(copied, word.begin + 1 - copied), kept);
    copied = word.end;
  }
  return Concat(result, stream.substr(copied));
}

/// The object of a transitive verb that follows it is read first as an accusative where the same
/// form is also a nominative, as over the adjectives before the noun: "суд выносит постановление"
/// is "вынасіць пастанову", not "пастанова"; the grammar still decides where it can tell. After a
/// verb that the stages do not see, and so neither does their grammar, the object is the
/// accusative: "суд рассматривает дело" is "разглядае справу".
std::string WithObjectsOfVerbs(std::string_view stream) {
  constexpr size_t kMaxWordsOfObject = 3;
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](const Unit& unit) {
    std::vector<std::string_view> parts = Split(unit.Inside(stream), "/");
    if (!parts.empty()) parts.erase(parts.begin());  // the word as written
    return parts;
  };
  const auto transitive = [](std::string_view reading) {
    return Contains(reading, "<vblex>") && Contains(reading, "<tv>") && !Contains(reading, "<pp") &&
           !Contains(reading, "<gpr") && !Contains(reading, "<gna");
  };
  const auto accusative = [](std::string_view reading) { return Contains(reading, "<acc>"); };
  const auto nominative = [](std::string_view reading) { return Contains(reading, "<nom>"); };
  const auto after_unseen_verb = [&](size_t at) {
    const size_t after = at == 0 ? 0 : units[at - 1].end + 1;
    return std::string_view(stream.data() + after, units[at].begin - after)
        .ends_with(kBeforeObject);
  };
  const auto after_seen_verb = [&](size_t at) {
    if (at == 0 || !NextToEachOther(stream, units[at - 1], units[at])) return false;
    const std::vector<std::string_view> verb = readings(units[at - 1]);
    return !verb.empty() && std::ranges::all_of(verb, transitive);
  };
  std::string result;
  size_t copied = 0;
  for (size_t first = 0; first < units.size(); ++first) {
    const bool unseen = after_unseen_verb(first);
    if (!unseen && !after_seen_verb(first)) continue;
    for (size_t at = first; at < units.size() && at < first + kMaxWordsOfObject &&
                            (at == first || NextToEachOther(stream, units[at - 1], units[at]));
         ++at) {
      std::vector<std::string_view> word = readings(units[at]);
      if (!std::ranges::any_of(word, accusative) || !std::ranges::any_of(word, nominative)) break;
      if (unseen) std::erase_if(word, std::not_fn(accusative));
      std::ranges::stable_partition(word, accusative);
      std::string kept(Before(units[at].Inside(stream), "/"));
      for (const std::string_view reading : word) kept += Concat("/", reading);
      result += Concat(stream.substr(copied, units[at].begin + 1 - copied), kept);
      copied = units[at].end;
      first = at;
      if (std::ranges::any_of(word, IsNounReading)) break;
    }
  }
  return Concat(result, stream.substr(copied));
}

/// A noun before one number is a singular where it may be one: "части 2 статьи 284" is the
/// genitive of one article, "артыкула 284", not the plural "артыкулы". A number that a range, a
/// comma or a conjunction continues, "статьи 284 и 285", leaves the noun as it is.
std::string WithSingularBeforeANumber(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](const Unit& unit) {
    std::vector<std::string_view> parts = Split(unit.Inside(stream), "/");
    if (!parts.empty()) parts.erase(parts.begin());  // the word as written
    return parts;
  };
  const auto number = [&](size_t at) {
    const std::string_view inside = units[at].Inside(stream);
    return inside.ends_with("<num>") && !Contains(inside, '-') &&
           std::isdigit(static_cast<unsigned char>(inside.front()));
  };
  const auto continued = [&](size_t at) {
    if (at + 1 >= units.size()) return false;
    const std::string_view next = units[at + 1].Inside(stream);
    return Contains(next, "<cnjcoo>") || Contains(next, "<cm>") || Contains(next, "<guio>");
  };
  const auto singular = [](std::string_view reading) { return Contains(reading, "<sg>"); };
  std::string result;
  size_t copied = 0;
  for (size_t noun = 0; noun + 1 < units.size(); ++noun) {
    if (!NextToEachOther(stream, units[noun], units[noun + 1]) || !number(noun + 1) ||
        continued(noun + 1)) {
      continue;
    }
    const std::vector<std::string_view> own = readings(units[noun]);
    if (own.empty() || !std::ranges::all_of(own, IsNounReading) ||
        std::ranges::none_of(own, singular) || std::ranges::all_of(own, singular)) {
      continue;
    }
    std::string kept(Before(units[noun].Inside(stream), "/"));
    for (const std::string_view reading : own) {
      if (singular(reading)) kept += Concat("/", reading);
    }
    result += Concat(stream.substr(copied, units[noun].begin + 1 - copied), kept);
    copied = units[noun].end;
  }
  return Concat(result, stream.substr(copied));
}

/// Each word that the glossary translates otherwise before or after a word of its company, in that
/// translation: "настоящего Кодекса" is "гэтага Кодэкса", and "гэтага Кодэкса" "настоящего
/// Кодекса", whereas "настоящий" elsewhere is "сапраўдны". Up to two adjectives or determiners may
/// come between, "настоящего Федерального закона". The stages then make the word agree with its
/// noun, as they do "этой статье", "гэтым артыкуле". A verb takes its object for company:
/// "содержать своих детей" is "утрымліваць", where "содержать сведения" is "змяшчаць". A word of
/// a row that holds after its company looks back over the same: "в отношении" is "у дачыненні".
std::string WithTheirCompany(std::string_view stream, Language from) {
  constexpr size_t kMaxAdjectivesBetween = 2;
  const Glossary& glossary = Glossary::Shipped();
  if (!glossary.HasCompanies(from)) return std::string(stream);
  const std::vector<Unit> units = UnitsOf(stream);
  std::string result;
  size_t copied = 0;
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    const std::string_view unit = units[i].Inside(stream);
    const std::string_view source = Before(unit, "/");
    const std::string headword = HeadwordOf(source);
    if (!glossary.HasCompany(headword, from)) continue;
    const auto may_come_between = [](std::string_view word) {
      return Contains(word, "<adj>") || Contains(word, "<det>");
    };
    std::optional<std::string> term;
    for (size_t next = i + 1; next < units.size() && next <= i + 1 + kMaxAdjectivesBetween &&
                              NextToEachOther(stream, units[next - 1], units[next]);
         ++next) {
      const std::string_view follower = Before(units[next].Inside(stream), "/");
      term = glossary.TranslateBefore(headword, std::array{HeadwordOf(follower)}, from);
      if (term || !may_come_between(follower)) break;
    }
    for (size_t back = i; !term && back > 0 && i - back <= kMaxAdjectivesBetween &&
                          NextToEachOther(stream, units[back - 1], units[back]);
         --back) {
      const std::string_view before = Before(units[back - 1].Inside(stream), "/");
      term = glossary.TranslateAfter(headword, std::array{HeadwordOf(before)}, from);
      // A preposition of the word's own comes between too: "опасность для общества".
      const bool preposition = back == i && Contains(before, "<pr>");
      if (!may_come_between(before) && !preposition) break;
    }
    if (!term) continue;
    // The first of the dictionaries' translations has the tags that they all have.
    const std::string_view targets = unit.substr(source.size());
    const std::string_view target = targets.empty() ? targets : Before(targets.substr(1), "/");
    std::optional<std::string> rendering = NounAs(source, *term, from);
    if (!rendering && !target.empty()) rendering = AdjectiveAs(source, target, *term, from);
    if (!rendering && !target.empty()) rendering = VerbAs(source, target, *term, from);
    if (!rendering) continue;
    result += Concat(stream.substr(copied, units[i].begin + 1 - copied), source, "/", *rendering);
    copied = units[i].end;
  }
  return Concat(result, stream.substr(copied));
}

/// Whether the noun at `at` may be an instrumental after a participle, whose agent it names.
bool IsAgentOfParticiple(std::span<const Unit> units, size_t at, std::string_view stream) {
  return at > 0 && Contains(units[at].Inside(stream), "<ins>") &&
         NextToEachOther(stream, units[at - 1], units[at]) &&
         Contains(units[at - 1].Inside(stream), "<pp>");
}

/// A noun in the locative case follows a preposition, perhaps over its adjectives, numerals,
/// adverbs and other nouns joined by a conjunction; elsewhere the noun is in another case:
/// "Тавары будуць выняты" begins with a plural, not the "тавары" of "у тавары", and "Товары" is
/// no "Товаре". A word keeps its locative where it has no other reading.
std::string WithoutLocativesAlone(std::string_view stream) {
  constexpr size_t kMaxWordsBack = 6;
  constexpr std::string_view kLocatives[] = {"<loc>", "<prp>"};
  constexpr std::string_view kBetween[] = {"<adj>",    "<det>", "<num>", "<adv>",
                                           "<cnjcoo>", "<n>",   "<pp>",  "<pprs>"};
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](const Unit& unit) {
    std::vector<std::string_view> parts = Split(unit.Inside(stream), "/");
    if (!parts.empty()) parts.erase(parts.begin());  // the word as written
    return parts;
  };
  const auto locative = [&](std::string_view reading) {
    return IsNounReading(reading) && std::ranges::any_of(kLocatives, [&](std::string_view tag) {
             return Contains(reading, tag);
           });
  };
  const auto after_preposition = [&](size_t at) {
    for (size_t back = at; back > 0 && at - back < kMaxWordsBack; --back) {
      // A word that the stages do not see, which stands in the stream as "[]", may be anything:
      // the reading stays. A sign or the end of a segment parts the noun from any preposition; a
      // piece may hold several segments, each ended by a zero byte after a "[]" of its own.
      if (!NextToEachOther(stream, units[back - 1], units[back])) {
        const Unit& earlier = units[back - 1];
        const std::string_view between =
            stream.substr(earlier.end, units[back].begin - earlier.end);
        return !Contains(between, '\0') && Contains(between, '[');
      }
      const std::vector<std::string_view> before = readings(units[back - 1]);
      if (std::ranges::any_of(before, [](std::string_view r) { return Contains(r, "<pr>"); })) {
        return true;
      }
      const bool may_come_between = std::ranges::all_of(before, [&](std::string_view reading) {
        return std::ranges::any_of(kBetween,
                                   [&](std::string_view tag) { return Contains(reading, tag); });
      });
      if (before.empty() || !may_come_between) return false;
      // A noun in no locative parts the preposition from the nouns after it, which are its own
      // attributes: "у выглядзе пазбаўлення волі" holds "волі" in the genitive. An instrumental,
      // the agent of a participle, does not: "у ўстаноўленым законам парадку".
      if (std::ranges::all_of(before, IsNounReading) && std::ranges::none_of(before, locative) &&
          !IsAgentOfParticiple(units, back - 1, stream)) {
        return false;
      }
    }
    return false;
  };
  std::string result;
  size_t copied = 0;
  for (size_t i = 0; i < units.size(); ++i) {
    const std::vector<std::string_view> own = readings(units[i]);
    const size_t locatives = std::ranges::count_if(own, locative);
    if (locatives == 0 || locatives == own.size() || after_preposition(i)) continue;
    const std::string_view unit = units[i].Inside(stream);
    std::string kept(Before(unit, "/"));
    for (const std::string_view reading : own) {
      if (!locative(reading)) kept += Concat("/", reading);
    }
    result += Concat(stream.substr(copied, units[i].begin + 1 - copied), kept);
    copied = units[i].end;
  }
  return Concat(result, stream.substr(copied));
}

/// A Russian preposition with the case that it governs, and its Belarusian one, which governs
/// another: "к" with the dative is "да" with the genitive, "к ответственности" "да адказнасці",
/// and "по" with the dative "па" with the locative, "по контролю" "па кантролі".
struct Government {
  std::string_view russian, russian_case, belarusian, belarusian_case;
};

constexpr Government kGovernments[] = {
    {"к"_cp, "<dat>", "да"_cp, "<gen>"},
    {"по"_cp, "<dat>", "па"_cp, "<loc>"},
};

/// The translations of a unit, less the source, with one case tag for another.
std::string WithCase(std::string_view unit, std::string_view from_case, std::string_view to_case) {
  const std::string_view source = Before(unit, "/");
  std::string translations(unit.substr(source.size()));
  ReplaceAll(translations, from_case, to_case);
  return Concat(source, translations);
}

/// The number tag of a unit's first translation: "<sg>", "<pl>" or empty.
std::string_view NumberOf(std::string_view word) {
  const std::string_view target = word.substr(std::min(word.size(), Before(word, "/").size()));
  if (Contains(target, "<sg>")) return "<sg>";
  return Contains(target, "<pl>") ? "<pl>" : "";
}

/// A participle or adjective after the noun at `noun` and its comma, in the noun's case and
/// number, which then takes the case that the noun takes: "по делам, указанным" is "па справах,
/// указаных".
std::optional<std::pair<size_t, std::string>> AgreeingAfterComma(std::string_view stream,
                                                                 const std::vector<Unit>& units,
                                                                 size_t noun,
                                                                 const Government& rule) {
  const size_t comma = noun + 1, word = noun + 2;
  if (word >= units.size() || units[comma].begin != units[noun].end + 1 ||
      !units[comma].Inside(stream).starts_with(",<cm>") ||
      !NextToEachOther(stream, units[comma], units[word])) {
    return std::nullopt;
  }
  const std::string_view inside = units[word].Inside(stream);
  const std::string_view target =
      inside.substr(std::min(inside.size(), Before(inside, "/").size()));
  const bool agrees = (Contains(target, "<pp>") || Contains(target, "<adj>")) &&
                      Contains(target, rule.russian_case) &&
                      NumberOf(inside) == NumberOf(units[noun].Inside(stream));
  if (!agrees) return std::nullopt;
  return std::pair(word, WithCase(inside, rule.russian_case, rule.belarusian_case));
}

/// The nouns after a preposition of kGovernments, and the adjectives, determiners, numerals and
/// participles before them, take the case that the Belarusian preposition governs; the first noun
/// or pronoun ends the phrase. A preposition whose Belarusian counterpart the dictionary lacks
/// stays as it is.
std::string WithBelarusianGovernment(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  std::string result;
  size_t copied = 0;
  const auto replace = [&](const Unit& unit, const std::string& inside) {
    result += Concat(stream.substr(copied, unit.begin + 1 - copied), inside);
    copied = unit.end;
  };
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    const std::string_view preposition = units[i].Inside(stream);
    const std::string_view source = Before(preposition, "/");
    if (!Contains(source, "<pr>")) continue;
    const std::string headword = HeadwordOf(source);
    const auto rule = std::ranges::find_if(kGovernments, [&](const Government& government) {
      return PlainSpelling(government.russian) == headword;
    });
    if (rule == std::end(kGovernments)) continue;
    const std::vector<std::string_view> translations = Split(preposition, "/");
    const auto own = std::find_if(translations.begin() + 1, translations.end(), [&](auto reading) {
      return HeadwordOf(reading) == PlainSpelling(rule->belarusian) && Contains(reading, "<pr>");
    });
    if (own == translations.end()) continue;
    // An adjective that the stages do not see may stand between, already in the genitive.
    const auto joined = [&](size_t next) {
      const Unit& before = units[next - 1];
      return NextToEachOther(stream, before, units[next]) ||
             stream.substr(before.end + 1, units[next].begin - before.end - 1) ==
                 kGenitiveBeforeNoun;
    };
    // The first half of a compound keeps its form: "к социально-экономическим правам" is "да
    // сацыяльна-эканамічных правоў".
    const auto first_half = [&](size_t at) {
      return at + 2 < units.size() && units[at].end + 1 == units[at + 1].begin &&
             units[at + 1].end + 1 == units[at + 2].begin &&
             units[at + 1].Inside(stream).starts_with("-<guio>");
    };
    std::vector<std::pair<size_t, std::string>> phrase;
    for (size_t next = i + 1; next < units.size() && joined(next); ++next) {
      if (first_half(next)) {
        next += 2;
        if (next >= units.size()) break;
      }
      const std::string_view word = units[next].Inside(stream);
      const std::string_view target = word.substr(std::min(word.size(), Before(word, "/").size()));
      // A possessive keeps its own form: "к его форме" is "да яго формы", "к их ведению" "да
      // іх вядзення".
      const bool possessive = Contains(target, "<det><pos>") ||
                              (Contains(target, "<prn><pers>") && Contains(target, "<gen>"));
      if (possessive && !Contains(target, rule->russian_case)) continue;
      const bool ends = Contains(target, "<n>") || Contains(target, "<prn>");
      const bool between = Contains(target, "<adj>") || Contains(target, "<det>") ||
                           Contains(target, "<num>") || Contains(target, "<pp>");
      if (!Contains(target, rule->russian_case) || !(ends || between)) break;
      phrase.emplace_back(next, WithCase(word, rule->russian_case, rule->belarusian_case));
      if (ends) break;
    }
    if (phrase.empty()) continue;
    if (const auto clause = AgreeingAfterComma(stream, units, phrase.back().first, *rule)) {
      phrase.push_back(*clause);
    }
    replace(units[i], Concat(source, "/", *own));
    for (const auto& [at, inside] : phrase) replace(units[at], inside);
    i = phrase.back().first;
  }
  return Concat(result, stream.substr(copied));
}

/// The numerals after which Russian puts a noun in the genitive singular and Belarusian in the
/// nominative plural, as the analysers name their dictionary forms: "два года" is "два гады".
constexpr std::string_view kPaucalNumerals[] = {
    "два"_cp, "три"_cp, "четыре"_cp, "оба"_cp, "тры"_cp, "чатыры"_cp, "абодва"_cp,
};

/// The case of a numeral that a noun after it counts in the form that the languages do not share:
/// two, three or four in the nominative or the accusative, or a number in digits that ends in one
/// of them, "22" but not "12". Empty for another word.
std::string_view PaucalCase(std::string_view unit) {
  const std::string_view source = Before(unit, "/");
  if (!Contains(source, "<num>")) return {};
  const std::string_view digits = Before(source, "<");
  if (!digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
    const bool teen = digits.size() > 1 && digits[digits.size() - 2] == '1';
    const char last = digits.back();
    return !teen && last >= '2' && last <= '4' ? "<nom>" : "";
  }
  const std::string headword = HeadwordOf(source);
  if (std::ranges::none_of(kPaucalNumerals,
                           [&](std::string_view numeral) { return numeral == headword; })) {
    return {};
  }
  return Contains(source, "<acc>") ? "<acc>" : Contains(source, "<nom>") ? "<nom>" : "";
}

/// The numeral's translations in the gender of the noun's first translation, and in an accusative
/// also in its animacy: "две статьи" are "два артыкулы", and "абодва бакі" "обе стороны".
std::string InTheGenderOf(std::string_view numeral, std::string_view noun) {
  constexpr std::string_view kGenders[] = {"<m>", "<f>", "<nt>"};
  constexpr std::string_view kAnimacies[] = {"<an>", "<aa>", "<nn>"};
  const std::vector<std::string_view> nouns = Split(noun, "/");
  const auto tag_of = [](std::string_view reading, std::span<const std::string_view> tags) {
    const auto found = std::ranges::find_if(tags, [&](auto tag) { return Contains(reading, tag); });
    return found == tags.end() ? std::string_view() : *found;
  };
  if (nouns.size() < 2) return std::string(numeral);
  const std::string_view gender = tag_of(nouns[1], kGenders);
  const std::string_view animacy = tag_of(nouns[1], kAnimacies);
  std::vector<std::string_view> parts = Split(numeral, "/");
  std::string result(parts.empty() ? numeral : parts.front());
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string reading(parts[i]);
    const std::string_view own_gender = tag_of(reading, kGenders);
    if (!own_gender.empty() && !gender.empty()) ReplaceFirst(reading, own_gender, gender);
    const std::string_view own_animacy = tag_of(reading, kAnimacies);
    if (Contains(reading, "<acc>") && !own_animacy.empty() && !animacy.empty()) {
      ReplaceFirst(reading, own_animacy, animacy == "<aa>" ? "<aa>" : "<nn>");
    }
    result += Concat("/", reading);
  }
  return result;
}

/// A noun counted by two, three or four, and the adjectives and participles between, in the form
/// that the other language counts with, and the numeral in the gender of the noun: "три года" is
/// "тры гады", and "тры новыя законы" "три новых закона". Russian counts with a noun in the
/// genitive singular and its adjectives in the genitive plural, Belarusian with both in the
/// numeral's own case in the plural. A number after a noun names, and counts nothing: "части 2
/// статьи 284" is the second part of one article.
std::string WithCountedNouns(std::string_view stream, Language from) {
  const std::vector<Unit> units = UnitsOf(stream);
  const bool russian = from == Language::kRussian;
  std::string result;
  size_t copied = 0;
  const auto replace = [&](const Unit& unit, const std::string& inside) {
    result += Concat(stream.substr(copied, unit.begin + 1 - copied), inside);
    copied = unit.end;
  };
  for (size_t numeral = 0; numeral + 1 < units.size(); ++numeral) {
    const std::string_view counted_case = PaucalCase(units[numeral].Inside(stream));
    const bool names = numeral > 0 && NextToEachOther(stream, units[numeral - 1], units[numeral]) &&
                       Contains(Before(units[numeral - 1].Inside(stream), "/"), "<n>");
    if (counted_case.empty() || names) continue;
    const std::string belarusian = Concat("<pl>", counted_case);
    std::vector<std::pair<size_t, std::string>> phrase;
    for (size_t at = numeral + 1;
         at < units.size() && NextToEachOther(stream, units[at - 1], units[at]); ++at) {
      std::string word(units[at].Inside(stream));
      const std::string_view source = Before(word, "/");
      const bool noun = Contains(source, "<n>");
      if (!noun && !Contains(source, "<adj>") && !Contains(source, "<pp>")) break;
      // A genitive plural is counted alike in both languages, "трех дней" and "трох дзён", also
      // after an accusative that is an animate one's.
      if (noun && Contains(source, "<pl><gen>")) break;
      const std::string_view russian_form = noun ? "<sg><gen>" : "<pl><gen>";
      if (russian) {
        ReplaceAll(word, russian_form, belarusian);
      } else {
        ReplaceAll(word, "<pl><nom>", russian_form);
        ReplaceAll(word, "<pl><acc>", russian_form);
      }
      phrase.emplace_back(at, std::move(word));
      if (!noun) continue;
      replace(units[numeral], InTheGenderOf(units[numeral].Inside(stream), phrase.back().second));
      for (const auto& [place, inside] : phrase) replace(units[place], inside);
      numeral = at;
      break;
    }
  }
  return Concat(result, stream.substr(copied));
}

/// A Belarusian noun counted by two, three or four, and the adjectives between, in the plural that
/// such a numeral counts with, where their form may also be another: "на тры месяцы" counts
/// months, and is no locative of one month. The analyser's numeral may read as several cases.
std::string WithCountedPlurals(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto counted = [](std::string_view reading) {
    return Contains(reading, "<pl><nom>") || Contains(reading, "<pl><acc>");
  };
  const auto paucal = [&](std::string_view inside) {
    const std::vector<std::string_view> parts = Split(inside, "/");
    return parts.size() > 1 && std::all_of(parts.begin() + 1, parts.end(), [](auto reading) {
             return !PaucalCase(Concat(reading, "/")).empty();
           });
  };
  std::string result;
  size_t copied = 0;
  for (size_t numeral = 0; numeral + 1 < units.size(); ++numeral) {
    if (!paucal(units[numeral].Inside(stream))) continue;
    for (size_t at = numeral + 1;
         at < units.size() && NextToEachOther(stream, units[at - 1], units[at]); ++at) {
      std::vector<std::string_view> own = Split(units[at].Inside(stream), "/");
      if (own.size() < 2) break;
      const bool noun = std::all_of(own.begin() + 1, own.end(), IsNounReading);
      const bool adjective = std::all_of(own.begin() + 1, own.end(), IsAdjectiveReading);
      if ((!noun && !adjective) || std::none_of(own.begin() + 1, own.end(), counted)) break;
      own.erase(std::remove_if(own.begin() + 1, own.end(), std::not_fn(counted)), own.end());
      std::string kept(own.front());
      for (size_t i = 1; i < own.size(); ++i) kept += Concat("/", own[i]);
      result += Concat(stream.substr(copied, units[at].begin + 1 - copied), kept);
      copied = units[at].end;
      numeral = at;
      if (noun) break;
    }
  }
  return Concat(result, stream.substr(copied));
}

/// Passes what stands between each "^" and "$" through `rewrite`, once for each distinct word. The
/// filter serves text after text, and forgets its words when it holds many, so as not to grow
/// without end.
Filter WordFilter(Language from, std::string (*rewrite)(std::string, Language)) {
  using Rewritten = std::unordered_map<std::string, std::string>;
  constexpr size_t kMostWords = 100'000;
  return [=, rewritten = Rewritten()](std::string_view stream) mutable {
    if (rewritten.size() > kMostWords) rewritten.clear();
    std::string result;
    for (size_t start; (start = stream.find('^')) != stream.npos;) {
      const std::string word(Before(stream.substr(start + 1), "$"));
      const auto [entry, is_new] = rewritten.try_emplace(word);
      if (is_new) entry->second = rewrite(word, from);
      result.append(stream.substr(0, start + 1)).append(entry->second);
      stream.remove_prefix(start + 1 + word.size());
    }
    return Concat(result, stream);
  };
}

}  // namespace

Filter Ranking(Language from) {
  return [from, words = WordFilter(from, WithLikelyReadings)](std::string_view stream) mutable {
    std::string ranked = WithoutLocativesAlone(WithSingularBeforeANumber(
        WithObjectsOfVerbs(WithAgreeingParticiples(WithAgreeingAdjectives(words(stream))))));
    return from == Language::kBelarusian ? WithCountedPlurals(ranked) : ranked;
  };
}

Filter Correction(Language from) {
  return [from, words = WordFilter(from, CorrectedWord)](std::string_view stream) mutable {
    std::string corrected = WithCountedNouns(WithTheirCompany(words(stream), from), from);
    return from == Language::kRussian ? WithBelarusianGovernment(corrected) : corrected;
  };
}

}  // namespace vrk::language
