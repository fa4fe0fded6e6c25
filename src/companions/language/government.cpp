// The cases that a preposition of one language governs where its counterpart governs another.
#include <algorithm>
#include <array>
#include <optional>
#include <ranges>
#include <span>

#include "companions/language/corrections.h"
#include "companions/language/glossary.h"
#include "companions/language/held_words.h"
#include "companions/language/spelling.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// A preposition of the source language with the case that it governs, and its counterpart, which
/// governs another: "к" with the dative is "да" with the genitive, "к ответственности" "да
/// адказнасці", and "по" with the dative "па" with the locative, "по контролю" "па кантролі". The
/// way back, "да" with the genitive is "к" with the dative, "звярнуўся да суда" "обратился к суду".
/// A preposition that also sets a limit has a counterpart for it, which keeps the case: "да" is
/// "до" before a number, in digits or in words, and at the end of a range that `range_start`
/// opens: "да 5 гадоў" is "до 5 лет", "ад двух да сямі" "от двух до семи". It is "до" too before a
/// word that the analyser lacks: that word stays in the genitive, which only "до" governs.
struct Government {
  Language from;
  std::string_view source, source_case, target, target_case;
  std::string_view limit = {}, range_start = {};
  /// The case of a personal pronoun, where it takes a form of its own after a preposition: "па
  /// ёй" is "по ней".
  std::string_view pronoun_case = {};
};

constexpr Government kGovernments[] = {
    {Language::kRussian, "к"_cp, "<dat>", "да"_cp, "<gen>"},
    {Language::kRussian, "по"_cp, "<dat>", "па"_cp, "<loc>"},
    {Language::kBelarusian, "да"_cp, "<gen>", "к"_cp, "<dat>", "до"_cp, "ад"_cp},
    {Language::kBelarusian, "па"_cp, "<loc>", "по"_cp, "<dat>", {}, {}, "<dat><pprep>"},
    {Language::kBelarusian, "пра"_cp, "<acc>", "о"_cp, "<prp>"},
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

/// The case tag of a unit's first translation where that is a feminine singular in a case whose
/// Russian adjective ends alike, "-ой": "<gen>", "<dat>", "<ins>" or "<prp>"; empty for another.
std::string_view FeminineObliqueCaseOf(std::string_view unit) {
  const std::string_view target = Before(unit.substr(Before(unit, "/").size() + 1), "/");
  constexpr std::string_view kAlike[] = {"<gen>", "<dat>", "<ins>", "<prp>"};
  if (!Contains(target, "<f>")) return {};
  for (const std::string_view case_tag : kAlike) {
    if (Contains(target, Concat("<sg>", case_tag))) return case_tag;
  }
  return {};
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
                      Contains(target, rule.source_case) &&
                      NumberOf(inside) == NumberOf(units[noun].Inside(stream));
  if (!agrees) return std::nullopt;
  return std::pair(word, WithCase(inside, rule.source_case, rule.target_case));
}

/// The part of a stream unit before its translations.
std::string_view SourceOf(const Unit& unit, std::string_view stream) {
  return Before(unit.Inside(stream), "/");
}

/// Whether the preposition at `at` sets the limit of a count or of a range: a number or a word
/// that the analyser lacks follows it, or the start of a range comes a few words before it, over
/// nouns, names, adjectives and numbers alone.
bool SetsALimit(std::string_view stream, const std::vector<Unit>& units, size_t at,
                const Government& rule) {
  constexpr size_t kMostWordsInARange = 3;
  if (rule.limit.empty()) return false;
  if (at + 1 < units.size()) {
    const Unit &preposition = units[at], &follower = units[at + 1];
    const std::string_view between =
        stream.substr(preposition.end + 1, follower.begin - preposition.end - 1);
    if (between == kUnknownWord) return true;
    const std::string_view next = SourceOf(follower, stream);
    if (between == " " && (next.starts_with('*') || Contains(next, "<num>"))) return true;
  }
  for (size_t back = at; back > 0 && at - back <= kMostWordsInARange &&
                         NextToEachOther(stream, units[back - 1], units[back]);
       --back) {
    const std::string_view before = SourceOf(units[back - 1], stream);
    if (Contains(before, "<pr>")) return HeadwordOf(before) == PlainSpelling(rule.range_start);
    constexpr std::string_view kInARange[] = {"<n>", "<np>", "<adj>", "<num>", "<det>"};
    const bool in_range = before.starts_with('*') || std::ranges::any_of(kInARange, [&](auto tag) {
                            return Contains(before, tag);
                          });
    if (!in_range) return false;
  }
  return false;
}

}  // namespace

std::optional<std::string_view> CounterpartCase(std::string_view headword,
                                                std::string_view source_case, Language from) {
  for (const Government& rule : kGovernments) {
    if (rule.from == from && PlainSpelling(rule.source) == headword &&
        rule.source_case == source_case) {
      return rule.target_case;
    }
  }
  return std::nullopt;
}

namespace {

/// The rule for a preposition of `from`, by its dictionary form; none where no rule governs it.
const Government* RuleFor(const std::string& headword, Language from) {
  const auto rule = std::ranges::find_if(kGovernments, [&](const Government& government) {
    return government.from == from && PlainSpelling(government.source) == headword;
  });
  return rule == std::end(kGovernments) ? nullptr : &*rule;
}

/// Whether the word at `next` continues the phrase of the word before it: next to it, or over an
/// adjective that the stages do not see, already in the genitive.
bool Joined(std::string_view stream, const std::vector<Unit>& units, size_t next) {
  const Unit& before = units[next - 1];
  return NextToEachOther(stream, before, units[next]) ||
         stream.substr(before.end + 1, units[next].begin - before.end - 1) == kGenitiveBeforeNoun;
}

/// What stands between the word at `at` and the next one, or the end of the stream.
std::string_view After(std::string_view stream, const std::vector<Unit>& units, size_t at) {
  const size_t after = units[at].end + 1;
  const size_t until = at + 1 < units.size() ? units[at + 1].begin : stream.size();
  return stream.substr(after, until - after);
}

/// Whether a noun follows the word at `at` next to it, in the same case.
bool BeforeItsNoun(std::string_view stream, const std::vector<Unit>& units, size_t at) {
  if (at + 1 >= units.size() || !NextToEachOther(stream, units[at], units[at + 1])) return false;
  const std::string_view word = units[at].Inside(stream), next = units[at + 1].Inside(stream);
  const std::string_view word_case = word.substr(std::min(word.size(), word.rfind('<')));
  return Contains(SourceOf(units[at + 1], stream), "<n>") && next.ends_with(word_case);
}

/// Whether no word that a determiner may go with follows the word at `at`: a sign, the end, or a
/// word of another kind, "пра гэта ў орган", "пра тое, што".
bool EndsItsPhrase(std::string_view stream, const std::vector<Unit>& units, size_t at) {
  if (at + 1 >= units.size()) return true;
  const std::string_view between = After(stream, units, at);
  if (between.find('[') != between.npos) return false;
  if (between != " ") return true;
  constexpr std::string_view kDeclined[] = {"<n>", "<np>", "<adj>", "<det>", "<num>", "<prn>"};
  const std::string_view next = SourceOf(units[at + 1], stream);
  return !next.starts_with('*') &&
         std::ranges::none_of(kDeclined, [&](std::string_view tag) { return Contains(next, tag); });
}

/// Whether the word at `at` is the first half of a compound, which keeps its form: "к
/// социально-экономическим правам" is "да сацыяльна-эканамічных правоў".
bool FirstHalf(std::string_view stream, const std::vector<Unit>& units, size_t at) {
  return at + 2 < units.size() && units[at].end + 1 == units[at + 1].begin &&
         units[at + 1].end + 1 == units[at + 2].begin &&
         units[at + 1].Inside(stream).starts_with("-<guio>");
}

/// What a word after a preposition is to the phrase that the preposition governs.
enum class Role { kOwnForm, kApart, kBetween, kEnd };

/// The role of the word at `at` in the phrase of a preposition whose rule is `rule`.
Role RoleInPhrase(std::string_view stream, const std::vector<Unit>& units, size_t at,
                  const Government& rule) {
  const std::string_view word = units[at].Inside(stream);
  const std::string_view target = word.substr(std::min(word.size(), Before(word, "/").size()));
  // A possessive keeps its own form: "к его форме" is "да яго формы", "к их ведению" "да іх
  // вядзення".
  const bool possessive = Contains(target, "<det><pos>") ||
                          (Contains(target, "<prn><pers>") && Contains(target, "<gen>"));
  if (possessive && !Contains(target, rule.source_case)) return Role::kOwnForm;
  // "увесь" and "такі" come before their noun as an adjective does: "па ўсіх умовах", "да такіх
  // звестак".
  const bool determiner = Contains(target, "<prn><def>") ||
                          (Contains(target, "<prn><ind>") && BeforeItsNoun(stream, units, at));
  // A demonstrative without its noun stands for one: "пра гэта" is "об этом", "пра тое, што" "о
  // том, что".
  const bool demonstrative_alone =
      Contains(target, "<det><dem>") && EndsItsPhrase(stream, units, at);
  const bool ends =
      Contains(target, "<n>") || (Contains(target, "<prn>") && !determiner) || demonstrative_alone;
  const bool between = Contains(target, "<adj>") || Contains(target, "<det>") ||
                       Contains(target, "<num>") || Contains(target, "<pp>") || determiner;
  if (!Contains(target, rule.source_case) || !(ends || between)) return Role::kApart;
  return ends ? Role::kEnd : Role::kBetween;
}

/// Whether held back text after the word at `last` is the noun of the phrase, already in the
/// genitive: "к государственным секретам" is "да дзяржаўных сакрэтаў" wherever it stands.
bool BeforeItsHeldBackNoun(std::string_view stream, const std::vector<Unit>& units, size_t last) {
  const std::string_view after = After(stream, units, last);
  const std::string_view mark = after.substr(std::min(after.size(), after.find_first_not_of(' ')));
  return mark.starts_with(kGenitiveNoun);
}

/// Whether a phrase that does not reach its noun is parted from it, and keeps its case: words
/// that the stages do not see part the adjectives from their noun, which keep their case with it,
/// "па ўсіх істотных умовах" is not "по всем существенных условиях"; or held back text does, at
/// the end of the line too. `next` is the place after the phrase, whose last word is at `last`.
bool IsParted(std::string_view stream, const std::vector<Unit>& units, size_t last, size_t next) {
  return next < units.size() ? !Joined(stream, units, next)
                             : Contains(After(stream, units, last), "[");
}

/// The words after the preposition at `preposition` up to its noun, each with the case that the
/// rule gives it, by their places; none where no noun of the preposition's case ends them.
std::optional<std::vector<std::pair<size_t, std::string>>> GovernedPhrase(
    std::string_view stream, const std::vector<Unit>& units, size_t preposition,
    const Government& rule) {
  std::vector<std::pair<size_t, std::string>> phrase;
  bool reaches_its_noun = false;
  size_t next = preposition + 1;
  for (; next < units.size() && Joined(stream, units, next); ++next) {
    if (FirstHalf(stream, units, next)) {
      next += 2;
      if (next >= units.size()) break;
    }
    const Role role = RoleInPhrase(stream, units, next, rule);
    if (role == Role::kOwnForm) continue;
    if (role == Role::kApart) break;
    const std::string_view inside = units[next].Inside(stream);
    const bool pronoun = Contains(inside, "<prn><pers>") && !rule.pronoun_case.empty();
    phrase.emplace_back(
        next, WithCase(inside, rule.source_case, pronoun ? rule.pronoun_case : rule.target_case));
    reaches_its_noun = role == Role::kEnd;
    if (reaches_its_noun) break;
  }
  if (phrase.empty()) return std::nullopt;
  if (!reaches_its_noun && BeforeItsHeldBackNoun(stream, units, phrase.back().first)) {
    return phrase;
  }
  if (!reaches_its_noun && IsParted(stream, units, phrase.back().first, next)) return std::nullopt;
  if (const auto clause = AgreeingAfterComma(stream, units, phrase.back().first, rule)) {
    phrase.push_back(*clause);
  }
  return phrase;
}

/// The phrase that a conjunction joins to the one that ends at `last`, in the same case, which the
/// same preposition governs: "по кредитным договорам и договорам займа" is "па крэдытных
/// дагаворах і дагаворах пазыкі". None where no noun of that case ends it.
/// The place of the conjunction after the noun at `last` and over the words that depend on it, in
/// no case that the preposition governs: "к обеспечению защиты государства и удовлетворению",
/// "по месту жительства или месту пребывания". `last` itself where none such stand between.
size_t OverTheDependentsOf(std::string_view stream, const std::vector<Unit>& units, size_t last,
                           const Government& rule) {
  constexpr size_t kMostDependents = 6;
  const auto dependent = [&](std::string_view reading) {
    return (Contains(reading, "<n>") || Contains(reading, "<adj>") || Contains(reading, "<pr>") ||
            Contains(reading, "<det>") || Contains(reading, "<pp>")) &&
           !Contains(reading, rule.source_case);
  };
  for (size_t next = last + 1;
       next < units.size() && next - last <= kMostDependents && Joined(stream, units, next);
       ++next) {
    const std::string_view source = SourceOf(units[next], stream);
    if (Contains(source, "<cnjcoo>")) return next - 1;
    if (!dependent(source)) break;
  }
  return last;
}

std::optional<std::vector<std::pair<size_t, std::string>>> CoordinatedPhrase(
    std::string_view stream, const std::vector<Unit>& units, size_t noun, const Government& rule) {
  const size_t last = OverTheDependentsOf(stream, units, noun, rule);
  const size_t conjunction = last + 1;
  if (conjunction + 1 >= units.size() ||
      !NextToEachOther(stream, units[last], units[conjunction]) ||
      !Contains(SourceOf(units[conjunction], stream), "<cnjcoo>")) {
    return std::nullopt;
  }
  auto phrase = GovernedPhrase(stream, units, conjunction, rule);
  if (!phrase || !Contains(SourceOf(units[phrase->back().first], stream), "<n>")) {
    return std::nullopt;
  }
  return phrase;
}

/// A Belarusian comparative, by its plain dictionary form, the adverb that stands for it before
/// what it is measured against, "быць меншым за" is "быть меньше", and whether "за" after it
/// always names that measure: after "больш" and "менш" it may name what is paid for.
struct Comparative {
  std::string_view comparative, adverb;
  bool always_measures = false;
};

constexpr Comparative kComparatives[] = {
    {"менш"_cp, "менш"_cp},           {"больш"_cp, "больш"_cp},
    {"меншы"_cp, "менш"_cp, true},    {"большы"_cp, "больш"_cp, true},
    {"вышэй"_cp, "вышэй"_cp, true},   {"ніжэй"_cp, "ніжэй"_cp, true},
    {"вышэйшы"_cp, "вышэй"_cp, true}, {"ніжэйшы"_cp, "ніжэй"_cp, true},
    {"раней"_cp, "раней"_cp, true},   {"пазней"_cp, "пазней"_cp, true},
    {"радзей"_cp, "радзей"_cp},       {"часцей"_cp, "часцей"_cp}};

/// The comparative of `headword`, a plain dictionary form; none for another word.
const Comparative* ComparativeOf(const std::string& headword) {
  for (const Comparative& row : kComparatives) {
    if (headword == PlainSpelling(row.comparative)) return &row;
  }
  return nullptr;
}

/// Whether `headword`, a plain dictionary form, is a Belarusian comparative; its adverb if so.
std::optional<std::string_view> AdverbOfComparative(const std::string& headword) {
  const Comparative* row = ComparativeOf(headword);
  return row ? std::optional(row->adverb) : std::nullopt;
}

/// The comparative of a written word, which the analyser may lack: the glossary names the
/// dictionary form of "ніжэйшай".
const Comparative* ComparativeOfWritten(std::string_view word) {
  const std::string plain = PlainSpelling(ToLower(word));
  const std::optional<std::string> headword =
      Glossary::Shipped().HeadwordOf(plain, Language::kBelarusian);
  return ComparativeOf(headword ? PlainSpelling(*headword) : plain);
}

/// Whether the "за" at `at` after a comparative names what the comparative is measured against: a
/// number, a share, "усё", "тое" or a measure follows it, or "не" stands before the comparative;
/// never where "чым" follows in its sentence and names that itself. Elsewhere "за" is "for":
/// "заплаціў больш за кватэру" is "paid more for the flat".
bool NamesTheMeasure(std::string_view stream, const std::vector<Unit>& units, size_t at) {
  const auto is = [&](size_t unit, std::string_view word) {
    const std::vector<std::string_view> readings = ReadingsOf(stream, units[unit]);
    return std::ranges::any_of(readings, [&](std::string_view reading) {
      return HeadwordOf(reading) == PlainSpelling(word);
    });
  };
  for (size_t next = at + 1; next < units.size(); ++next) {
    if (Contains(units[next].Inside(stream), "<sent>")) break;
    if (is(next, "чым"_cp)) return false;
  }
  if (at + 1 < units.size() && NextToEachOther(stream, units[at], units[at + 1])) {
    const std::vector<std::string_view> next = ReadingsOf(stream, units[at + 1]);
    if (std::ranges::any_of(next, [](std::string_view reading) {
          return Contains(reading, "<num>") || IsOn(WordList::kMeasures, HeadwordOf(reading));
        })) {
      return true;
    }
  }
  // The comparative is the unit before "за", or text held back just before it.
  const bool held = stream.substr(0, units[at].begin).ends_with(kAfterComparative);
  if (!held) {
    const std::vector<std::string_view> previous = ReadingsOf(stream, units[at - 1]);
    const Comparative* row =
        previous.empty() ? nullptr : ComparativeOf(HeadwordOf(previous.front()));
    if (row && row->always_measures) return true;
  }
  if (held) return at >= 1 && is(at - 1, "не"_cp);
  return at >= 2 && NextToEachOther(stream, units[at - 2], units[at - 1]) && is(at - 2, "не"_cp);
}

/// Whether the unit at `at` is the "за" of a comparative: it follows a comparative that the stages
/// see, or held back text that ends in one, and names what the comparative measures.
bool MeasuresAgainst(std::string_view stream, const std::vector<Unit>& units, size_t at) {
  if (!Contains(units[at].Inside(stream), "<pr>")) return false;
  const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
  if (own.size() != 1 || HeadwordOf(own.front()) != PlainSpelling("за"_cp) || at == 0) return false;
  const Unit& before = units[at - 1];
  // A comparative adjective that the analyser lacks always measures: "ніжэйшай за кошт".
  const Comparative* held = ComparativeOfWritten(HeldWords(stream).Before(units[at]));
  if (held && held->always_measures) return true;
  if (stream.substr(0, units[at].begin).ends_with(kAfterComparative)) {
    return NamesTheMeasure(stream, units, at);
  }
  const std::vector<std::string_view> previous = ReadingsOf(stream, before);
  return NextToEachOther(stream, before, units[at]) && !previous.empty() &&
         AdverbOfComparative(HeadwordOf(previous.front())) && NamesTheMeasure(stream, units, at);
}

/// Whether a noun counted by a number other than one reads as `reading` too: no singular, where
/// the word has a plural, "двух гадзін", no "двух гадзіны".
bool MayBeCounted(std::string_view reading, std::span<const std::string_view> readings) {
  const auto plural = [](std::string_view other) {
    return IsNounReading(other) && Contains(other, "<pl>");
  };
  return !IsNounReading(reading) || !Contains(reading, "<sg>") ||
         std::ranges::none_of(readings, plural);
}

/// What a word measured against stands in: its readings of the nominative or the accusative in
/// the genitive, and those already in the genitive; nothing where it has none of them or is no
/// noun, pronoun, numeral or adjective. After a number other than one, `counted`, a noun is in
/// the plural. `last` tells whether a noun or a pronoun ends the phrase.
std::optional<std::string> InTheGenitive(std::string_view inside, bool counted, bool& last) {
  std::string kept(Before(inside, "/"));
  const std::vector<std::string_view> parts = Split(inside, "/");
  const std::span<const std::string_view> readings =
      std::span(parts).subspan(parts.empty() ? 0 : 1);
  for (const std::string_view reading : readings) {
    constexpr std::string_view kDeclined[] = {"<n>", "<prn>", "<num>", "<adj>", "<det>"};
    if (std::ranges::none_of(kDeclined, [&](auto tag) { return Contains(reading, tag); })) continue;
    if (counted && !MayBeCounted(reading, readings)) continue;
    std::string genitive(reading);
    ReplaceAll(genitive, "<nom>", "<gen>");
    ReplaceAll(genitive, "<acc>", "<gen>");
    if (!Contains(genitive, "<gen>") && Contains(reading, "<n>")) continue;
    last = last || Contains(reading, "<n>") || Contains(reading, "<prn>");
    kept += Concat("/", genitive);
  }
  if (kept.size() == Before(inside, "/").size()) return std::nullopt;
  return kept;
}

/// Whether a word of the phrase, as `InTheGenitive` gives it, is a numeral, in words or digits.
bool IsNumeral(std::string_view inside) {
  const std::vector<std::string_view> parts = Split(inside, "/");
  return parts.size() > 1 && Contains(parts[1], "<num>");
}

/// Whether such a numeral is a number other than one: the analyser reads it as no form of "адзін".
bool CountsMany(std::string_view inside) {
  return HeadwordOf(Split(inside, "/")[1]) != PlainSpelling("адзін"_cp);
}

/// What stands between two units of the stream.
std::string_view Between(std::string_view stream, const Unit& first, const Unit& second) {
  return stream.substr(first.end + 1, second.begin - first.end - 1);
}

/// The words measured against after "за" at `za`, each in the genitive, by their places; none
/// where no noun, pronoun or numeral among them ends the phrase. Empty where a number held back
/// after "за" is all that is measured against.
std::optional<std::vector<std::pair<size_t, std::string>>> MeasuredAgainst(
    std::string_view stream, const std::vector<Unit>& units, size_t za) {
  std::vector<std::pair<size_t, std::string>> phrase;
  // A number that the stages do not see may follow "за", already in the genitive.
  const bool held = za + 1 < units.size() &&
                    Between(stream, units[za], units[za + 1]) == Concat(" ", kMeasuredNumber);
  bool counted = held;  // after a number other than one
  for (size_t next = za + 1;
       next < units.size() &&
       (NextToEachOther(stream, units[next - 1], units[next]) || (held && next == za + 1));
       ++next) {
    bool last = false;
    std::optional<std::string> genitive = InTheGenitive(units[next].Inside(stream), counted, last);
    if (!genitive) break;
    phrase.emplace_back(next, *std::move(genitive));
    // The last numeral counts: "пяцьдзясят адзін дзень" is one day.
    if (IsNumeral(phrase.back().second)) counted = CountsMany(phrase.back().second);
    // "яго" may own what follows, "за яго кошт", where it would end the phrase as a pronoun.
    if (last && Contains(units[next].Inside(stream), "<det><pos>") && next + 1 < units.size() &&
        NextToEachOther(stream, units[next], units[next + 1])) {
      bool after_last = false;
      if (InTheGenitive(units[next + 1].Inside(stream), counted, after_last)) {
        last = false;
        continue;
      }
    }
    if (last) return phrase;
  }
  if (phrase.empty()) return held ? std::optional(phrase) : std::nullopt;
  // A numeral counts what follows it in the genitive already; a neuter determiner before a sign
  // stands alone, "больш за тое" is "более того".
  const size_t last = phrase.back().first;
  const bool before_a_sign = last + 1 < units.size() &&
                             units[last + 1].begin == units[last].end + 1 &&
                             Contains(units[last + 1].Inside(stream), "<");
  const std::string_view back = phrase.back().second;
  const std::vector<std::string_view> readings = Split(back, "/");
  const bool neuter = std::ranges::all_of(readings | std::views::drop(1),
                                          [](auto reading) { return Contains(reading, "<nt>"); });
  const bool ends =
      held || Contains(back, "<num>") || (Contains(back, "<det>") && neuter && before_a_sign);
  return ends ? std::optional(phrase) : std::nullopt;
}

/// Whether the "за" at `at` repeats the comparison of the phrase that ends at `measured_end`, over
/// a comma and a conjunction alone: "ніжэйшай за кошт, гэта значыць за цану", "менш за палову або
/// за трэць".
bool RepeatsTheMeasure(std::string_view stream, const std::vector<Unit>& units, size_t measured_end,
                       size_t at) {
  const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
  if (own.size() != 1 || HeadwordOf(own.front()) != PlainSpelling("за"_cp)) return false;
  bool joined = false;
  for (size_t between = measured_end + 1; between < at; ++between) {
    const std::string_view inside = units[between].Inside(stream);
    const bool touches = units[between].begin == units[between - 1].end + 1 ||
                         NextToEachOther(stream, units[between - 1], units[between]);
    if (!touches || !(Contains(inside, "<cm>") || Contains(inside, "<cnjcoo>"))) return false;
    joined = joined || Contains(inside, "<cnjcoo>");
  }
  return joined && NextToEachOther(stream, units[at - 1], units[at]);
}

/// The adverb of a comparative that the analyser lacks, held back right before `za`.
std::optional<std::string_view> HeldAdverbBefore(std::string_view stream, const Unit& za) {
  const Comparative* row = ComparativeOfWritten(HeldWords(stream).Before(za));
  return row ? std::optional(row->adverb) : std::nullopt;
}

}  // namespace

bool IsBelarusianComparative(std::string_view word) {
  return ComparativeOfWritten(word) != nullptr;
}

std::string WithComparativesOfTheGenitive(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  std::optional<std::string_view> adverb;  // of the phrase measured last
  size_t measured_end = 0;                 // the last unit of that phrase
  for (size_t i = 1; i < units.size(); ++i) {
    const bool repeated = adverb && RepeatsTheMeasure(stream, units, measured_end, i);
    const auto phrase = repeated || MeasuresAgainst(stream, units, i)
                            ? MeasuredAgainst(stream, units, i)
                            : std::nullopt;
    if (!phrase) continue;
    if (repeated) {
      // "гэта значыць за цану" repeats the comparative before it: "то есть ниже цены".
      result.Replace(units[i],
                     Concat(Before(units[i].Inside(stream), "/"), "/", ToUtf8(*adverb), "<adv>"));
    } else {
      // A comparative adjective that the stages see is its adverb: "меншым" is "меньше".
      const std::string_view comparative = units[i - 1].Inside(stream);
      const std::vector<std::string_view> readings = ReadingsOf(stream, units[i - 1]);
      adverb = readings.empty() ? std::nullopt : AdverbOfComparative(HeadwordOf(readings.front()));
      if (!adverb) adverb = HeldAdverbBefore(stream, units[i]);
      if (adverb && NextToEachOther(stream, units[i - 1], units[i])) {
        result.Replace(units[i - 1],
                       Concat(Before(comparative, "/"), "/", ToUtf8(*adverb), "<adv>"));
      }
      result.Drop(units[i]);
    }
    for (const auto& [at, inside] : *phrase) result.Replace(units[at], inside);
    if (!phrase->empty()) i = measured_end = phrase->back().first;
  }
  return result.Whole();
}

std::string WithFemininesAfterTheCommaInTheirCase(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t noun = 0; noun + 2 < units.size(); ++noun) {
    const Unit &comma = units[noun + 1], &word = units[noun + 2];
    const std::string_view inside = word.Inside(stream);
    if (comma.begin != units[noun].end + 1 || !comma.Inside(stream).starts_with(",<cm>") ||
        !NextToEachOther(stream, comma, word) ||
        !IsNounReading(Before(units[noun].Inside(stream), "/")) ||
        !(Contains(inside, "<pp>") || Contains(inside, "<adj>"))) {
      continue;
    }
    const std::string_view own = FeminineObliqueCaseOf(inside);
    const std::string_view nouns = FeminineObliqueCaseOf(units[noun].Inside(stream));
    if (own.empty() || nouns.empty() || nouns == own) continue;
    result.Replace(word, WithCase(inside, own, nouns));
  }
  return result.Whole();
}

std::string WithConjunctsOfAPluralAlike(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  const auto source_of = [&](size_t at) { return Before(units[at].Inside(stream), "/"); };
  const auto genitive_noun = [&](size_t at) {
    return at < units.size() && IsNounReading(source_of(at)) && Contains(source_of(at), "<gen>");
  };
  // A feminine or a neuter writes its genitive singular as its plural, but for "имя", "время".
  const auto reads_as_plural = [&](size_t at) {
    const std::string_view source = source_of(at);
    return (Contains(source, "<n><f>") || Contains(source, "<n><nt>")) &&
           !HeadwordOf(source).ends_with("мя"_cp) && Contains(source, "<sg><gen>");
  };
  std::string_view before_case;  // the plural case of the noun before the joint, where it has one
  std::string_view head_case;    // the same of the noun before that one's genitive
  for (size_t noun = 0; noun < units.size(); ++noun) {
    const std::string_view inside = units[noun].Inside(stream);
    const std::string_view source = Before(inside, "/");
    const bool after_joint = noun >= 2 &&
                             (Contains(units[noun - 1].Inside(stream), "<cnjcoo>") ||
                              Contains(units[noun - 1].Inside(stream), "<cm>")) &&
                             NextToEachOther(stream, units[noun - 1], units[noun]);
    // A noun with a genitive of its own matches the noun before the first one's genitive:
    // "показания свидетеля и заключения экспертов".
    const bool own_genitive = noun + 1 < units.size() &&
                              NextToEachOther(stream, units[noun], units[noun + 1]) &&
                              genitive_noun(noun + 1);
    const std::string_view case_tag =
        !before_case.empty() ? before_case : (own_genitive ? head_case : std::string_view());
    if (after_joint && reads_as_plural(noun) && !case_tag.empty()) {
      std::string plural(inside);
      ReplaceAll(plural, "<sg><gen>", Concat("<pl>", case_tag));
      result.Replace(units[noun], plural);
      before_case = case_tag;  // the list goes on in the same case
      head_case = {};
      continue;
    }
    const bool joint = Contains(source, "<cnjcoo>") || Contains(source, "<cm>");
    if (joint && noun > 0 && units[noun].begin <= units[noun - 1].end + 2) continue;
    // The noun before the joint may be the genitive of the plural before it; one that writes its
    // genitive as a plural does is the first of a list of such genitives, which goes on in the
    // genitive: "вопросы назначения и освобождения судей".
    const bool of_the_plural = !before_case.empty() && genitive_noun(noun) &&
                               NextToEachOther(stream, units[noun - 1], units[noun]) &&
                               !reads_as_plural(noun);
    head_case = of_the_plural ? before_case : std::string_view();
    before_case = {};
    // A Belarusian feminine writes its genitive singular as its plural too, and shows no plural
    // that the grammar may have chosen wrongly: "вытворчасці" of "производства и потребления".
    const std::string_view target = inside.substr(source.size());
    if (!IsNounReading(source) || Contains(source, "<prn>") || Contains(target, "<n><f>")) continue;
    for (const std::string_view plural_case : {"<nom>", "<acc>"}) {
      if (Contains(source, Concat("<pl>", plural_case))) before_case = plural_case;
    }
  }
  return result.Whole();
}

std::string WithTheGenitiveOfFemininesAsWritten(std::string_view stream) {
  constexpr std::string_view kGenitive = "<pp><pasv><f><an><sg><gen>";
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (const Unit& unit : units) {
    const std::string_view inside = unit.Inside(stream);
    if (!Contains(inside.substr(Before(inside, "/").size()), kGenitive)) continue;
    result.Replace(unit, WithCase(inside, kGenitive, "<pp><pasv><f><an><sg><dat>"));
  }
  return result.Whole();
}

std::string WithGovernment(std::string_view stream, Language from) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  for (size_t i = 0; i + 1 < units.size(); ++i) {
    const std::string_view preposition = units[i].Inside(stream);
    const std::string_view source = Before(preposition, "/");
    if (!Contains(source, "<pr>")) continue;
    const std::string headword = HeadwordOf(source);
    const Government* rule = RuleFor(headword, from);
    if (!rule) continue;
    const std::vector<std::string_view> translations = Split(preposition, "/");
    const auto own = std::find_if(translations.begin() + 1, translations.end(), [&](auto reading) {
      return HeadwordOf(reading) == PlainSpelling(rule->target) && Contains(reading, "<pr>");
    });
    if (own == translations.end()) continue;
    if (SetsALimit(stream, units, i, *rule)) {
      if (const auto limit = PrepositionAs(source, std::string(rule->limit), from)) {
        result.Replace(units[i], Concat(source, "/", *limit));
      }
      continue;
    }
    // Before a noun of the glossary's company the preposition keeps its case, "па сканчэнні" is
    // "по истечении"; but of the two counterparts of one that also sets a limit the company
    // chooses, and the one that governs another case takes it: "да адказнасці" "к
    // ответственности".
    const std::optional<std::string> in_company =
        NextToEachOther(stream, units[i], units[i + 1])
            ? Glossary::Shipped().TranslateBefore(
                  headword, std::array{HeadwordOf(SourceOf(units[i + 1], stream))}, from)
            : std::nullopt;
    if (in_company &&
        (rule->limit.empty() || PlainSpelling(*in_company) != PlainSpelling(rule->target))) {
      continue;
    }
    auto phrase = GovernedPhrase(stream, units, i, *rule);
    if (!phrase) continue;
    while (const auto next = CoordinatedPhrase(stream, units, phrase->back().first, *rule)) {
      phrase->insert(phrase->end(), next->begin(), next->end());
    }
    result.Replace(units[i], Concat(source, "/", *own));
    for (const auto& [at, inside] : *phrase) result.Replace(units[at], inside);
    if (!phrase->empty()) i = phrase->back().first;
  }
  return result.Whole();
}

}  // namespace vrk::language
