// Tests of single words and their neighbours that decide what the stages of a translator see.
#include "companions/language/mask_words.h"

#include <algorithm>
#include <span>
#include <utility>

#include "companions/language/corrections.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/participle_order.h"
#include "companions/language/participles.h"
#include "companions/language/phrases.h"
#include "companions/language/respelling.h"
#include "companions/language/russian_agreement.h"
#include "companions/language/spelling.h"
#include "companions/language/word_lists.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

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
  // The list is asked first, so the forms of "к" never reach the table below. They take the
  // genitive endings, because the Belarusian counterpart of "к" governs the genitive.
  if (IsOn(WordList::kDativePrepositionsK, preposition)) return kAdjectiveDativeToGenitive;
  const auto row = std::ranges::find(kDativePrepositions, std::string_view(preposition),
                                     [](const auto& entry) { return entry.first; });
  // Both results view constant tables that live as long as the program, so the span may be kept.
  // The empty one leaves a caller's loop over endings with nothing to try.
  return row == std::end(kDativePrepositions)
             ? std::span<const std::pair<std::string_view, std::string_view>>()
             : row->second;
}

/// The Russian dative endings of a noun and the genitive ones that may stand for them, the likelier
/// first: "правоотношениям" is "правоотношений", "арендодателю" "арендодателя".
constexpr std::pair<std::string_view, std::string_view> kNounDativeToGenitive[] = {
    {"иям"_cp, "ий"_cp}, {"ям"_cp, "ей"_cp}, {"ям"_cp, "ь"_cp},  {"ам"_cp, "ов"_cp},
    {"ам"_cp, "ей"_cp},  {"ам"_cp, ""},      {"ию"_cp, "ия"_cp}, {"ю"_cp, "я"_cp},
    {"у"_cp, "а"_cp},    {"ии"_cp, "ии"_cp}, {"е"_cp, "ы"_cp},   {"е"_cp, "и"_cp}};

}  // namespace

// Whether a Russian word is a verb that may take an object. Each of its dictionary forms must be
// an infinitive that is neither reflexive nor on the list of intransitives, so one form of another
// kind, such as a noun spelt alike, is enough to refuse the word.
bool TakesAnObject(const std::string& word) {
  const std::vector<std::string> forms = DictionaryForms(word, Language::kRussian);
  // A word that the dictionary lacks has no forms, and `all_of` holds for an empty list, hence the
  // separate test.
  return !forms.empty() && std::ranges::all_of(forms, [&](const std::string& form) {
    return !IsOn(WordList::kIntransitiveVerbs, form) && EndsAsARussianInfinitive(form) &&
           !form.ends_with("ся"_cp) && !form.ends_with("сь"_cp);
  });
}

// Whether a Russian word may be the predicate of a plural subject: a verb in the present, future
// or past, or a short participle. The ending only proposes it, since nouns end so too, and the
// dictionary forms have to confirm it.
bool IsPluralPredicate(const std::string& word) {
  // The reflexive endings stand beside the plain ones because a word in "-ются" does not end in
  // "-ют", nor one in "-лись" in "-ли".
  constexpr std::string_view kVerbEndings[] = {"ются"_cp, "утся"_cp, "ятся"_cp, "атся"_cp, "ют"_cp,
                                               "ут"_cp,   "ят"_cp,   "ат"_cp,   "лись"_cp, "ли"_cp};
  constexpr std::string_view kShortEndings[] = {"ны"_cp, "ты"_cp};
  constexpr std::string_view kParticiples[] = {"нный"_cp, "тый"_cp};
  const std::string lower = ToLower(word);
  const auto ends_in = [](std::string_view text, std::span<const std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view end) { return text.ends_with(end); });
  };
  const std::vector<std::string> forms = DictionaryForms(word, Language::kRussian);
  // A verb on the list of those with a genitive does not count, and since a verbal ending asks
  // this of every form, one such form refuses the word.
  const auto verb = [&](const std::string& form) {
    return EndsAsARussianInfinitive(form) && !IsOn(WordList::kGenitiveVerbs, form);
  };
  const auto participle = [&](const std::string& form) { return ends_in(form, kParticiples); };
  // Without this an unknown word in "-ют" or "-ли" would pass, as `all_of` is true of no forms.
  if (forms.empty()) return false;
  if (ends_in(lower, kVerbEndings)) return std::ranges::all_of(forms, verb);
  // A short participle may have its verb among its forms, so infinitives are let through, but one
  // form must be the full participle: "принятый" with "принять" passes, "принять" alone does not,
  // and a form that is neither refuses the word.
  return ends_in(lower, kShortEndings) && std::ranges::any_of(forms, participle) &&
         std::ranges::all_of(
             forms, [&](const std::string& form) { return participle(form) || verb(form); });
}

// Judges by the reflexive suffix alone: "нарушивший" passes and "касающийся" does not. No
// dictionary is asked, so unlike TakesAnObject it also accepts participles of intransitive verbs.
bool TakesAnObjectAsParticiple(const std::string& participle) {
  const std::string lower = ToLower(participle);
  return !lower.ends_with("ся"_cp) && !lower.ends_with("сь"_cp);
}

// Whether a Belarusian word, as written or in some dictionary form, is on the list of verbs with a
// dative. One form on the list suffices, where TakesAnObject wants all of them to agree.
bool GovernsTheDative(const std::string& word) {
  const auto on_list = [](const std::string& form) { return IsOn(WordList::kDativeVerbs, form); };
  return on_list(ToLower(word)) ||
         std::ranges::any_of(DictionaryForms(word, Language::kBelarusian), on_list);
}

// The Russian adjective at `at` with its dative ending changed for the case that the preposition's
// Belarusian counterpart governs: "правовому" becomes "правового" after "к" and "правовом" after
// "по". One blank must stand on each side, so a word must follow too. The words must be views into
// one text, in its order, because the gaps are measured between their pointers.
std::optional<std::string> InCounterpartCaseAfterPreposition(
    std::span<const std::string_view> words, size_t at) {
  // Counted in bytes, which are letters in code page 1251. It keeps short pronouns out: "тому" has
  // four letters, and "-ому" asks for six.
  constexpr size_t kMinStem = 3;
  const auto blank_between = [&](size_t first) {
    const std::string_view end = words[first].substr(words[first].size());
    return std::string_view(end.data(), words[first + 1].data() - end.data()) == " ";
  };
  if (at == 0 || at + 1 >= words.size() || !blank_between(at - 1) || !blank_between(at)) {
    return std::nullopt;
  }
  const std::string_view word = words[at];
  // The preposition is put in lower case but the word is not, so a word in capitals matches no
  // ending. Feminine endings map to themselves: such a word is returned unchanged, which still
  // differs from none.
  for (const auto& [dative, governed] : CounterpartEndings(ToLower(words[at - 1]))) {
    if (word.ends_with(dative) && word.size() >= dative.size() + kMinStem) {
      return Concat(word.substr(0, word.size() - dative.size()), governed);
    }
  }
  return std::nullopt;
}

// Whether exactly one space parts two words. Both must be views into the same text, `first` before
// `second`, since the gap is read straight from between them.
bool BlankBetween(std::string_view first, std::string_view second) {
  return std::string_view(first.data() + first.size(), second.data()) == " ";
}

// The genitive of a Russian noun that stands after "к", perhaps with other words between. Endings
// alone are ambiguous here, so each row of the table only proposes a spelling, and the dictionary
// must trace it back to the same noun.
std::optional<std::string> NounGenitiveAfterK(std::span<const std::string_view> words, size_t at,
                                              size_t preposition) {
  constexpr size_t kMinStem = 3;
  if (preposition >= at || at >= words.size()) return std::nullopt;
  // Every gap from the preposition to the noun must be one blank: a comma or another sign on the
  // way means that the noun may not be governed by it.
  for (size_t next = preposition + 1; next <= at; ++next) {
    if (!BlankBetween(words[next - 1], words[next])) return std::nullopt;
  }
  const std::string before = ToLower(words[preposition]);
  if (!IsOn(WordList::kDativePrepositionsK, before)) return std::nullopt;
  const std::string word = ToLower(words[at]);
  // For an unknown noun this is empty, so no candidate can share a form with it and the result is
  // none.
  const std::vector<std::string> own = DictionaryForms(word, Language::kRussian);
  // The first row that the dictionary confirms wins, so the order of the table matters: "делам"
  // tries "делов" and "делей" before "дел", and "правоотношениям" must meet "-иям" before "-ям".
  for (const auto& [dative, genitive] : kNounDativeToGenitive) {
    if (!word.ends_with(dative) || word.size() < dative.size() + kMinStem) continue;
    const std::string candidate = Concat(word.substr(0, word.size() - dative.size()), genitive);
    const std::vector<std::string> forms = DictionaryForms(candidate, Language::kRussian);
    if (std::ranges::any_of(
            forms, [&](const std::string& form) { return std::ranges::count(own, form) > 0; })) {
      // The stem is cut from the word as written, which keeps its capital. The length of the
      // lower-case copy serves for it, as letter case does not change the number of bytes.
      return Concat(std::string_view(words[at]).substr(0, word.size() - dative.size()), genitive);
    }
  }
  return std::nullopt;
}

// A guess by the ending alone, with no dictionary, in any letter case. Nouns in "-ние" and "-тие"
// and their genitives share endings with adjectives and are taken out: "решение" ends in "-ие" but
// also in "-ние".
bool EndsAsAnAdjective(std::string_view word) {
  constexpr size_t kMinStem = 3;
  // "-ой" ends oblique feminines too, "серьезной опасности", and "-ние" and "-тие" nouns.
  constexpr std::string_view kEndings[] = {"ый"_cp, "ий"_cp, "ая"_cp, "яя"_cp, "ое"_cp,
                                           "ее"_cp, "ые"_cp, "ие"_cp, "ую"_cp, "юю"_cp};
  constexpr std::string_view kNouns[] = {"ние"_cp, "тие"_cp, "ний"_cp, "тий"_cp};
  const std::string lower = ToLower(word);
  const auto ends_in = [&](std::string_view end) {
    // The stem is asked of the noun endings too, which saves short adjectives: "синий" has five
    // letters, enough for "-ий" but one too few for "-ний", so it counts as an adjective.
    return lower.size() >= end.size() + kMinStem && lower.ends_with(end);
  };
  return std::ranges::any_of(kEndings, ends_in) && std::ranges::none_of(kNouns, ends_in);
}

// Reads only the dative half of the table. The word is compared as it is given, so the caller's
// letter case matters here, unlike in EndsAsAnAdjective.
bool EndsAsDativeAdjective(std::string_view word) {
  constexpr size_t kMinStem = 3;
  return std::ranges::any_of(kAdjectiveDativeToGenitive, [&](const auto& endings) {
    return word.ends_with(endings.first) && word.size() >= endings.first.size() + kMinStem;
  });
}

// Mends a Russian rendering that came out as an instrumental where the Belarusian word is a
// locative. Belarusian spells the two alike, "устаноўленым", while Russian parts "установленным"
// from "установленном", so the preposition in the Belarusian words decides.
std::optional<std::string> LocativeAfterPreposition(std::span<const std::string_view> words,
                                                    size_t at, const std::string& rendering) {
  constexpr std::string_view kPrepositions[] = {"у"_cp,  "ў"_cp,  "ва"_cp,
                                                "на"_cp, "аб"_cp, "пры"_cp};
  constexpr std::pair<std::string_view, std::string_view> kEndings[] = {{"ым"_cp, "ом"_cp},
                                                                        {"им"_cp, "ем"_cp}};
  const auto locative_preposition = [&](size_t place) {
    return std::ranges::count(kPrepositions, PlainSpelling(words[place])) > 0;
  };
  // Or after the noun that such a preposition governs and its comma: "у парадку, устаноўленым".
  const bool after_its_noun =
      at >= 2 && words[at - 1].data() + words[at - 1].size() + 2 == words[at].data() &&
      words[at - 1].data()[words[at - 1].size()] == ',' &&
      BlankBetween(words[at - 2], words[at - 1]) && locative_preposition(at - 2) &&
      Lexicon::Of(Language::kBelarusian).HasReadingWith(ToLower(words[at - 1]), "<sg><loc>");
  const bool after_preposition =
      at > 0 && BlankBetween(words[at - 1], words[at]) && locative_preposition(at - 1);
  if (!after_preposition && !after_its_noun) return std::nullopt;
  const std::string word = PlainSpelling(words[at]);
  // Only these Belarusian endings are shared by the two cases. With another ending the rendering
  // stays as it is.
  if (!word.ends_with("ым"_cp) && !word.ends_with("ім"_cp)) return std::nullopt;
  for (const auto& [instrumental, locative] : kEndings) {
    if (!rendering.ends_with(instrumental)) continue;
    const std::string candidate = Concat(
        std::string_view(rendering).substr(0, rendering.size() - instrumental.size()), locative);
    // The speller guards the swap of endings: "русским" would give "русскем", which is no word,
    // and so yields none. It minds letter case, hence the lower-case copy, while the candidate
    // returned keeps the capital of the rendering.
    if (Lexicon::Of(Language::kRussian).Spells(ToLower(candidate))) return candidate;
  }
  return std::nullopt;
}

// The genitive of a Russian numeral whose Belarusian original follows a comparative and "за", as
// in "больш за два": Russian drops the preposition there and says "больше двух". All three words
// must stand one blank apart.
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
  // The numeral was looked up in lower case, so a capital at the start of the rendering is put
  // back: "Два" gives "Двух".
  if (rendering.front() == ToUpper(rendering.front())) written.front() = ToUpper(written.front());
  return written;
}

// The place of the noun that a participle belongs to, looked for from `last`. Where none is found,
// `last` itself serves, so the result can index `words` whenever `last` can.
size_t NounOfParticipleAt(std::span<const std::string_view> words, size_t last,
                          std::string_view participle) {
  return NounOfParticiple(words, last, participle).value_or(last);
}

// The view runs from the start of `before` to the start of `word`, so only the last two characters
// of the gap count: a bracket or a quotation mark before the comma does no harm.
bool AfterComma(std::string_view before, std::string_view word) {
  return std::string_view(before.data(), word.data()).ends_with(", ");
}

// The gender of a Russian short passive participle in the singular. Every reading must agree on
// it, so a word that may also be an adverb or an adjective has none. The view returned is of a
// literal and outlives the call.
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

// Whether a rendering leaves the participle a participle: the very same word, or its attributive
// form, with letter case and variants of spelling evened out.
bool RendersAsParticiple(const std::string& word, const std::string& rendering) {
  if (rendering == word) return true;
  const std::optional<std::string> attributive = AttributiveParticiple(word);
  return attributive && PlainSpelling(ToLower(rendering)) == PlainSpelling(*attributive);
}

// The relative clause for a participle that follows a comma and one or two modifiers, as in ",
// незаконно удерживающий". The clause's first word has to go before the modifiers and the rest in
// the participle's place, so the two parts are returned apart, with the place of the participle
// between them.
std::optional<SplitClause> ClauseOverModifiers(std::span<const std::string_view> words,
                                               size_t first, KnownWords& known) {
  constexpr size_t kMaxModifiers = 2;
  if (first == 0 || !AfterComma(words[first - 1], words[first])) return std::nullopt;
  const auto is_modifier = [](std::string_view word) {
    if (PlainSpelling(word) == "не"_cp || IsObjectBeforeParticiple(word)) return true;
    // An adjective's adverb, "незаконно", which the analyser knows as its comparative and its
    // short neuter form, counts too.
    const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(word);
    const auto adverb = [](const Reading& reading) {
      const std::string_view tags = reading.output;
      return Contains(tags, "<adv>") || (Contains(tags, "<adj>") && Contains(tags, "<cmp>"));
    };
    // A short neuter reading is tolerated only beside an adverbial one; a word with nothing but
    // short neuter readings is no modifier.
    return std::ranges::any_of(readings, adverb) &&
           std::ranges::all_of(readings, [&](const Reading& reading) {
             return adverb(reading) || Contains(reading.output, "<short><nt>");
           });
  };
  size_t at = first;
  // A step is taken only onto a word one blank away, so `at` stays within `words`. After two
  // modifiers the loop stops, and a third would be tested as the participle and most likely fail.
  while (at < words.size() && at - first < kMaxModifiers && is_modifier(words[at]) &&
         at + 1 < words.size() &&
         std::string_view(words[at].data() + words[at].size(), words[at + 1].data()) == " ") {
    ++at;
  }
  // With no modifier there is nothing to reach over, and this function leaves the participle
  // alone.
  if (at == first || at >= words.size()) return std::nullopt;
  const std::string participle(words[at]);
  // A participle that nothing else renders, or one that the stages would make a clause of.
  const auto& rendering = known.HeldBack(participle);
  // A participle held back with a rendering of its own must still be rendered as one, or a clause
  // would override a chosen translation. One not held back must be active.
  if (rendering ? !RendersAsParticiple(participle, *rendering)
                : !known.IsActiveParticiple(participle)) {
    return std::nullopt;
  }
  // The search for the noun starts at the word before the comma, which also stands in for it when
  // none is found. The clause takes its agreement from that noun.
  const std::optional<std::string> clause =
      RelativeClause(participle, words[NounOfParticipleAt(words, first - 1, participle)]);
  if (!clause) return std::nullopt;
  // Only the first blank divides the clause; later ones stay in its second part.
  const size_t blank = clause->find(' ');
  return SplitClause{clause->substr(0, blank), at, clause->substr(blank + 1)};
}

// Whether the word at `at` is joined by a conjunction to the clause that `start` belongs to, so
// that it needs no new relative word. The walk goes back over modifiers to the conjunction, then
// checks the gaps.
bool ContinuesClause(std::span<const std::string_view> words, size_t at, size_t start) {
  const auto blank = [&](size_t second) {
    const std::string_view first = words[second - 1];
    return std::string_view(first.data() + first.size(), words[second].data()) == " ";
  };
  // A "не" or an adverb may come between: "и активно способствовавшее".
  constexpr size_t kMostModifiers = 2;
  // Until the decrement below, this is the place right after the conjunction. With `start` 4 and
  // `at` 7 in "и активно способствовавшее", it goes from 7 to 6 over the adverb, and the
  // conjunction is found at 5.
  size_t conjunction = at;
  while (conjunction > start + 1 && at - conjunction < kMostModifiers &&
         (PlainSpelling(words[conjunction - 1]) == "не"_cp || IsAdverb(words[conjunction - 1]))) {
    --conjunction;
  }
  // The conjunction must come after `start`, so at least one place has to lie between the two.
  if (conjunction <= start + 1) return false;
  const std::string before = PlainSpelling(words[--conjunction]);
  if (!IsJoiningConjunction(before)) return false;
  // All gaps are checked, not just those beside the conjunction: a comma or another sign anywhere
  // after `start` ends the clause.
  for (size_t k = start + 1; k <= at; ++k) {
    if (!blank(k)) return false;
  }
  return true;
}

// A respelling for a Russian adjective or participle that opens a clause as its subject,
// "Обвиняемый вправе", when the verb or predicative after it is held back. A third word must
// follow.
std::optional<std::string> SubjectBeforeHeldVerb(std::span<const std::string_view> words, size_t at,
                                                 bool opens_a_clause, KnownWords& known) {
  const size_t next_at = at + 1;
  if (!opens_a_clause || next_at + 1 >= words.size() || !BlankBetween(words[at], words[next_at])) {
    return std::nullopt;
  }
  const std::string word(words[at]), next(words[next_at]);
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(ToLower(word));
  const auto adjectival = [](const Reading& reading) {
    return (Contains(reading.output, "<adj>") || Contains(reading.output, "<pp>")) &&
           !Contains(reading.output, "<short>");
  };
  const auto nominative = [](const Reading& reading) { return Contains(reading.output, "<nom>"); };
  // Readings must all be full adjectives or participles, and one must be nominative, or the word
  // could not be the subject. It must not be held back itself, as then it has its rendering
  // already.
  if (readings.empty() || !std::ranges::all_of(readings, adjectival) ||
      !std::ranges::any_of(readings, nominative) || known.HeldBack(word) || !known.HeldBack(next)) {
    return std::nullopt;
  }
  const std::vector<std::string> forms = DictionaryForms(next, Language::kRussian);
  const bool verb = !forms.empty() && std::ranges::all_of(forms, EndsAsARussianInfinitive);
  // Words such as "вправе" are predicates without being verbs and have no infinitive, so a list
  // admits them.
  if (!verb && !IsOn(WordList::kPredicatives, ToLower(next))) return std::nullopt;
  return Respelling(word, Language::kRussian, Sources::kAny);
}

}  // namespace vrk::language
