// The number of a Russian noun whose genitive singular is written as its plural, by the words
// around it.

#include <algorithm>
#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/held_words.h"
#include "companions/language/mask_words.h"
#include "companions/language/reading_choice.h"
#include "companions/language/stream_filters.h"
#include "companions/language/stream_units.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// The tags of the verbs that a plural predicate may be: full verbs and "быть", and besides them
/// modal and auxiliary ones.
constexpr std::string_view kFullVerbs[] = {"<vblex>", "<vbser>"};
constexpr std::string_view kAnyVerbs[] = {"<vblex>", "<vbser>", "<vbmod>", "<vaux>", "<vbhaver>"};

/// Whether a reading is a plural verb's of one of `tags`, and no infinitive.
bool IsPluralVerbOf(std::string_view reading, std::span<const std::string_view> tags) {
  return std::ranges::any_of(tags, [&](std::string_view tag) { return Contains(reading, tag); }) &&
         Contains(reading, "<pl>") && !Contains(reading, "<inf>");
}

/// Whether a reading is a full verb's in the plural: "устанавливаются".
bool IsPluralPredicateReading(std::string_view reading) {
  return IsPluralVerbOf(reading, kFullVerbs);
}

/// Whether a reading is a finite or modal verb's in the plural: "могут", "исполняют", "обязаны".
bool IsAnyPluralVerb(std::string_view reading) { return IsPluralVerbOf(reading, kAnyVerbs); }

/// Whether a reading is the genitive singular of a feminine or a neuter noun, which its plural
/// nominative spells alike: "стороны", "хозяйствования".
bool IsGenitiveSpeltAsAPlural(std::string_view reading) {
  return IsNounReading(reading) && (Contains(reading, "<n><f>") || Contains(reading, "<n><nt>")) &&
         Contains(reading, "<sg><gen>");
}

/// Whether a reading is a plural nominative or accusative.
bool IsPluralSubjectOrObject(std::string_view reading) {
  return Contains(reading, "<pl><nom>") || Contains(reading, "<pl><acc>");
}

/// Whether a noun's readings hold a genitive singular and a plural nominative or accusative, and
/// nothing but a noun's.
bool WritesItsGenitiveAsItsPlural(std::span<const std::string_view> readings) {
  return !readings.empty() && std::ranges::all_of(readings, IsNounReading) &&
         std::ranges::any_of(readings,
                             [](std::string_view r) { return Contains(r, "<sg><gen>"); }) &&
         std::ranges::any_of(readings, IsPluralSubjectOrObject);
}

/// Whether a word that the analyser does not know ends as a Russian active participle in the
/// plural nominative or accusative, which opens a clause of the noun before it: "ограничивающие".
/// A passive one may stand before a noun of its own: "заключения, поставленные перед экспертом
/// вопросы".
/// Whether a word held back, in lower case, is the plural nominative of a masculine noun that the
/// analyser lacks and the speller knows: "субъекты" of "субъект".
bool IsHeldPluralNoun(const std::string& word) {
  constexpr std::string_view kEndings[] = {"ы"_cp, "и"_cp};
  if (word.empty()) return false;
  const std::vector<std::string> forms = DictionaryForms(word, Language::kRussian);
  return std::ranges::any_of(forms, [&](const std::string& form) {
    return std::ranges::any_of(kEndings,
                               [&](std::string_view e) { return word == form + std::string(e); });
  });
}

bool EndsAsAPluralAttribute(std::string_view lower) {
  constexpr std::string_view kEndings[] = {"щие"_cp, "щиеся"_cp, "вшие"_cp, "вшиеся"_cp};
  return std::ranges::any_of(kEndings, [&](std::string_view e) { return lower.ends_with(e); });
}

/// Whether the clause after the comma at `comma` speaks of many: a relative pronoun in the plural,
/// perhaps after its preposition, "места, в которых".
bool OpensAPluralClause(std::string_view stream, std::span<const Unit> units, size_t comma) {
  const bool is_comma = std::ranges::any_of(
      ReadingsOf(stream, units[comma]), [](std::string_view r) { return r.starts_with(",<cm>"); });
  if (comma + 1 >= units.size() || !is_comma) return false;
  size_t next = comma + 1;
  const auto preposition = [](std::string_view r) { return Contains(r, "<pr>"); };
  if (std::ranges::any_of(ReadingsOf(stream, units[next]), preposition) &&
      next + 1 < units.size() && NextToEachOther(stream, units[next], units[next + 1])) {
    ++next;
  }
  const std::vector<std::string_view> word = ReadingsOf(stream, units[next]);
  return !word.empty() && std::ranges::all_of(word, [](std::string_view r) {
    return Contains(r, "<prn><rel>") && Contains(r, "<pl>");
  });
}

/// A unit of the stream with its plural readings alone.
std::string WithPluralsAlone(std::string_view stream, const Unit& unit) {
  return WithReadings(unit.Inside(stream), ReadingsOf(stream, unit),
                      [](std::string_view reading) { return Contains(reading, "<pl>"); });
}

}  // namespace

std::string WithPluralsOfTheirClauses(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const HeldWords held(stream);
  RewrittenStream result(stream);
  const auto ambiguous = [&](size_t at) {
    return WritesItsGenitiveAsItsPlural(ReadingsOf(stream, units[at]));
  };
  for (size_t at = 0; at + 1 < units.size(); ++at) {
    const bool before_comma = units[at + 1].begin == units[at].end + 1;
    // The stages hold back a comma and a participle that the dictionaries lack as one piece, which
    // follows the noun without a blank: "решения[, ограничивающие]".
    const bool before_participle = stream.substr(units[at].end + 1).starts_with('[') &&
                                   EndsAsAPluralAttribute(held.Before(units[at + 1]));
    // After a plural, the noun may be its genitive, and the clause the plural's: "регламенты
    // применения, указанные".
    const bool after_plural =
        at > 0 && NextToEachOther(stream, units[at - 1], units[at]) &&
        std::ranges::any_of(ReadingsOf(stream, units[at - 1]), IsPluralSubjectOrObject);
    // So may it be after a noun that may be its own genitive's head, and the clause an earlier
    // noun's: "для принятия решения, которые указаны".
    const bool after_a_genitive =
        at > 0 && NextToEachOther(stream, units[at - 1], units[at]) &&
        std::ranges::any_of(ReadingsOf(stream, units[at - 1]), [](std::string_view r) {
          return IsNounReading(r) && Contains(r, "<gen>");
        });
    const bool plural_clause =
        before_participle || (before_comma && OpensAPluralClause(stream, units, at + 1));
    if (after_plural || after_a_genitive || !ambiguous(at) || !plural_clause) {
      continue;
    }
    // The noun that a conjunction joins it to is of its number too: "действия и решения".
    const bool joined =
        at >= 2 && NextToEachOther(stream, units[at - 2], units[at - 1]) &&
        NextToEachOther(stream, units[at - 1], units[at]) &&
        std::ranges::any_of(ReadingsOf(stream, units[at - 1]),
                            [](std::string_view r) { return Contains(r, "<cnjcoo>"); }) &&
        ambiguous(at - 2);
    if (joined) result.Replace(units[at - 2], WithPluralsAlone(stream, units[at - 2]));
    result.Replace(units[at], WithPluralsAlone(stream, units[at]));
  }
  return result.Whole();
}

std::string WithListsOfSubjectsInThePlural(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  RewrittenStream result(stream);
  const auto ambiguous = [&](size_t at) {
    return at < units.size() && WritesItsGenitiveAsItsPlural(ReadingsOf(stream, units[at]));
  };
  const auto joint = [&](size_t at) {
    return std::ranges::any_of(ReadingsOf(stream, units[at]), [](std::string_view r) {
      return r.starts_with(",<cm>") || Contains(r, "<cnjcoo>");
    });
  };
  for (size_t first = 0; first < units.size(); ++first) {
    // Nothing held back stands before it in its sentence: "Отходы производства" holds a noun
    // that the analyser lacks.
    const size_t from = first == 0 ? 0 : units[first - 1].end + 1;
    const bool opens = (first == 0 || Contains(units[first - 1].Inside(stream), "<sent>")) &&
                       !Contains(stream.substr(from, units[first].begin - from), '[');
    if (!opens || !ambiguous(first)) continue;
    size_t last = first;
    while (last + 2 < units.size() && joint(last + 1) && ambiguous(last + 2)) last += 2;
    if (last == first) continue;
    for (size_t at = first; at <= last; at += 2) {
      result.Replace(units[at], WithPluralsAlone(stream, units[at]));
    }
    first = last;
  }
  return result.Whole();
}

std::string WithFeminineGenitivesAfterTheirNouns(std::string_view stream) {
  const std::vector<Unit> units = UnitsOf(stream);
  const HeldWords held(stream);
  RewrittenStream result(stream);
  for (size_t at = 0; at < units.size(); ++at) {
    const bool after_seen = at > 0 && NextToEachOther(stream, units[at - 1], units[at]);
    const std::vector<std::string_view> own = ReadingsOf(stream, units[at]);
    const std::vector<std::string_view> head =
        after_seen ? ReadingsOf(stream, units[at - 1]) : std::vector<std::string_view>{};
    const bool ambiguous = !own.empty() && std::ranges::all_of(own, IsNounReading) &&
                           std::ranges::any_of(own, IsGenitiveSpeltAsAPlural) &&
                           std::ranges::any_of(own, IsPluralSubjectOrObject);
    // A noun that is an adverb too owns it still: "за днем приостановления". A dative is an
    // addressee, and a neuter plural after it the object: "направляет участникам подтверждения",
    // where "жертвам торговли" owns its feminine.
    const bool neuter = std::ranges::none_of(
        own, [](std::string_view r) { return Contains(r, "<n><f>") && Contains(r, "<sg><gen>"); });
    const auto owner = [&](std::string_view r) {
      return (IsNounReading(r) && !Contains(r, "<prn>") && !(neuter && Contains(r, "<dat>"))) ||
             r.ends_with("<adv>");
    };
    const bool after_noun =
        std::ranges::any_of(head, IsNounReading) && std::ranges::all_of(head, owner);
    // Before a plural verb, or a predicate of any number, the noun may be its subject: "в случае
    // отказа стороны вправе".
    const bool before_verb =
        IsOn(WordList::kPredicatives, held.After(units[at])) ||
        (at + 1 < units.size() && NextToEachOther(stream, units[at], units[at + 1]) &&
         std::ranges::any_of(ReadingsOf(stream, units[at + 1]), IsPluralPredicateReading));
    // Before a conjunction it may open a list of subjects: "собственности государства земли и
    // леса не отчуждаются".
    const bool before_conjunction =
        at + 1 < units.size() &&
        std::ranges::any_of(ReadingsOf(stream, units[at + 1]),
                            [](std::string_view reading) { return Contains(reading, "<cnjcoo>"); });
    // Before any plural verb, or a verb held back that may be one, the noun is the subject where
    // the noun before it is no nominative that could own it: "Договором стороны могут
    // предусмотреть", "В договоре стороны указывают цену"; and before a number it is a plural,
    // "статьи 5 и 6".
    const bool next_seen =
        at + 1 < units.size() && NextToEachOther(stream, units[at], units[at + 1]);
    const std::vector<std::string_view> next =
        next_seen ? ReadingsOf(stream, units[at + 1]) : std::vector<std::string_view>{};
    const std::string_view rest = stream.substr(units[at].end + 1);
    const bool before_any_verb =
        IsPluralPredicate(held.After(units[at])) || std::ranges::any_of(next, IsAnyPluralVerb);
    const bool owner_may_be_subject =
        std::ranges::any_of(head, [](std::string_view r) { return Contains(r, "<nom>"); });
    const bool before_number =
        std::ranges::any_of(next, [](std::string_view r) { return Contains(r, "<num>"); }) ||
        (rest.size() > 1 && rest[0] == ' ' && std::isdigit(static_cast<unsigned char>(rest[1])));
    // A plural noun held back before it is the subject, and the noun its genitive before any
    // verb: "субъекты хозяйствования вправе".
    const bool after_held_plural = ambiguous && IsHeldPluralNoun(held.Before(units[at]));
    const bool blocked = !after_noun || before_verb || before_conjunction ||
                         (before_any_verb && !owner_may_be_subject);
    if (!ambiguous || before_number || (blocked && !after_held_plural)) continue;
    result.Replace(units[at],
                   WithReadings(units[at].Inside(stream), own, IsGenitiveSpeltAsAPlural));
  }
  return result.Whole();
}

}  // namespace vrk::language
