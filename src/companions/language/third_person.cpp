#include "companions/language/third_person.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/respelling.h"
#include "companions/language/spelling.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The forms that a preposition governs, each with the one that stands without it. The
/// prepositional case, "о нём", has no other.
constexpr std::pair<std::string_view, std::string_view> kAfterPreposition[] = {
    {"него"_cp, "его"_cp}, {"нему"_cp, "ему"_cp}, {"ним"_cp, "им"_cp},
    {"неё"_cp, "её"_cp},   {"нее"_cp, "ее"_cp},   {"ней"_cp, "ей"_cp},
    {"нею"_cp, "ею"_cp},   {"них"_cp, "их"_cp},   {"ними"_cp, "ими"_cp}};

/// Whether `previous`, the word one blank before a pronoun, is a preposition that governs it.
bool IsPreposition(std::string_view previous) {
  return Lexicon::Of(Language::kRussian).HasReadingWith(previous, "<pr>");
}

/// Whether `next`, the word one blank after a pronoun, is a noun or an adjective of an oblique
/// case in every reading, whose owner the pronoun names: "с её назначением", "в их интересах",
/// where "от неё плоды" and "у него права" keep the pronoun the preposition's.
bool IsOwned(std::string_view next) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(ToLower(next));
  return !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
    const std::string_view tags = reading.output;
    return (Contains(tags, "<n>") || Contains(tags, "<adj>")) && !Contains(tags, "<nom>") &&
           !Contains(tags, "<acc>");
  });
}

/// The form of `word` without a preposition, keeping its capital; none where it is no such form.
std::optional<std::string> WithoutPreposition(std::string_view word) {
  const std::string lower = ToLower(word);
  for (const auto& [governed, alone] : kAfterPreposition) {
    if (lower != governed) continue;
    std::string form(alone);
    if (word.front() != lower.front()) form = Concat(ToUpper(form.substr(0, 1)), form.substr(1));
    return form;
  }
  return std::nullopt;
}

}  // namespace

std::string WithPronounsOfTheirPlace(std::string_view text) {
  return WithWordsInstead(text, [](std::span<const std::string_view> words, size_t i) {
    const std::string_view word = words[i];
    std::optional<std::string> instead = WithoutPreposition(word);
    if (!instead) return instead;
    // Only a preposition one blank before governs the pronoun.
    const bool governed = i > 0 && OneBlankApart(words[i - 1], word) && IsPreposition(words[i - 1]);
    // Only a genitive owns, and stands as the possessive that it is: "с её назначением", where "о
    // ней органу" speaks of her to a body.
    constexpr std::string_view kPossessives[] = {"его"_cp, "её"_cp, "ее"_cp, "их"_cp};
    const bool owner = i + 1 < words.size() && OneBlankApart(word, words[i + 1]) &&
                       std::ranges::count(kPossessives, ToLower(*instead)) > 0 &&
                       IsOwned(words[i + 1]);
    return governed && !owner ? std::nullopt : instead;
  });
}

std::string WithLocativePronouns(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  const auto locative = [](std::string_view reading) { return Contains(reading, "<loc>"); };
  for (size_t i = 1; i < units.size(); ++i) {
    const std::string_view inside = units[i].Inside(stream);
    if (!Contains(inside, "<prn><pers>") || !Contains(inside, "<ins>")) continue;
    const std::vector<std::string_view> readings = ReadingsOf(stream, units[i]);
    const bool pronoun = !readings.empty() && Contains(readings.front(), "<prn><pers>");
    const size_t instrumentals = std::ranges::count_if(
        readings, [](std::string_view reading) { return Contains(reading, "<ins>"); });
    if (!pronoun || std::ranges::none_of(readings, locative) || instrumentals == 0 ||
        instrumentals == readings.size() || !NextToEachOther(stream, units[i - 1], units[i])) {
      continue;
    }
    const std::vector<std::string_view> before = ReadingsOf(stream, units[i - 1]);
    const bool governed = std::ranges::any_of(before, [](std::string_view reading) {
      return Contains(reading, "<pr>") &&
             IsOn(WordList::kLocativePrepositions, HeadwordOf(reading));
    });
    if (!governed) continue;
    // The analyser's grammar reads "ім" and "ёй" as instrumentals there: those readings go.
    std::string kept(Before(units[i].Inside(stream), "/"));
    for (const std::string_view reading : readings) {
      if (!Contains(reading, "<ins>")) kept += Concat("/", reading);
    }
    result.Replace(units[i], kept);
  }
  return result.Whole();
}

namespace {

/// Whether the word after the demonstrative at `at` is none that it may go with: a verb but a
/// participle, or text held back plainly, which a verb is far more often than a noun. Held text
/// may end the stream, as in "Гэта мае значэнне.", whose verb, noun and stop are all held.
bool StandsAlone(std::string_view stream, std::span<const Unit> units, size_t at) {
  if (at + 1 >= units.size()) return stream.substr(units[at].end + 1).starts_with("[]");
  const std::string_view between =
      stream.substr(units[at].end + 1, units[at + 1].begin - units[at].end - 1);
  if (between == "[]") return true;
  const std::string_view next = Before(units[at + 1].Inside(stream), "/");
  // A participle goes with a noun as an adjective does: "гэты населены пункт".
  const bool verb =
      (Contains(next, "<vblex>") && !Contains(next, "<pp>")) || Contains(next, "<vbser>");
  return between == " " && verb;
}

/// A Belarusian possessive that is also a personal pronoun, and that pronoun's dictionary forms and
/// the tags of its gender and number.
struct Pronoun {
  std::string_view possessive, belarusian, russian, gender_and_number;
};

constexpr Pronoun kPronouns[] = {{"яго"_cp, "ён"_cp, "он"_cp, "<m><sg>"},
                                 {"яе"_cp, "яна"_cp, "она"_cp, "<f><sg>"},
                                 {"іх"_cp, "яны"_cp, "они"_cp, "<mfn><pl>"}};

/// A Belarusian preposition before which a possessive may be a pronoun, and the Russian
/// preposition where the dictionaries give another: "у яго" is "у него", where "у яго доме" is "в
/// его доме". Each governs the pronoun in the genitive or the accusative, whose Russian forms after
/// a preposition are one, "него".
/// "пра" is "о" with the prepositional, "о нём". After a verb of motion "у" keeps its Russian
/// "в": "увайшоў у яго" is "вошёл в него".
struct PronounCase {
  std::string_view preposition, russian = {}, case_tags = "<gen><pprep>";
};

constexpr PronounCase kPronounCases[] = {
    {"да"_cp},    {"у"_cp, "у"_cp}, {"ад"_cp},
    {"для"_cp},   {"без"_cp},       {"каля"_cp},
    {"пасля"_cp}, {"на"_cp},        {"пра"_cp, "о"_cp, "<prp>"},
    {"праз"_cp}};

/// The words of arrival and of turning to someone, after which "да яго" names whom a thing
/// reaches, whatever follows: "паступлення да яго дакумента" is "поступления к нему документа".
constexpr std::string_view kReachingWords[] = {
    "паступленне"_cp, "паступіць"_cp, "паступаць"_cp,  "звярнуцца"_cp,  "звяртацца"_cp,
    "схіліць"_cp,     "схіляць"_cp,   "прымяніць"_cp,  "прымяняць"_cp,  "прад'явіць"_cp,
    "прад'яўляць"_cp, "дайсці"_cp,    "накіраваць"_cp, "накіроўваць"_cp};

template <typename Table, typename Key>
const auto* Find(const Table& table, const std::string& headword, Key key) {
  const auto found = std::ranges::find_if(
      table, [&](const auto& row) { return PlainSpelling(key(row)) == headword; });
  return found == std::end(table) ? nullptr : &*found;
}

std::string_view SourceOf(std::string_view stream, const Unit& unit) {
  return Before(unit.Inside(stream), "/");
}

/// A Belarusian demonstrative that stands for a noun where none follows it, in the cases in which
/// it does, and the Russian pronoun that it is then, or none where it is the Russian one's own:
/// "калі той парушыў" is "если тот нарушил", and "гэта мае значэнне" "это имеет значение".
struct Demonstrative {
  std::string_view word;
  std::string_view cases[2];
  std::string_view russian = {};
};

constexpr Demonstrative kDemonstratives[] = {{"той"_cp, {"<nom>", {}}},
                                             {"гэты"_cp, {"<nom>", "<acc>"}, "это"}};

/// The last case tag of a reading.
std::string_view CaseOf(std::string_view reading) {
  constexpr std::string_view kCases[] = {"<nom>", "<gen>", "<dat>", "<acc>", "<ins>", "<loc>"};
  for (const std::string_view tag : kCases) {
    if (Contains(reading, tag)) return tag;
  }
  return {};
}

/// Whether the word after the possessive at `at` is what it owns: a noun, an adjective, a numeral
/// or a determiner next to it, or text held back, which may be one.
bool OwnsTheNext(std::string_view stream, std::span<const Unit> units, size_t at) {
  if (at + 1 >= units.size()) return false;
  const std::string_view between =
      stream.substr(units[at].end + 1, units[at + 1].begin - units[at].end - 1);
  if (between.starts_with('[')) return true;
  constexpr std::string_view kOwned[] = {"<n>", "<np>", "<adj>", "<num>", "<det>"};
  const std::string_view next = SourceOf(stream, units[at + 1]);
  const auto owned = [&](std::string_view tags) {
    return std::ranges::any_of(kOwned, [&](std::string_view tag) { return Contains(tags, tag); });
  };
  if (between != " ") return false;
  if (owned(next)) return true;
  // A noun that the tagger took for an adverb is still one: "каля яго дома".
  return Contains(next, "<adv>") &&
         std::ranges::any_of(Lexicon::Of(Language::kBelarusian).Readings(HeadwordOf(next)),
                             [&](const Reading& reading) { return owned(reading.output); });
}

/// Whether the word before the preposition at `at` is a verb of motion into a place, after which
/// "у" keeps its sense "into".
bool AfterAVerbOfMotion(std::string_view stream, std::span<const Unit> units, size_t at) {
  return at >= 1 && NextToEachOther(stream, units[at - 1], units[at]) &&
         IsOn(WordList::kVerbsOfMotion, HeadwordOf(SourceOf(stream, units[at - 1])));
}

/// What the possessive at `at` and the preposition before it hold as a personal pronoun in the
/// case that the preposition governs; none where it is no pronoun there.
std::optional<std::pair<std::string, std::string>> PersonalPronounAt(std::string_view stream,
                                                                     std::span<const Unit> units,
                                                                     size_t at) {
  const std::string_view source = SourceOf(stream, units[at]);
  if (at == 0 || !Contains(source, "<det><pos>") ||
      !NextToEachOther(stream, units[at - 1], units[at])) {
    return std::nullopt;
  }
  const Pronoun* pronoun =
      Find(kPronouns, HeadwordOf(source), [](const Pronoun& row) { return row.possessive; });
  const std::string_view preposition = SourceOf(stream, units[at - 1]);
  const auto* governed = Contains(preposition, "<pr>")
                             ? Find(kPronounCases, HeadwordOf(preposition),
                                    [](const PronounCase& row) { return row.preposition; })
                             : nullptr;
  if (!pronoun || !governed) return std::nullopt;
  // After a noun of arrival the genitive that follows is what arrives, "паступлення да яго
  // дакумента"; after a verb the possessive owns it, "звярнуўся да яго адваката".
  const std::string_view before = at >= 2 ? SourceOf(stream, units[at - 2]) : "";
  const bool reaching = at >= 2 && NextToEachOther(stream, units[at - 2], units[at - 1]) &&
                        Contains(before, "<n>") &&
                        Find(kReachingWords, HeadwordOf(before), std::identity());
  if (!reaching && OwnsTheNext(stream, units, at)) return std::nullopt;
  const std::string tags = Concat("<prn><pers><p3>", pronoun->gender_and_number);
  std::string own_preposition(units[at - 1].Inside(stream));
  if (!governed->russian.empty() && !AfterAVerbOfMotion(stream, units, at - 1)) {
    const std::string written = FromDictionary(Before(preposition, "<"));
    own_preposition = Concat(preposition, "/",
                             ToUtf8(CasedLike(written, std::string(governed->russian))), "<pr>");
  }
  // The pronoun keeps the letter case of the possessive: "ДА ЯГО" is "К НЕМУ".
  const std::string possessive = FromDictionary(Before(source, "<"));
  const auto cased = [&](std::string_view form) {
    return ToUtf8(CasedLike(possessive, std::string(form)));
  };
  return std::pair(std::move(own_preposition),
                   Concat(cased(pronoun->belarusian), tags, "<gen>/", cased(pronoun->russian), tags,
                          governed->case_tags));
}

}  // namespace

std::string WithPersonalPronounsAfterPrepositions(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t i = 0; i < units.size(); ++i) {
    if (const auto pronoun = PersonalPronounAt(stream, units, i)) {
      result.Replace(units[i - 1], pronoun->first);
      result.Replace(units[i], pronoun->second);
    }
  }
  return result.Whole();
}

std::string WithDemonstrativesAlone(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t i = 0; i < units.size(); ++i) {
    const std::string_view inside = units[i].Inside(stream);
    if (!Contains(inside, "<det><dem>")) continue;
    const auto* row = Find(kDemonstratives, HeadwordOf(inside),
                           [](const Demonstrative& demonstrative) { return demonstrative.word; });
    if (!row) continue;
    const std::string_view source = Before(inside, "/");
    const std::string_view case_tag = CaseOf(source);
    const bool of_case = std::ranges::count(row->cases, case_tag) > 0;
    if (!of_case || !StandsAlone(stream, units, i)) continue;
    std::string pronoun(inside);
    if (row->russian.empty()) {
      ReplaceAll(pronoun, "<det><dem>", "<prn><dem>");
    } else {
      const std::string written = FromDictionary(Before(source, "<"));
      const std::string russian = ToUtf8(CasedLike(written, FromUtf8(row->russian)));
      pronoun = Concat(source, "/", russian, "<prn><dem><nt><sg>", case_tag);
    }
    result.Replace(units[i], pronoun);
  }
  return result.Whole();
}

}  // namespace vrk::language
