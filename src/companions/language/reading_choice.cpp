// The readings that a word's neighbours choose in the stages' stream: agreement, objects, numbers
// and locatives.
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "companions/language/corrections.h"
#include "companions/language/held_words.h"
#include "companions/language/lexicon.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// A unit of the stream written anew with those of `readings` that `keep` takes, in their order.
template <typename Keep>
std::string WithReadings(std::string_view unit, std::span<const std::string_view> readings,
                         Keep keep) {
  std::string kept(Before(unit, "/"));
  for (const std::string_view reading : readings) {
    if (keep(reading)) kept += Concat("/", reading);
  }
  return kept;
}

/// The same with all of them.
std::string WithReadings(std::string_view unit, std::span<const std::string_view> readings) {
  return WithReadings(unit, readings, [](std::string_view) { return true; });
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

/// Whether a preposition governs the locative: "да пачатку" holds a genitive, "у парадку" a
/// locative.
bool GovernsTheLocative(const std::string& preposition) {
  return IsOn(WordList::kLocativePrepositions, preposition);
}

/// The prepositions of either language that govern one case alone, as their plain dictionary
/// forms, with that case: the genitive of "для", the accusative of Belarusian "пра" and "праз",
/// "пра клас" and "пра гэта", which the analyser also reads as nominatives, and the prepositional
/// of "при", "при жизни", no genitive, and of "о", "о правовой помощи", no genitive either.
constexpr std::pair<std::string_view, std::string_view> kPrepositionsOfOneCase[] = {
    {"для"_cp, "<gen>"},   {"без"_cp, "<gen>"},    {"до"_cp, "<gen>"},    {"от"_cp, "<gen>"},
    {"из"_cp, "<gen>"},    {"после"_cp, "<gen>"},  {"кроме"_cp, "<gen>"}, {"около"_cp, "<gen>"},
    {"среди"_cp, "<gen>"}, {"ад"_cp, "<gen>"},     {"да"_cp, "<gen>"},    {"каля"_cp, "<gen>"},
    {"пасля"_cp, "<gen>"}, {"акрамя"_cp, "<gen>"}, {"сярод"_cp, "<gen>"}, {"пра"_cp, "<acc>"},
    {"праз"_cp, "<acc>"},  {"при"_cp, "<prp>"},    {"пры"_cp, "<loc>"},   {"о"_cp, "<prp>"},
    {"об"_cp, "<prp>"},    {"обо"_cp, "<prp>"}};

/// Whether the noun at `at` may be an instrumental after a participle, whose agent it names: the
/// participle comes just before, or stands held back, "[]", right after the preposition, as in "у
/// ўстаноўленым законам парадку".
bool IsAgentOfParticiple(std::span<const Unit> units, size_t at, std::string_view stream) {
  if (at == 0 || !Contains(units[at].Inside(stream), "<ins>")) return false;
  const Unit& earlier = units[at - 1];
  if (NextToEachOther(stream, earlier, units[at])) {
    return Contains(earlier.Inside(stream), "<pp>");
  }
  const std::string_view between =
      stream.substr(earlier.end + 1, units[at].begin - earlier.end - 1);
  const auto blank = [](char sign) { return sign == ' '; };
  const size_t first = between.find_first_not_of(' ');
  const std::string_view mark = first == between.npos ? "" : between.substr(first);
  const size_t length = mark.starts_with("[]")           ? 2
                        : mark.starts_with(kUnknownWord) ? kUnknownWord.size()
                                                         : 0;
  const bool held = length > 0 && std::all_of(mark.begin() + length, mark.end(), blank);
  return held && Contains(earlier.Inside(stream), "<pr>");
}

/// Whether two units stand in one phrase: a blank apart, joined as the parts of a compound are,
/// "учебно-воспитательное", or over one word alone that the analyser lacks, "иную оплачиваемую
/// должность".
bool InOnePhrase(std::string_view stream, const Unit& first, const Unit& second) {
  const std::string_view between = stream.substr(first.end + 1, second.begin - first.end - 1);
  return between == " " || between.empty() || between == kUnknownWord;
}

/// Whether every reading of a unit is a preposition's.
bool IsPreposition(std::span<const std::string_view> readings) {
  return !readings.empty() && std::ranges::all_of(readings, [](std::string_view reading) {
    return Contains(reading, "<pr>");
  });
}

/// The units of the phrase that the preposition `units[at]` governs, up to and with its noun:
/// adjectives, participles, numerals and the parts of a compound, "в специальное
/// учебно-воспитательное учреждение". Empty where no noun ends it within a few words.
std::vector<size_t> GovernedPhrase(std::string_view stream, std::span<const Unit> units,
                                   size_t at) {
  constexpr size_t kMostWords = 6;
  const auto declined = [](std::string_view reading) {
    return (IsAdjectiveReading(reading) || Contains(reading, "<pp>") ||
            Contains(reading, "<num>")) &&
           !Contains(reading, "<prn>");
  };
  const auto part_of_compound = [](std::string_view reading) {
    return Contains(reading, "<cmp>") || Contains(reading, "<guio>");
  };
  std::vector<size_t> phrase;
  // The agreements of each word before the noun, which the noun must share: "об этом орган"
  // holds a pronoun and an object.
  std::vector<std::vector<std::string>> agreements;
  for (size_t next = at + 1; next < units.size() && next <= at + kMostWords &&
                             InOnePhrase(stream, units[next - 1], units[next]);
       ++next) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[next]);
    if (own.empty()) break;
    phrase.push_back(next);
    if (std::ranges::all_of(own, [](std::string_view reading) {
          return IsNounReading(reading) && !Contains(reading, "<prn>");
        })) {
      const bool agrees = std::ranges::all_of(agreements, [&](const auto& word) {
        return std::ranges::any_of(own, [&](std::string_view reading) {
          return std::ranges::count(word, AgreementOf(reading)) > 0;
        });
      });
      return agrees ? phrase : std::vector<size_t>();
    }
    if (std::ranges::all_of(own, part_of_compound)) continue;
    if (!std::ranges::all_of(own, declined)) break;
    std::vector<std::string>& word = agreements.emplace_back();
    for (const std::string_view reading : own) word.push_back(AgreementOf(reading));
  }
  return {};
}

}  // namespace

namespace {

/// A unit written anew: which, and what it holds.
using Rewritten = std::optional<std::pair<Unit, std::string>>;

/// Writes anew, for every two units next to each other in a phrase, the one that `choose` gives
/// anew.
template <typename Choose>
std::string WithNeighboursChosen(std::string_view stream, Choose choose) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    if (!InOnePhrase(stream, units[i], units[i + 1])) continue;
    if (const Rewritten rewritten = choose(units[i], units[i + 1])) {
      result.Replace(rewritten->first, rewritten->second);
    }
  }
  return result.Whole();
}

/// Whether a reading agrees with the noun after it as an adjective does: an adjective's, a
/// participle's, "ва ўпаўнаважаным банку", or a pronoun's that defines, "все решения".
bool IsAttributiveReading(std::string_view reading) {
  return IsAdjectiveReading(reading) || Contains(reading, "<pp>") ||
         Contains(reading, "<prn><def>");
}

/// The noun after an adjective in the readings that agree with the adjective's, where the
/// adjective is one in every reading and only some of the noun's agree: "государственной
/// регистрации" is a singular, never the plural "регистрации", and "принятые решения" a plural,
/// never the genitive "решения".
std::string WithNounsAgreeingWithTheirAdjectives(std::string_view stream) {
  return WithNeighboursChosen(stream, [&](const Unit& adjective, const Unit& noun) -> Rewritten {
    std::vector<std::string> adjectives;
    for (const std::string_view reading : ReadingsOf(stream, adjective)) {
      if (!IsAttributiveReading(reading) || IsNounReading(reading)) return std::nullopt;
      adjectives.push_back(AgreementOf(reading));
    }
    if (adjectives.empty()) return std::nullopt;
    const std::vector<std::string_view> own = ReadingsOf(stream, noun);
    const auto agrees = [&](std::string_view reading) {
      return std::ranges::count(adjectives, AgreementOf(reading)) > 0;
    };
    const auto is_noun = [](std::string_view reading) {
      return IsNounReading(reading) && !IsAdjectiveReading(reading);
    };
    const size_t agreeing = std::ranges::count_if(own, agrees);
    if (agreeing == 0 || agreeing == own.size() || !std::ranges::all_of(own, is_noun)) {
      return std::nullopt;
    }
    return std::pair(noun, WithReadings(noun.Inside(stream), own, agrees));
  });
}

/// The adjective before a noun, or before an adjective, in the readings that agree with one of
/// the other's.
std::string AdjectivesAgreeingWithTheirNouns(std::string_view stream) {
  return WithNeighboursChosen(stream, [&](const Unit& adjective, const Unit& noun) -> Rewritten {
    const std::vector<std::string_view> own = ReadingsOf(stream, adjective);
    const auto attributive = IsAttributiveReading;
    if (own.size() < 2 || std::ranges::none_of(own, attributive)) return std::nullopt;
    std::vector<std::string> nouns;
    const std::vector<std::string_view> next = ReadingsOf(stream, noun);
    for (const std::string_view reading : next) {
      if (IsNounReading(reading) && !IsAdjectiveReading(reading)) {
        nouns.push_back(AgreementOf(reading));
      }
    }
    // An adjective before another agrees with that one, which agrees with their noun: "иной
    // творческой деятельности" holds no masculine. A participle may govern the other's phrase,
    // "лишённые родительских прав", and a word that may be a noun be that one's noun.
    const bool before_adjective = std::ranges::all_of(own, IsAdjectiveReading) &&
                                  !std::ranges::any_of(own, IsNounReading) && !next.empty() &&
                                  std::ranges::all_of(next, IsAdjectiveReading);
    if (nouns.empty() && before_adjective) {
      for (const std::string_view reading : next) nouns.push_back(AgreementOf(reading));
    }
    const auto agrees = [&](std::string_view reading) {
      const std::string agreement = AgreementOf(reading);
      return attributive(reading) && !agreement.empty() && std::ranges::count(nouns, agreement) > 0;
    };
    const size_t agreeing = std::ranges::count_if(own, agrees);
    if (agreeing == 0 || agreeing == own.size()) return std::nullopt;
    return std::pair(adjective, WithReadings(adjective.Inside(stream), own, agrees));
  });
}

/// Whether a reading may be read as a dative.
bool IsDativeReading(std::string_view reading) { return Contains(reading, "<dat>"); }

/// The noun that a verb's dative object ends in, from `first` over up to `most_adjectives`
/// adjectives that may be datives: "паведамляе падатковым органам". A pronoun may read as a noun,
/// and is left as the stages read it.
std::optional<size_t> DativeNounAfter(std::string_view stream, std::span<const Unit> units,
                                      size_t first, size_t most_adjectives) {
  const auto noun = [](std::string_view reading) {
    return IsNounReading(reading) && !Contains(reading, "<prn>");
  };
  for (size_t at = first; at < units.size() && at <= first + most_adjectives; ++at) {
    if (at > first && !NextToEachOther(stream, units[at - 1], units[at])) break;
    std::vector<std::string_view> dative = ReadingsOf(stream, units[at]);
    std::erase_if(dative, std::not_fn(IsDativeReading));
    if (dative.empty()) break;
    if (std::ranges::all_of(dative, noun)) return at;
    if (!std::ranges::all_of(dative, IsAdjectiveReading)) break;
  }
  return std::nullopt;
}

/// The animacy tag of a noun's first reading, "<nn>" or "<aa>", which its adjectives take in the
/// accusative: "налоговые органы", but "местных жителей".
std::string AnimacyOf(std::span<const std::string_view> noun) {
  for (const std::string_view reading : noun) {
    for (const std::string_view tag : {"<nn>", "<aa>"}) {
      if (Contains(reading, tag)) return std::string(tag);
    }
  }
  return {};
}

/// A unit with its dative readings alone, read as accusatives, which the other language's verb
/// governs. An adjective's animacy of either kind, "<an>", becomes its noun's.
std::string AsAccusative(std::string_view unit, std::span<const std::string_view> readings,
                         std::string_view animacy) {
  std::string kept = WithReadings(unit, readings, IsDativeReading);
  ReplaceAll(kept, "<dat>", "<acc>");
  if (!animacy.empty()) ReplaceAll(kept, "<an>", animacy);
  return kept;
}

}  // namespace

std::string WithAgreeingAdjectives(std::string_view stream) {
  return WithNounsAgreeingWithTheirAdjectives(AdjectivesAgreeingWithTheirNouns(stream));
}

std::string WithAgreeingParticiples(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](const Unit& unit) { return ReadingsOf(stream, unit); };
  const auto agreeing = [](std::string_view reading) {
    return Contains(reading, "<pp>") || IsAdjectiveReading(reading);
  };
  RewrittenStream result(stream);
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
    result.Replace(word, WithReadings(word.Inside(stream), own, agrees));
  }
  return result.Whole();
}

namespace {

/// Whether the object of a verb may begin at `units[at]`, and whether it is then an accusative
/// alone: after a verb that the stages do not see, or after an infinitive, which has no subject
/// after it, "принять наследство"; after another transitive verb the grammar still decides.
std::optional<bool> ObjectMayBeginAt(std::string_view stream, std::span<const Unit> units,
                                     size_t at) {
  // An active participle has no subject after it either: "получивший образование".
  const auto active = [](std::string_view reading) { return Contains(reading, "<actv>"); };
  const auto transitive = [&](std::string_view reading) {
    return Contains(reading, "<vblex>") &&
           (Contains(reading, "<tv>") || IsOn(WordList::kTransitiveVerbs, HeadwordOf(reading))) &&
           (!Contains(reading, "<pp") || active(reading)) && !Contains(reading, "<gpr") &&
           !Contains(reading, "<gna");
  };
  const size_t after = at == 0 ? 0 : units[at - 1].end + 1;
  if (std::string_view(stream.data() + after, units[at].begin - after).ends_with(kBeforeObject)) {
    return true;
  }
  if (at == 0 || !NextToEachOther(stream, units[at - 1], units[at])) return std::nullopt;
  const std::vector<std::string_view> verb = ReadingsOf(stream, units[at - 1]);
  if (verb.empty() || !std::ranges::all_of(verb, transitive)) return std::nullopt;
  return std::ranges::all_of(verb, [&](std::string_view reading) {
    return Contains(reading, "<inf>") || active(reading);
  });
}

}  // namespace

std::string WithObjectsOfVerbs(std::string_view stream) {
  constexpr size_t kMaxWordsOfObject = 3;
  const std::vector<Unit> units = UnitsOf(stream);
  const auto accusative = [](std::string_view reading) { return Contains(reading, "<acc>"); };
  const auto nominative = [](std::string_view reading) { return Contains(reading, "<nom>"); };
  const auto genitive = [](std::string_view reading) { return Contains(reading, "<gen>"); };
  RewrittenStream result(stream);
  for (size_t first = 0; first < units.size(); ++first) {
    const std::optional<bool> only_accusative = ObjectMayBeginAt(stream, units, first);
    if (!only_accusative) continue;
    // The object may follow the phrase of a preposition, "представлять в суд отчет", where it
    // may be no genitive of that phrase's noun: "сообщить о фактах обращения".
    size_t start = first;
    if (IsPreposition(ReadingsOf(stream, units[first]))) {
      const std::vector<size_t> phrase = GovernedPhrase(stream, units, first);
      if (phrase.empty() || phrase.back() + 1 >= units.size() ||
          !NextToEachOther(stream, units[phrase.back()], units[phrase.back() + 1]) ||
          std::ranges::any_of(ReadingsOf(stream, units[phrase.back() + 1]), genitive)) {
        continue;
      }
      start = phrase.back() + 1;
    }
    for (size_t at = start; at < units.size() && at < start + kMaxWordsOfObject &&
                            (at == start || InOnePhrase(stream, units[at - 1], units[at]));
         ++at) {
      std::vector<std::string_view> word = ReadingsOf(stream, units[at]);
      if (!std::ranges::any_of(word, accusative) || !std::ranges::any_of(word, nominative)) break;
      if (*only_accusative) std::erase_if(word, std::not_fn(accusative));
      std::ranges::stable_partition(word, accusative);
      result.Replace(units[at], WithReadings(units[at].Inside(stream), word));
      first = at;
      if (std::ranges::any_of(word, IsNounReading)) break;
    }
  }
  return result.Whole();
}

std::string WithDativesOfVerbs(std::string_view stream) {
  constexpr size_t kMostAdjectives = 2;
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](size_t at) { return ReadingsOf(stream, units[at]); };
  const auto after_mark = [&](size_t at) {
    const size_t after = at == 0 ? 0 : units[at - 1].end + 1;
    return std::string_view(stream.data() + after, units[at].begin - after)
        .ends_with(kBeforeDative);
  };
  RewrittenStream result(stream);
  for (size_t first = 0; first < units.size(); ++first) {
    if (!after_mark(first)) continue;
    const std::optional<size_t> noun = DativeNounAfter(stream, units, first, kMostAdjectives);
    if (!noun) continue;
    const std::vector<std::string_view> own = readings(*noun);
    const std::string animacy = AnimacyOf(own);
    for (size_t at = first; at < *noun; ++at) {
      result.Replace(units[at], AsAccusative(units[at].Inside(stream), readings(at), animacy));
    }
    result.Replace(units[*noun], AsAccusative(units[*noun].Inside(stream), own, ""));
    first = *noun;
  }
  return result.Whole();
}

std::string WithSingularBeforeANumber(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto readings = [&](const Unit& unit) { return ReadingsOf(stream, unit); };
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
  RewrittenStream result(stream);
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
    result.Replace(units[noun], WithReadings(units[noun].Inside(stream), own, singular));
  }
  return result.Whole();
}

namespace {

/// Whether a noun's reading is a locative.
bool IsLocativeReading(std::string_view reading) {
  constexpr std::string_view kLocatives[] = {"<loc>", "<prp>"};
  return IsNounReading(reading) && std::ranges::any_of(kLocatives, [&](std::string_view tag) {
           return Contains(reading, tag);
         });
}

/// What a step back from a noun towards its preposition finds.
enum class StepBack { kGoOn, kPreposition, kNone };

/// The step back over `units[back - 1]`, a word that the stages see before `units[back]`: a
/// preposition that governs the locative, or one that does not, ends the search; adjectives,
/// numerals, adverbs, conjunctions, participles and nouns may come between.
StepBack StepOver(std::string_view stream, std::span<const Unit> units, size_t back) {
  constexpr std::string_view kBetween[] = {"<adj>",    "<det>", "<num>", "<adv>",
                                           "<cnjcoo>", "<n>",   "<pp>",  "<pprs>"};
  const std::vector<std::string_view> before = ReadingsOf(stream, units[back - 1]);
  const auto preposition = [](std::string_view r) { return Contains(r, "<pr>"); };
  if (std::ranges::any_of(before, preposition)) {
    const bool governs = std::ranges::any_of(before, [&](std::string_view reading) {
      return preposition(reading) && GovernsTheLocative(HeadwordOf(reading));
    });
    return governs ? StepBack::kPreposition : StepBack::kNone;
  }
  const bool may_come_between = std::ranges::all_of(before, [&](std::string_view reading) {
    return std::ranges::any_of(kBetween,
                               [&](std::string_view tag) { return Contains(reading, tag); });
  });
  if (before.empty() || !may_come_between) return StepBack::kNone;
  // A noun in no locative parts the preposition from the nouns after it, which are its own
  // attributes: "у выглядзе пазбаўлення волі" holds "волі" in the genitive. An instrumental, the
  // agent of a participle, does not: "у ўстаноўленым законам парадку".
  if (std::ranges::all_of(before, IsNounReading) &&
      std::ranges::none_of(before, IsLocativeReading) &&
      !IsAgentOfParticiple(units, back - 1, stream)) {
    return StepBack::kNone;
  }
  return StepBack::kGoOn;
}

/// Whether a preposition that governs the locative stands a few words before `units[at]`.
bool AfterLocativePreposition(std::string_view stream, std::span<const Unit> units, size_t at) {
  constexpr size_t kMaxWordsBack = 6;
  for (size_t back = at; back > 0 && at - back < kMaxWordsBack; --back) {
    // A word that the stages do not see, which stands in the stream as "[]", may be anything: the
    // reading stays. A sign or the end of a segment parts the noun from any preposition; a piece
    // may hold several segments, each ended by a zero byte after a "[]" of its own.
    if (!NextToEachOther(stream, units[back - 1], units[back])) {
      const Unit& earlier = units[back - 1];
      const std::string_view between = stream.substr(earlier.end, units[back].begin - earlier.end);
      return !Contains(between, '\0') && Contains(between, '[');
    }
    const StepBack step = StepOver(stream, units, back);
    if (step != StepBack::kGoOn) return step == StepBack::kPreposition;
  }
  return false;
}

}  // namespace

std::string WithoutLocativesAlone(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t i = 0; i < units.size(); ++i) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[i]);
    const size_t locatives = std::ranges::count_if(own, IsLocativeReading);
    if (locatives == 0 || locatives == own.size() || AfterLocativePreposition(stream, units, i)) {
      continue;
    }
    result.Replace(units[i],
                   WithReadings(units[i].Inside(stream), own, std::not_fn(IsLocativeReading)));
  }
  return result.Whole();
}

namespace {

/// Whether a reading is of a personal pronoun in the plain genitive, the form of an owner: "яе".
bool IsOwnersGenitive(std::string_view reading) {
  return Contains(reading, "<prn><pers>") && Contains(reading, "<gen>") &&
         !Contains(reading, "<pprep>");
}

/// Whether the personal pronoun at `at` after a preposition of `case_tag` owns the noun or
/// adjective next to it, which may be of that case: "пра яе падачу", "без яе згоды", where "ад яе
/// плады" takes fruits from her.
bool OwnsTheNext(std::string_view stream, std::span<const Unit> units, size_t at,
                 std::string_view case_tag) {
  if (at + 1 >= units.size() || !NextToEachOther(stream, units[at], units[at + 1])) return false;
  const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
  const std::vector<std::string_view> next = ReadingsOf(stream, units[at + 1]);
  const auto declined = [](std::string_view reading) {
    return IsNounReading(reading) || IsAdjectiveReading(reading);
  };
  const auto of_case = [&](std::string_view reading) { return Contains(reading, case_tag); };
  return std::ranges::any_of(own, IsOwnersGenitive) && !next.empty() &&
         std::ranges::all_of(next, declined) && std::ranges::any_of(next, of_case);
}

}  // namespace

std::string WithTheCaseTheirHeadsGovern(std::string_view stream) {
  constexpr size_t kMaxWordsOfPhrase = 3;
  const std::vector<Unit> units = UnitsOf(stream);
  const auto declined = [](std::string_view reading) {
    return IsNounReading(reading) || IsAdjectiveReading(reading);
  };
  // The case that the preposition or the verb of a unit governs alone; empty for another word.
  const auto governed = [&](const Unit& unit) -> std::string_view {
    for (const std::string_view reading : ReadingsOf(stream, unit)) {
      if (Contains(reading, "<vblex>") && IsOn(WordList::kVerbsOfTheDative, HeadwordOf(reading))) {
        return "<dat>";
      }
      if (!Contains(reading, "<pr>")) continue;
      const auto rule = std::ranges::find(kPrepositionsOfOneCase, HeadwordOf(reading),
                                          &std::pair<std::string_view, std::string_view>::first);
      if (rule != std::end(kPrepositionsOfOneCase)) return rule->second;
    }
    return {};
  };
  RewrittenStream result(stream);
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    const std::string_view case_tag = governed(units[i]);
    if (case_tag.empty()) continue;
    const auto of_case = [&](std::string_view reading) { return Contains(reading, case_tag); };
    for (size_t next = i + 1; next < units.size() && next - i <= kMaxWordsOfPhrase &&
                              NextToEachOther(stream, units[next - 1], units[next]);
         ++next) {
      const std::vector<std::string_view> own = ReadingsOf(stream, units[next]);
      // A possessive keeps its own form and its noun follows: "пра яе падачу" is "о её подаче",
      // where a pronoun that the analyser knows as no possessive is the owner's genitive.
      if (std::ranges::any_of(own, [](std::string_view r) { return Contains(r, "<det><pos>"); })) {
        continue;
      }
      if (OwnsTheNext(stream, units, next, case_tag)) {
        result.Replace(units[next],
                       WithReadings(units[next].Inside(stream), own, IsOwnersGenitive));
        continue;
      }
      if (own.empty() || !std::ranges::all_of(own, declined)) break;
      const size_t matching = std::ranges::count_if(own, of_case);
      if (matching > 0 && matching < own.size()) {
        result.Replace(units[next], WithReadings(units[next].Inside(stream), own, of_case));
      }
      if (std::ranges::any_of(own, IsNounReading)) break;
    }
  }
  return result.Whole();
}

std::string WithoutNominativesAfterPrepositions(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  // A plural keeps its nominative, which the stages turn into an inanimate accusative as written:
  // "на цели, предусмотренные" is "на мэты, прадугледжаныя".
  const auto nominative = [](std::string_view reading) { return Contains(reading, "<sg><nom>"); };
  RewrittenStream result(stream);
  for (size_t at = 0; at < units.size(); ++at) {
    if (!IsPreposition(ReadingsOf(stream, units[at]))) continue;
    for (const size_t member : GovernedPhrase(stream, units, at)) {
      const std::vector<std::string_view> own = ReadingsOf(stream, units[member]);
      // A numeral's case is its own rules' to choose: "за трое суток".
      if (std::ranges::any_of(own, [](std::string_view r) { return Contains(r, "<num>"); })) {
        continue;
      }
      const size_t nominatives = std::ranges::count_if(own, nominative);
      if (nominatives == 0 || nominatives == own.size()) continue;
      result.Replace(units[member],
                     WithReadings(units[member].Inside(stream), own, std::not_fn(nominative)));
    }
  }
  return result.Whole();
}

std::string WithSubjectFirst(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto nominative = [](std::string_view reading) { return Contains(reading, "<nom>"); };
  const auto opens_a_sentence = [&](size_t at) {
    if (at == 0) return true;
    const Unit& earlier = units[at - 1];
    return Contains(earlier.Inside(stream), "<sent>") ||
           Contains(stream.substr(earlier.end, units[at].begin - earlier.end), '\0');
  };
  // So does one after a possessive that opens it, "Его действия", "Её решения", and one that a
  // conjunction joins to that one, "действия или бездействие", which a genitive after a noun
  // that opens it may be: "производства и потребления".
  const auto after_possessive = [&](size_t at) {
    const auto possessive = [](std::string_view reading) {
      return Contains(reading, "<pos>") ||
             (Contains(reading, "<prn><pers>") && Contains(reading, "<gen>"));
    };
    return at > 0 && opens_a_sentence(at - 1) &&
           NextToEachOther(stream, units[at - 1], units[at]) &&
           std::ranges::any_of(ReadingsOf(stream, units[at - 1]), possessive);
  };
  // And one after a plural verb, perhaps over adjectives, as the plural that it is: after one that
  // the stages do not see, "Законом устанавливаются ограничения", or after a short participle,
  // "Законом запрещены ограничения".
  const auto short_plural = [](std::string_view reading) {
    return Contains(reading, "<pp>") && Contains(reading, "<short>") && Contains(reading, "<pl>");
  };
  const auto after_plural_verb = [&](size_t at) {
    constexpr size_t kMostAdjectives = 2;
    for (size_t first = at; at - first <= kMostAdjectives; --first) {
      const size_t after = first == 0 ? 0 : units[first - 1].end + 1;
      if (std::string_view(stream.data() + after, units[first].begin - after)
              .ends_with(kPluralVerb)) {
        return true;
      }
      if (first == 0 || !NextToEachOther(stream, units[first - 1], units[first])) return false;
      const std::vector<std::string_view> before = ReadingsOf(stream, units[first - 1]);
      if (!before.empty() && std::ranges::all_of(before, short_plural)) return true;
      if (!std::ranges::all_of(before, IsAdjectiveReading)) return false;
    }
    return false;
  };
  const auto plural_nominative = [](std::string_view reading) {
    return Contains(reading, "<pl><nom>");
  };
  RewrittenStream result(stream);
  size_t subject = units.size();  // the last noun that may be the subject
  bool plural = false;            // whether that one follows a plural verb
  for (size_t noun = 0; noun < units.size(); ++noun) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[noun]);
    const bool joined = noun >= 2 && subject + 2 == noun &&
                        NextToEachOther(stream, units[subject], units[noun - 1]) &&
                        NextToEachOther(stream, units[noun - 1], units[noun]) &&
                        Contains(units[noun - 1].Inside(stream), "<cnjcoo>");
    const bool after_plural = after_plural_verb(noun) || (joined && plural);
    if (!own.empty() && std::ranges::all_of(own, IsNounReading) &&
        (after_possessive(noun) || joined || after_plural)) {
      subject = noun;
      plural = after_plural;
    }
    const auto first = after_plural ? plural_nominative : nominative;
    if (!(opens_a_sentence(noun) || after_possessive(noun) || joined || after_plural) ||
        own.empty() || !std::ranges::all_of(own, IsNounReading) || first(own.front()) ||
        std::ranges::none_of(own, first)) {
      continue;
    }
    std::string ranked(Before(units[noun].Inside(stream), "/"));
    for (const bool leading : {true, false}) {
      for (const std::string_view reading : own) {
        if (first(reading) == leading) ranked += Concat("/", reading);
      }
    }
    result.Replace(units[noun], ranked);
  }
  return result.Whole();
}

std::optional<size_t> SubjectBefore(std::string_view stream, std::span<const Unit> units, size_t at,
                                    const std::function<bool(std::string_view)>& subject) {
  const auto next_to = [&](size_t first) {
    return NextToEachOther(stream, units[first], units[first + 1]);
  };
  const auto any_reading = [&](size_t unit, const auto& is) {
    return std::ranges::any_of(ReadingsOf(stream, units[unit]), is);
  };
  const auto genitive_noun = [](std::string_view r) {
    return IsNounReading(r) && Contains(r, "<gen>");
  };
  if (at == 0 || !next_to(at - 1)) return std::nullopt;
  if (any_reading(at - 1, subject)) return at - 1;
  if (at >= 2 && next_to(at - 2) && any_reading(at - 1, genitive_noun) &&
      any_reading(at - 2, subject)) {
    return at - 2;
  }
  return std::nullopt;
}

namespace {

bool IsShortNeuter(std::string_view r) { return Contains(r, "<short><nt><sg>"); }

bool IsNeuterSubject(std::string_view r) {
  return IsNounReading(r) && Contains(r, "<nt>") && Contains(r, "<sg><nom>");
}

bool IsFiniteVerb(std::string_view r) {
  return (Contains(r, "<vblex>") || Contains(r, "<vbser>") || Contains(r, "<vbmod>")) &&
         !Contains(r, "<pprs>") && !Contains(r, "<gpr");
}

/// Whether a verb follows in the clause of `units[at]`, where the word is an adverb of it.
bool VerbFollows(std::string_view stream, std::span<const Unit> units, size_t at) {
  const auto ends = [](std::string_view r) { return Contains(r, "<cm>") || Contains(r, "<sent>"); };
  for (size_t next = at + 1; next < units.size(); ++next) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[next]);
    const std::string_view before =
        stream.substr(units[next - 1].end + 1, units[next].begin - units[next - 1].end - 1);
    if (Contains(before, kBeforeObject) || std::ranges::any_of(own, IsFiniteVerb)) return true;
    if (Contains(before, '\0') || std::ranges::any_of(own, ends)) return false;
  }
  return false;
}

/// The short form, which the readings of a word may have lost to its adverb: the adjective's
/// reading of the same spelling as its comparative names it. Empty where there is none.
std::string ShortFormAmong(std::span<const std::string_view> own) {
  const auto found = std::ranges::find_if(own, IsShortNeuter);
  if (found != own.end()) return std::string(*found);
  const auto comparative = std::ranges::find_if(
      own, [](std::string_view r) { return Contains(r, "<adj>") && r.ends_with("<cmp>"); });
  if (comparative == own.end()) return {};
  return Concat(comparative->substr(0, comparative->size() - 5), "<short><nt><sg>");
}

/// Whether `units[at]` ends a predicate: a preposition follows it, "действительно до", or it ends
/// its clause; an adverb goes before the word that it qualifies, "особо охраняемой", "бесплатно
/// участка". A word that the stages do not see counts by its own readings.
bool EndsAPredicate(std::string_view stream, std::span<const Unit> units, const HeldWords& held,
                    size_t at) {
  const auto preposition_or_end = [](std::string_view r) {
    return Contains(r, "<pr>") || Contains(r, "<cm>") || Contains(r, "<sent>");
  };
  if (at + 1 < units.size() && NextToEachOther(stream, units[at], units[at + 1])) {
    return std::ranges::any_of(ReadingsOf(stream, units[at + 1]), preposition_or_end);
  }
  const std::string& next = held.After(units[at]);
  return !next.empty() &&
         std::ranges::any_of(Lexicon::Of(Language::kRussian).Readings(next),
                             [](const Reading& r) { return Contains(r.output, "<pr>"); });
}

}  // namespace

std::string WithShortPredicates(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const auto adverb = [](std::string_view r) { return Contains(r, "<adv>"); };
  const HeldWords held(stream);
  RewrittenStream result(stream);
  for (size_t at = 1; at < units.size(); ++at) {
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    if (std::ranges::none_of(own, adverb) || std::ranges::any_of(own, IsNounReading) ||
        !SubjectBefore(stream, units, at, IsNeuterSubject) ||
        !EndsAPredicate(stream, units, held, at) || VerbFollows(stream, units, at)) {
      continue;
    }
    const std::string reading = ShortFormAmong(own);
    if (reading.empty()) continue;
    result.Replace(units[at], Concat(Before(units[at].Inside(stream), "/"), "/", reading));
  }
  return result.Whole();
}

namespace {

/// The number and case of a reading, "<pl><acc>"; empty for a word without them.
std::string_view NumberAndCase(std::string_view reading) {
  size_t number = reading.find("<sg>");
  if (number == reading.npos) number = reading.find("<pl>");
  return number == reading.npos ? std::string_view() : Before(reading.substr(number), "<@");
}

/// The numbers and cases that the readings of a noun may have, each once, in their order.
std::vector<std::string_view> FormsOf(std::span<const std::string_view> readings) {
  std::vector<std::string_view> forms;
  for (const std::string_view reading : readings) {
    const std::string_view form = NumberAndCase(reading);
    if (std::ranges::count(forms, form) == 0) forms.push_back(form);
  }
  return forms;
}

/// Whether every number and case that `first` may have, `second` may have too.
bool FitsForms(std::span<const std::string_view> first, std::span<const std::string_view> second) {
  const std::vector<std::string_view> forms = FormsOf(second);
  return std::ranges::all_of(
      FormsOf(first), [&](std::string_view form) { return std::ranges::count(forms, form) > 0; });
}

/// Whether every reading is a noun's, none a pronoun's.
bool IsPlainNoun(std::span<const std::string_view> readings) {
  return !readings.empty() && std::ranges::all_of(readings, [](std::string_view reading) {
    return IsNounReading(reading) && !Contains(reading, "<prn>");
  });
}

}  // namespace

std::string WithConjunctsAlike(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  // The readings of each unit as this filter leaves them, so that a list is read from its first.
  std::vector<std::vector<std::string_view>> readings;
  for (const Unit& unit : units) readings.push_back(ReadingsOf(stream, unit));
  const auto joins = [&](size_t at) {
    const std::string_view inside = units[at].Inside(stream);
    return Contains(inside, "<cnjcoo>") || Contains(inside, "<cm>");
  };
  const auto next_to = [&](size_t first) {
    const Unit &unit = units[first], &next = units[first + 1];
    return NextToEachOther(stream, unit, next) ||
           (next.begin == unit.end + 1 && Contains(next.Inside(stream), "<cm>"));
  };
  const auto genitive_noun = [&](size_t at) {
    return IsPlainNoun(readings[at]) && std::ranges::any_of(readings[at], [](std::string_view r) {
             return Contains(r, "<gen>");
           });
  };
  RewrittenStream result(stream);
  for (size_t noun = 2; noun < units.size(); ++noun) {
    const size_t joint = noun - 1;
    if (!joins(joint) || !next_to(joint) || !next_to(joint - 1) || !IsPlainNoun(readings[noun]) ||
        FormsOf(readings[noun]).size() < 2) {
      continue;
    }
    // A comma may end a phrase as well as join a list: a noun after it is one of a list where
    // the list goes on after it, "решения, определения и постановления".
    const bool listed =
        noun + 1 < units.size() && units[noun + 1].begin <= units[noun].end + 2 && joins(noun + 1);
    if (Contains(units[joint].Inside(stream), "<cm>") && !listed) continue;
    // The first noun: the one before the joint, or the one before its genitive where this noun
    // has a genitive of its own after it.
    size_t first = joint - 1;
    const bool own_genitive = noun + 1 < units.size() &&
                              NextToEachOther(stream, units[noun], units[noun + 1]) &&
                              genitive_noun(noun + 1);
    const bool over_genitive = !FitsForms(readings[first], readings[noun]) && own_genitive &&
                               first > 0 && genitive_noun(first) &&
                               NextToEachOther(stream, units[first - 1], units[first]);
    if (over_genitive) --first;
    if (!IsPlainNoun(readings[first]) || !FitsForms(readings[first], readings[noun])) continue;
    std::vector<std::string_view> forms = FormsOf(readings[first]);
    // Where both may have the same forms, the grammar decides, and their order would only sway
    // it; but over the genitive that this noun does not fit, the grammar takes it for that
    // genitive's, and the noun is read as the first is read first: "Заявления работника и
    // требования профсоюза" are both subjects.
    if (over_genitive && FitsForms(readings[noun], readings[first])) forms.resize(1);
    std::vector<std::string_view> alike = readings[noun];
    std::erase_if(alike, [&](std::string_view reading) {
      return std::ranges::count(forms, NumberAndCase(reading)) == 0;
    });
    if (alike.size() == readings[noun].size()) continue;
    readings[noun] = alike;
    result.Replace(units[noun], WithReadings(units[noun].Inside(stream), alike));
  }
  return result.Whole();
}

namespace {

/// Whether a Belarusian numeral counts in the genitive plural, as "пяць" and "сто" do in both
/// languages in the nominative and the accusative, "пяць гадзін" and "пять часов", and as every
/// numeral does in the genitive, "на працягу пяці гадзін".
bool CountsInTheGenitivePlural(std::span<const std::string_view> numeral) {
  const auto as_five = [](std::string_view reading) {
    return Contains(reading, "<num><mfn>") &&
           (Contains(reading, "<nom>") || Contains(reading, "<acc>")) &&
           !IsOn(WordList::kPaucalNumerals, HeadwordOf(reading));
  };
  const auto genitive = [](std::string_view reading) { return Contains(reading, "<gen>"); };
  return !numeral.empty() &&
         (std::ranges::all_of(numeral, as_five) || std::ranges::any_of(numeral, genitive));
}

}  // namespace

std::string WithNounsAfterNumerals(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  const auto genitive_plural = [](std::string_view r) { return Contains(r, "<pl><gen>"); };
  const auto numeral = [](std::string_view r) { return Contains(r, "<num>"); };
  for (size_t at = 1; at < units.size(); ++at) {
    const std::vector<std::string_view> counting = ReadingsOf(stream, units[at - 1]);
    if (counting.empty() || !std::ranges::all_of(counting, numeral)) continue;
    const bool in_genitive = CountsInTheGenitivePlural(counting);
    // The words counted, adjectives up to their noun: "пяць поўных гадзін".
    for (size_t next = at;
         next < units.size() && NextToEachOther(stream, units[next - 1], units[next]); ++next) {
      const std::vector<std::string_view> own = ReadingsOf(stream, units[next]);
      const size_t nouns = std::ranges::count_if(own, IsNounReading);
      const size_t genitives = std::ranges::count_if(own, genitive_plural);
      // "гадзіна" is animate to the analyser, whose accusative "гадзін" is then no genitive.
      if (in_genitive && genitives > 0 && genitives < own.size()) {
        result.Replace(units[next], WithReadings(units[next].Inside(stream), own, genitive_plural));
      } else if (next == at && nouns > 0 && nouns < own.size()) {
        result.Replace(units[next], WithReadings(units[next].Inside(stream), own, IsNounReading));
      }
      if (own.empty() || !std::ranges::all_of(own, IsAdjectiveReading)) break;
    }
  }
  return result.Whole();
}

std::string WithGenitivesOfTheirNouns(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  const auto genitive = [](std::string_view reading) { return Contains(reading, "<gen>"); };
  const auto preposition = [](std::string_view reading) { return Contains(reading, "<pr>"); };
  for (size_t at = 2; at < units.size(); ++at) {
    if (!NextToEachOther(stream, units[at - 2], units[at - 1]) ||
        !NextToEachOther(stream, units[at - 1], units[at])) {
      continue;
    }
    const std::vector<std::string_view> before = ReadingsOf(stream, units[at - 2]);
    const std::vector<std::string_view> head = ReadingsOf(stream, units[at - 1]);
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    const bool governed_noun = std::ranges::any_of(before, preposition) && !head.empty() &&
                               std::ranges::all_of(head, IsNounReading);
    // After a preposition that opens its sentence, or before a verb, it is the subject: "Па
    // дагавору права перадаюцца".
    const bool opens = at == 2 || Contains(units[at - 3].Inside(stream), "<sent>");
    const bool before_verb =
        at + 1 < units.size() && NextToEachOther(stream, units[at], units[at + 1]) &&
        std::ranges::any_of(ReadingsOf(stream, units[at + 1]), [](std::string_view reading) {
          return Contains(reading, "<vblex>") || Contains(reading, "<vbser>");
        });
    const size_t genitives = std::ranges::count_if(own, genitive);
    if (governed_noun && !opens && !before_verb && !own.empty() &&
        std::ranges::all_of(own, IsNounReading) && genitives > 0 && genitives < own.size()) {
      result.Replace(units[at], WithReadings(units[at].Inside(stream), own, genitive));
    }
  }
  return result.Whole();
}

}  // namespace vrk::language
