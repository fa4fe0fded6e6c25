#include "companions/language/participles.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "companions/language/endings.h"
#include "companions/language/glossary.h"
#include "companions/language/language.h"
#include "companions/language/lexicon.h"
#include "companions/language/respelling.h"
#include "companions/language/spelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

/// The alternative at `place` of those between "|", which may be empty: "" of "|ла|ло|ли".
std::string_view NthAlternative(std::string_view alternatives, size_t place) {
  for (; place > 0 && Contains(alternatives, '|'); --place) {
    alternatives.remove_prefix(alternatives.find('|') + 1);
  }
  return Before(alternatives, "|");
}

/// The endings of a Russian noun's plural in the oblique cases, which no singular of a noun has
/// that a participle's clause speaks of: "субъектам", "таксам", "лицах".
constexpr std::string_view kObliquePluralEndings[] = {"ам"_cp,  "ям"_cp, "ами"_cp,
                                                      "ями"_cp, "ах"_cp, "ях"_cp};

/// The Belarusian gender or number of the glossary's noun for a Russian word that the analyser
/// reads as no noun, a participle's, "обучающимся" as "навучэнцам". Where that reads as a plural
/// as well, the plural: a noun of a participle speaks of a kind of persons, whom legislation names
/// in the plural, "обучающимся" dative rather than instrumental; the clause takes it only where its
/// own participle may be plural too.
std::optional<Agreement> GlossaryNounAgreement(std::string_view word) {
  const std::optional<std::string> form =
      Glossary::Shipped().FormOf(ToLower(word), Language::kRussian);
  if (!form || Contains(*form, " ")) return std::nullopt;
  std::optional<Agreement> agreement;
  for (const Reading& reading : Lexicon::Of(Language::kBelarusian).Readings(ToLower(*form))) {
    const std::optional<Agreement> gender = NounGenderIn(reading.output);
    if (!gender) return std::nullopt;
    if (Contains(reading.output, "<pl>")) return Agreement::kPlural;
    agreement = gender;
  }
  return agreement;
}

/// The Belarusian gender of a Russian noun in the singular, the plural for a noun that is only a
/// plural, "лицам", or that the analyser lacks and ends as a plural does, "субъектам"; none for
/// another word.
std::optional<Agreement> GenderOf(std::string_view noun) {
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(noun);
  if (readings.empty()) {
    if (const auto glossary = GlossaryNounAgreement(noun)) return glossary;
    const std::string lower = ToLower(noun);
    const bool plural = std::ranges::any_of(
        kObliquePluralEndings, [&](std::string_view end) { return lower.ends_with(end); });
    return plural ? std::optional(Agreement::kPlural) : std::nullopt;
  }
  const auto noun_in = [&](std::string_view number) {
    return std::ranges::any_of(readings, [&](const Reading& reading) {
      return Contains(reading.output, "<n>") && Contains(reading.output, number);
    });
  };
  const bool singular_noun = noun_in("<sg>");
  if (!singular_noun && noun_in("<pl>")) return Agreement::kPlural;
  const std::optional<std::string> translation =
      singular_noun ? TranslateWord(noun, Language::kRussian) : std::nullopt;
  if (!translation) return std::nullopt;
  // The dictionary may give a man's word a woman's first, "представитель" as "прадстаўніца",
  // where the text writes "прадстаўнік".
  const bool man = std::ranges::any_of(
      readings, [](const Reading& reading) { return Contains(reading.output, "<n><m><aa>"); });
  for (const Reading& reading : Lexicon::Of(Language::kBelarusian).Readings(*translation)) {
    const std::optional<Agreement> gender = NounGenderIn(reading.output);
    if (man && gender == Agreement::kFeminine) return Agreement::kMasculine;
    if (gender) return gender;
  }
  return std::nullopt;
}

/// The Russian genders of a noun in the singular, as the analyser reads it; none for another word.
std::vector<Agreement> RussianGendersOf(std::string_view noun) {
  std::vector<Agreement> genders;
  for (const Reading& reading : Lexicon::Of(Language::kRussian).Readings(noun)) {
    if (!Contains(reading.output, "<sg>")) continue;
    const std::optional<Agreement> gender = NounGenderIn(reading.output);
    if (gender && std::ranges::count(genders, *gender) == 0) genders.push_back(*gender);
  }
  return genders;
}

/// Whether a singular participle's ending may agree with a Russian noun of `russian` gender. A
/// masculine and a neuter differ only in the nominative.
bool EndsAsGender(const ParticipleEnding& ending, Agreement russian) {
  if (ending.agreement != Agreement::kMasculine) return ending.agreement == russian;
  const bool nominative = ending.ending == "ий"_cp || ending.ending == "ый"_cp;
  return russian == Agreement::kMasculine || (!nominative && russian == Agreement::kNeuter);
}

/// The gender or number of the clause for a participle's ending after a noun of `gender`: the
/// ending's plural, the noun's plural where the ending may be one, "лицам, совершившим", and
/// otherwise the singular noun's Belarusian gender.
Agreement ClauseAgreement(const ParticipleEnding& ending, std::optional<Agreement> gender,
                          std::span<const Agreement> russian_genders) {
  if (ending.agreement == Agreement::kPlural) return Agreement::kPlural;
  // A singular that cannot agree with the noun before the comma speaks of a noun further back,
  // which has the participle's gender: "Продукция растениеводства, содержащая" is "якая".
  const bool agrees =
      russian_genders.empty() || std::ranges::any_of(russian_genders, [&](Agreement russian) {
        return EndsAsGender(ending, russian);
      });
  if (!agrees) return ending.agreement;
  if (gender == Agreement::kPlural)
    return ending.also_plural ? Agreement::kPlural : ending.agreement;
  return gender.value_or(ending.agreement);
}

/// The Belarusian masculine past of a verb whose Russian one has no "-л", "внёс", made from the
/// feminine, whose endings the respelling knows: "унесла" gives "унёс", and "дасягнула"
/// "дасягнуў". Only a form that the Belarusian speller knows counts.
std::optional<std::string> MasculinePastWithoutL(std::string_view stem) {
  const std::optional<std::string> feminine =
      Respelling(Concat(stem, "ла"_cp), Language::kRussian, Sources::kAny);
  if (!feminine || !feminine->ends_with("ла"_cp) || feminine->size() < 3) return std::nullopt;
  std::string masculine = feminine->substr(0, feminine->size() - 2);
  const size_t last_e = masculine.rfind("е"_cp);
  if (IsVowel(masculine.back())) {
    masculine += "ў"_cp;
  } else if (last_e != masculine.npos && last_e + 2 == masculine.size()) {
    masculine.replace(last_e, 1, "ё"_cp);  // the stress falls on the last syllable
  }
  if (!Lexicon::Of(Language::kBelarusian).Spells(masculine)) return std::nullopt;
  return masculine;
}

/// Whether the Belarusian analyser reads a word, and never as a verb: "прыбыткі", profits, which
/// the respelling gives for the "прибыли" of "прибыть".
bool ReadsAsNoVerb(std::string_view word) {
  const std::vector<Reading> readings =
      Lexicon::Of(Language::kBelarusian).Readings(PlainSpelling(Before(word, " ")));
  return !readings.empty() && std::ranges::none_of(readings, [](const Reading& reading) {
    return Contains(reading.output, "<vblex>");
  });
}

/// The Belarusian past plural of a Russian past whose plural is also another word's form, made
/// of the feminine: "прибыла" is "прыбыла", and so the plural "прыбылі". Only a form that the
/// Belarusian speller knows counts.
std::optional<std::string> PastPluralOfFeminine(std::string_view feminine) {
  const std::optional<std::string> translation =
      Respelling(feminine, Language::kRussian, Sources::kAny);
  if (!translation || !translation->ends_with("ла"_cp) || ReadsAsNoVerb(*translation)) {
    return std::nullopt;
  }
  std::string plural =
      Concat(std::string_view(*translation).substr(0, translation->size() - 2), "лі"_cp);
  if (!Lexicon::Of(Language::kBelarusian).Spells(plural)) return std::nullopt;
  return plural;
}

/// Each Russian verb form that the clause of a participle in lower case may take, in the gender or
/// number that `agreement` gives for the participle's ending, with the stem that it is made of and
/// the row of its suffix: "вступившего" takes "вступил", "вступило" or "вступили". The first that
/// `visit` accepts wins. Only a form that the Russian speller knows counts.
template <typename AgreementOf, typename Visit>
std::optional<std::string> ForEachClauseVerb(const std::string& participle,
                                             const AgreementOf& agreement, const Visit& visit) {
  std::string word = participle;
  const bool reflexive = word.ends_with("ся"_cp);
  if (reflexive) word.resize(word.size() - 2);
  for (const ParticipleEnding& ending : kParticipleEndings) {
    if (!word.ends_with(ending.ending)) continue;
    const Agreement form = agreement(ending);
    const std::string_view stem_and_suffix =
        std::string_view(word).substr(0, word.size() - ending.ending.size());
    for (const ParticipleSuffix& row : kParticipleSuffixes) {
      if (!stem_and_suffix.ends_with(row.suffix) || row.hard != ending.hard) continue;
      const std::string_view stem =
          stem_and_suffix.substr(0, stem_and_suffix.size() - row.suffix.size());
      if (stem.size() < row.min_stem) continue;
      std::string verb = Concat(stem, NthAlternative(row.forms, static_cast<size_t>(form)));
      if (reflexive) verb += IsVowel(verb.back()) ? "сь"_cp : "ся"_cp;
      if (DictionaryForms(verb, Language::kRussian).empty()) continue;
      if (auto found = visit(verb, stem, row, form, reflexive)) return found;
    }
  }
  return std::nullopt;
}

/// The participle's verb in the form that the clause takes, translated, when the Russian speller
/// knows that form. The participle is in lower case.
std::optional<std::string> Clause(const std::string& participle, std::optional<Agreement> gender,
                                  std::span<const Agreement> russian_genders) {
  const auto agreement = [&](const ParticipleEnding& ending) {
    return ClauseAgreement(ending, gender, russian_genders);
  };
  const auto translated = [](const std::string& verb, std::string_view stem,
                             const ParticipleSuffix& row, Agreement form,
                             bool reflexive) -> std::optional<std::string> {
    std::optional<std::string> translation = Respelling(verb, Language::kRussian, Sources::kAny);
    if (!translation && verb == stem && !reflexive) translation = MasculinePastWithoutL(stem);
    const bool past_plural = !row.present && form == Agreement::kPlural;
    if (past_plural && !reflexive && translation && ReadsAsNoVerb(*translation)) {
      translation = PastPluralOfFeminine(
          Concat(stem, NthAlternative(row.forms, static_cast<size_t>(Agreement::kFeminine))));
    }
    // The glossary's verb may be a phrase: "нуждаются" is "маюць патрэбу".
    const auto fits = [](std::string_view part) {
      return FitsAlphabet(part, Language::kBelarusian);
    };
    if (!translation || !std::ranges::all_of(Split(*translation, " "), fits)) return std::nullopt;
    return Concat(kBelarusianRelatives[static_cast<size_t>(form)], " ", *translation);
  };
  return ForEachClauseVerb(participle, agreement, translated);
}

std::span<const PassiveEnding> PassiveEndings(Language language) {
  if (language == Language::kRussian) return kRussianPassiveEndings;
  return kBelarusianPassiveEndings;
}

/// A Belarusian stem with its last vowel as stress may write it: the participle stresses another
/// syllable than the infinitive, "устанавіць" and "устаноўлены", "змяніць" and "зменены",
/// "ажыццявіць" and "ажыццёўлены". Russian writes the vowel alike in both.
std::vector<std::string> StemSpellings(std::string_view stem, Language language) {
  std::vector<std::string> spellings{std::string(stem)};
  if (language == Language::kRussian) return spellings;
  constexpr std::pair<char, char> kAlternating[] = {{U'а'_cp, U'о'_cp}, {U'о'_cp, U'а'_cp},
                                                    {U'я'_cp, U'е'_cp}, {U'я'_cp, U'ё'_cp},
                                                    {U'е'_cp, U'я'_cp}, {U'ё'_cp, U'я'_cp}};
  const size_t vowel = stem.find_last_of("аоеяыіуэю"_cp);
  if (vowel == stem.npos) return spellings;
  for (const auto& [written, stressed] : kAlternating) {
    if (stem[vowel] == written) spellings.emplace_back(stem)[vowel] = stressed;
  }
  return spellings;
}

/// Whether a language holds the word as a dictionary form of its own. The Belarusian speller names
/// most verbs by their first person, so there an infinitive need only be spelt.
bool IsOwnHeadword(const std::string& word, Language language, bool infinitive) {
  if (infinitive && language == Language::kBelarusian) {
    return Lexicon::Of(language).Spells(word);
  }
  return std::ranges::count(DictionaryForms(word, language), word) > 0;
}

/// The words that end as one side of a row and are then spelt with the other side: the infinitives
/// of a participle, or the participles of an infinitive, that `language` holds.
template <typename Visit, typename Fits>
std::optional<std::string> ForEachCounterpart(const std::string& word, Language language,
                                              bool to_infinitive, const Visit& visit,
                                              const Fits& fits) {
  constexpr size_t kMinStem = 2;
  for (const PassiveEnding& row : PassiveEndings(language)) {
    if (!fits(row)) continue;
    const std::string_view own = to_infinitive ? row.participle : row.infinitive;
    const std::string_view other = to_infinitive ? row.infinitive : row.participle;
    if (!word.ends_with(own) || word.size() < own.size() + kMinStem) continue;
    for (const std::string& stem :
         StemSpellings(std::string_view(word).substr(0, word.size() - own.size()), language)) {
      const std::string counterpart = Concat(stem, other);
      if (!IsOwnHeadword(counterpart, language, to_infinitive)) continue;
      if (auto found = visit(counterpart)) return found;
    }
  }
  return std::nullopt;
}

/// Whether a participle's dictionary form has the suffix "-т-", as "выняты" and "изъятый" do,
/// rather than "-н-", as "страчаны" and "утраченный".
bool HasSuffixT(std::string_view participle) {
  return participle.ends_with("ты"_cp) || participle.ends_with("тый"_cp);
}

/// The other language's passive past participle of the translation of `verb`, an infinitive of
/// `from`: one with the suffix that `preferred` accepts where there is one.
template <typename Preferred>
std::optional<std::string> ParticipleOfTranslation(const std::string& verb, Language from,
                                                   Sources sources, const Preferred& preferred) {
  const Language to = Other(from);
  const std::optional<std::string> translation = Respelling(verb, from, sources);
  if (!translation || Contains(*translation, ' ')) return std::nullopt;
  const std::string plain_translation = PlainSpelling(*translation);
  const auto participle_of = [&](const auto& fits) {
    return ForEachCounterpart(
        plain_translation, to, false,
        [](const std::string& participle) { return std::optional<std::string>(participle); }, fits);
  };
  if (auto participle = participle_of(preferred)) return participle;
  return participle_of([](const PassiveEnding&) { return true; });
}

/// A Russian participle of the present read as its verb's third person plural, without "-ся":
/// "регистрирующего" as "регистрируют", "рекомендуемой" as "рекомендуют", "выдаваемых" as
/// "выдают".
struct PresentForm {
  std::string headword;  ///< the participle's dictionary form, "регистрирующий"
  std::string plural;
  const ParticipleEnding* ending;
  bool passive;
};

/// The readings of a participle in lower case as a present participle, whose verb the Russian
/// speller knows. A reflexive one has none: Belarusian makes no participle of it.
std::vector<PresentForm> PresentPluralsOf(const std::string& participle) {
  constexpr size_t kMinStem = 3;
  std::vector<PresentForm> forms;
  if (participle.ends_with("ся"_cp)) return forms;
  for (const ParticipleEnding& ending : kParticipleEndings) {
    if (!participle.ends_with(ending.ending)) continue;
    const std::string_view stem_and_suffix =
        std::string_view(participle).substr(0, participle.size() - ending.ending.size());
    for (const ParticipleSuffix& row : kParticipleSuffixes) {
      if (!row.present || row.hard != ending.hard || !stem_and_suffix.ends_with(row.suffix)) {
        continue;
      }
      const std::string_view stem =
          stem_and_suffix.substr(0, stem_and_suffix.size() - row.suffix.size());
      std::string_view plural = NthAlternative(row.forms, static_cast<size_t>(Agreement::kPlural));
      if (plural.ends_with("ся"_cp)) plural.remove_suffix(2);
      std::string verb = Concat(stem, plural);
      if (stem.size() < kMinStem || DictionaryForms(verb, Language::kRussian).empty()) continue;
      std::string headword = Concat(stem_and_suffix, row.hard ? "ый"_cp : "ий"_cp);
      forms.push_back({std::move(headword), std::move(verb), &ending, row.hard});
    }
  }
  return forms;
}

/// The stem without its ending of the glossary's translation of a participle's dictionary form
/// `from` a language, where that is a participle or an adjective: "існуюч" of "существующий",
/// "існуючы", and "существующ" of "існуючы".
std::optional<std::string> GlossaryStem(const std::string& headword, Language from) {
  const std::optional<std::string> translation = Glossary::Shipped().Translate(headword, from);
  if (!translation || Contains(*translation, ' ')) return std::nullopt;
  const std::string_view endings[] = {"ы"_cp, "ий"_cp};
  const std::string_view ending = endings[static_cast<size_t>(from)];
  if (!translation->ends_with(ending)) return std::nullopt;
  return translation->substr(0, translation->size() - ending.size());
}

/// The stem with "-ч-" of the Belarusian present active participle of a Russian verb in the third
/// person plural: "рэгіструюч" of "регистрируют", whose translation is "рэгіструюць".
std::optional<std::string> PresentActiveStem(const std::string& russian_plural) {
  const std::optional<std::string> translation =
      Respelling(russian_plural, Language::kRussian, Sources::kAny);
  if (!translation || Contains(*translation, ' ')) return std::nullopt;
  const std::string plural = PlainSpelling(*translation);
  for (const std::string_view ending : kBelarusianPresentPlurals) {
    if (plural.ends_with(ending) && FitsAlphabet(plural, Language::kBelarusian)) {
      return Concat(std::string_view(plural).substr(0, plural.size() - 2), "ч"_cp);
    }
  }
  return std::nullopt;
}

/// The Belarusian present passive participle takes "-ем-" after the vowel of a first
/// conjugation's plural, "выкарыстоўваюць", and "-ім-" in place of a second's "-яць" or "-аць",
/// "уводзяць"; a plural in "-уць" makes none.
constexpr std::pair<std::string_view, std::string_view> kPresentPassiveSuffixes[] = {
    {"юць"_cp, "ем"_cp}, {"яць"_cp, "ім"_cp}, {"аць"_cp, "ім"_cp}};

/// The Belarusian verbs of "-даваць", "-знаваць" and "-ставаць", whose present drops the "-ва-",
/// "выдаюць", keep it in the participle: "выдаваемы".
constexpr std::string_view kVerbsKeepingVa[] = {"даваць"_cp, "знаваць"_cp, "ставаць"_cp};

/// The stem with "-ем-" or "-ім-" of the Belarusian present passive participle of a Russian one
/// read as `form`: "выкарыстоўваем" of "используемый", "уводзім" of "вводимый", "прызнаваем" of
/// "признаваемый". Nothing where the verb's present has no translation.
std::optional<std::string> PresentPassiveStem(const PresentForm& form) {
  const std::optional<std::string> translation =
      Respelling(form.plural, Language::kRussian, Sources::kAny);
  if (!translation || Contains(*translation, ' ')) return std::nullopt;
  const std::string plural = PlainSpelling(*translation);
  if (!FitsAlphabet(plural, Language::kBelarusian)) return std::nullopt;
  std::vector<std::string> verbs = DictionaryForms(plural, Language::kBelarusian);
  const bool is_infinitive = std::ranges::count(verbs, plural) > 0;
  AddOnce(verbs, plural);
  for (const std::string& verb : verbs) {
    if (std::ranges::any_of(kVerbsKeepingVa,
                            [&](std::string_view end) { return verb.ends_with(end); })) {
      return Concat(std::string_view(verb).substr(0, verb.size() - 2), "ем"_cp);
    }
  }
  if (is_infinitive) return std::nullopt;
  for (const auto& [ending, suffix] : kPresentPassiveSuffixes) {
    if (plural.ends_with(ending)) {
      return Concat(std::string_view(plural).substr(0, plural.size() - ending.size()), suffix);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> PassiveParticiple(std::string_view headword, Language from,
                                             Sources sources) {
  const std::string plain = PlainSpelling(headword);
  const auto any = [](const PassiveEnding&) { return true; };
  // The other language's participle keeps the suffix where it can: "выняты" is "изъятый" of
  // "изъять", not "изъянный", a word of another sense.
  const auto same_suffix = [&](const PassiveEnding& row) {
    return HasSuffixT(row.participle) == HasSuffixT(plain);
  };
  const auto of_verb = [&](const std::string& verb) {
    return ParticipleOfTranslation(verb, from, sources, same_suffix);
  };
  return ForEachCounterpart(plain, from, true, of_verb, any);
}

namespace {

/// The Russian participle of a Belarusian present `plural` with the ending of `ending`, as the
/// Russian speller knows it: the present's translation with a participle's suffix in place of the
/// plural ending that `ending_of` gives for a row of the suffixes, where it gives one.
std::optional<std::string> RussianParticipleOfPresent(
    const std::string& plural, const ParticipleEnding& ending,
    const std::function<std::optional<std::string_view>(const ParticipleSuffix&)>& ending_of) {
  const std::optional<std::string> translation =
      Respelling(plural, Language::kBelarusian, Sources::kAny);
  if (!translation || Contains(*translation, ' ')) return std::nullopt;
  const std::string russian = PlainSpelling(ToLower(*translation));
  for (const ParticipleSuffix& row : kParticipleSuffixes) {
    const std::optional<std::string_view> third = ending_of(row);
    if (!third || !russian.ends_with(*third)) continue;
    std::string candidate =
        Concat(std::string_view(russian).substr(0, russian.size() - third->size()), row.suffix,
               ending.ending);
    if (Lexicon::Of(Language::kRussian).Spells(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

/// The ending of a Belarusian gerund of the present, "маючы".
constexpr std::string_view kGerundEnding = "чы"_cp;

std::optional<std::string> RussianActiveParticiple(std::string_view participle) {
  const std::string plain = PlainSpelling(participle);
  for (const ParticipleEnding& ending : kParticipleEndings) {
    const std::string own = Concat("ч"_cp, ending.belarusian);
    // "-чы" is the gerund's own form too, and far more often: "маючы права" is "имея право".
    if (ending.hard || !plain.ends_with(own) || own == kGerundEnding) continue;
    const std::string plural =
        Concat(std::string_view(plain).substr(0, plain.size() - own.size()), "ць"_cp);
    const bool present = std::ranges::any_of(kBelarusianPresentPlurals, [&](std::string_view end) {
      return plural.ends_with(end) && plural.size() > end.size() + 1;
    });
    if (!present) continue;
    const std::string headword =
        Concat(std::string_view(plural).substr(0, plural.size() - 2), "чы"_cp);
    if (const std::optional<std::string> stem = GlossaryStem(headword, Language::kBelarusian)) {
      return Concat(*stem, ending.ending);
    }
    const auto active = [](const ParticipleSuffix& row) -> std::optional<std::string_view> {
      if (!row.present || row.hard) return std::nullopt;
      return NthAlternative(row.forms, static_cast<size_t>(Agreement::kPlural));
    };
    if (auto russian = RussianParticipleOfPresent(plural, ending, active)) return russian;
  }
  return std::nullopt;
}

std::optional<std::string> RussianPresentPassiveParticiple(std::string_view participle) {
  const std::string plain = PlainSpelling(participle);
  for (const ParticipleEnding& ending : kParticipleEndings) {
    if (!ending.hard) continue;
    for (const auto& [present_ending, suffix] : kPresentPassiveSuffixes) {
      const std::string own = Concat(suffix, ending.belarusian);
      if (!plain.ends_with(own) || plain.size() < own.size() + 3) continue;
      const std::string_view stem = std::string_view(plain).substr(0, plain.size() - own.size());
      // "выдаваем" is of the present "выдаюць".
      std::vector<std::string> plurals = {Concat(stem, present_ending)};
      if (stem.ends_with("ва"_cp))
        plurals.push_back(Concat(stem.substr(0, stem.size() - 2), "юць"_cp));
      // A passive's row is a reflexive present: "взыскиваются" without its "-ся".
      const auto passive = [](const ParticipleSuffix& row) -> std::optional<std::string_view> {
        std::string_view third = NthAlternative(row.forms, static_cast<size_t>(Agreement::kPlural));
        if (!row.present || !row.hard || !third.ends_with("ся"_cp)) return std::nullopt;
        third.remove_suffix(2);
        return third;
      };
      for (const std::string& plural : plurals) {
        if (auto russian = RussianParticipleOfPresent(plural, ending, passive)) return russian;
      }
    }
  }
  return std::nullopt;
}

namespace {

std::optional<std::string> GerundOfForm(std::string_view form, bool past);

/// The Belarusian active participle of the past for a Russian one in "-вш-" in the instrumental,
/// made of the gerund of its verb's translation with an adjective's ending, as legislation writes
/// it in the predicate: "признан утратившим право" is "прызнаны страціўшым права", of
/// "страціўшы". Elsewhere Belarusian writes a clause. Nothing for another word and for a
/// reflexive one.
std::optional<std::string> PastActiveParticiple(const std::string& plain) {
  // "-ей" is a feminine's, "признана утратившей силу".
  constexpr std::string_view kInstrumentals[] = {"им"_cp, "ими"_cp, "ей"_cp};
  if (plain.ends_with("ся"_cp)) return std::nullopt;
  for (const ParticipleEnding& ending : kParticipleEndings) {
    if (ending.hard || !plain.ends_with(ending.ending) ||
        std::ranges::count(kInstrumentals, ending.ending) == 0) {
      continue;
    }
    const std::string_view stem_and_suffix =
        std::string_view(plain).substr(0, plain.size() - ending.ending.size());
    constexpr std::string_view kSuffix = "вш"_cp;
    if (!stem_and_suffix.ends_with(kSuffix)) continue;
    const std::string infinitive =
        Concat(stem_and_suffix.substr(0, stem_and_suffix.size() - kSuffix.size()), "ть"_cp);
    if (std::ranges::count(DictionaryForms(infinitive, Language::kRussian), infinitive) == 0) {
      continue;
    }
    const std::optional<std::string> verb =
        Respelling(infinitive, Language::kRussian, Sources::kAny);
    if (!verb || Contains(*verb, ' ')) continue;
    const std::optional<std::string> gerund = GerundOfForm(PlainSpelling(*verb), true);
    if (!gerund || !gerund->ends_with("ўшы"_cp)) continue;
    return Concat(std::string_view(*gerund).substr(0, gerund->size() - 1), ending.belarusian);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> AttributiveParticiple(std::string_view participle) {
  const std::string plain = PlainSpelling(participle);
  if (auto past = PastActiveParticiple(plain)) return past;
  for (const PresentForm& form : PresentPluralsOf(plain)) {
    if (const std::optional<std::string> stem = GlossaryStem(form.headword, Language::kRussian)) {
      return Concat(*stem, form.ending->belarusian);
    }
    // Either is made by rule of its verb's present, which the speller lists for few verbs. After
    // its noun and comma such a participle reads as a clause, which Belarusian prefers.
    const std::optional<std::string> stem =
        form.passive ? PresentPassiveStem(form) : PresentActiveStem(form.plural);
    if (stem) return Concat(*stem, form.ending->belarusian);
  }
  return std::nullopt;
}

std::optional<std::string> RussianClauseVerb(std::string_view participle, Agreement agreement) {
  return ForEachClauseVerb(
      PlainSpelling(ToLower(participle)), [&](const ParticipleEnding&) { return agreement; },
      [](const std::string& verb, auto&&...) { return std::optional<std::string>(verb); });
}

std::optional<std::string> RelativeClause(std::string_view participle, std::string_view noun) {
  using Cache = std::unordered_map<std::string, std::optional<std::string>>;
  constexpr size_t kMaxCachedClauses = 20'000;
  static std::mutex mutex;
  static Cache cache;
  const std::string plain = PlainSpelling(participle);
  const std::optional<Agreement> gender = GenderOf(noun);
  const std::vector<Agreement> russian_genders = RussianGendersOf(noun);
  // A noun of no known gender takes the participle's own, a plural one the plural: both are keys.
  std::string key =
      Concat(plain, " ", gender ? std::to_string(static_cast<int>(*gender)) : std::string("?"));
  for (const Agreement russian : russian_genders) key += std::to_string(static_cast<int>(russian));
  {
    const std::lock_guard lock(mutex);
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
  }
  std::optional<std::string> clause = Clause(plain, gender, russian_genders);
  const std::lock_guard lock(mutex);
  if (cache.size() >= kMaxCachedClauses) cache.clear();
  cache.emplace(key, clause);
  return clause;
}

namespace {

/// The endings of a Belarusian passive participle after its "-н-" or "-т-", the longest first, and
/// the Russian ones after the long stem, "зарегистрированн-", or, for a short form, the short one,
/// "зарегистрирован-".
struct WrittenEnding {
  std::string_view belarusian, russian;
  bool short_form = false;
};

constexpr WrittenEnding kWrittenEndings[] = {
    {"ымі"_cp, "ыми"_cp}, {"ага"_cp, "ого"_cp}, {"аму"_cp, "ому"_cp}, {"ыя"_cp, "ые"_cp},
    {"ая"_cp, "ая"_cp},   {"ае"_cp, "ое"_cp},   {"ую"_cp, "ую"_cp},   {"ых"_cp, "ых"_cp},
    {"ым"_cp, "ым"_cp},   {"ай"_cp, "ой"_cp},   {"ы"_cp, "ый"_cp},    {"а"_cp, "а"_cp, true}};

}  // namespace

std::vector<Reading> ActiveParticipleReadings(std::string_view word) {
  if (!Lexicon::Of(Language::kRussian).Readings(PlainSpelling(ToLower(word))).empty()) return {};
  return ActiveParticipleReadingsByEnding(word);
}

std::vector<Reading> ActiveParticipleReadingsByEnding(std::string_view word) {
  std::string lower = PlainSpelling(ToLower(word));
  std::vector<Reading> readings;
  const bool reflexive = lower.ends_with("ся"_cp) || lower.ends_with("сь"_cp);
  if (reflexive) lower.resize(lower.size() - 2);
  for (const ActiveParticipleCases& row : kActiveParticipleCases) {
    if (!lower.ends_with(row.ending)) continue;
    const std::string_view stem_and_suffix =
        std::string_view(lower).substr(0, lower.size() - row.ending.size());
    for (const ParticipleSuffix& suffix : kParticipleSuffixes) {
      if (suffix.hard || !stem_and_suffix.ends_with(suffix.suffix)) continue;
      const std::string_view stem =
          stem_and_suffix.substr(0, stem_and_suffix.size() - suffix.suffix.size());
      std::string verb = Concat(stem, NthAlternative(suffix.forms, 3));
      if (reflexive) verb += IsVowel(verb.back()) ? "сь"_cp : "ся"_cp;
      if (stem.size() < suffix.min_stem || DictionaryForms(verb, Language::kRussian).empty()) {
        continue;
      }
      const std::string_view tense = suffix.present ? "<pprs>" : "<pp>";
      for (const std::string_view tags : Split(row.readings, "|")) {
        readings.push_back({verb, Concat("<vblex>", tense, "<actv>", tags)});
      }
      return readings;
    }
    return readings;
  }
  return readings;
}

namespace {

/// The hard ending of a passive participle for the soft one of an active participle: "-ым" for
/// "-им", "-ого" for "-его"; "-ая" and "-ую" are both's.
std::string HardEnding(std::string_view soft) {
  std::string hard(soft);
  if (hard.front() == U'и'_cp) hard.front() = U'ы'_cp;
  if (hard.front() == U'е'_cp) hard.front() = U'о'_cp;
  return hard;
}

}  // namespace

std::vector<Reading> PresentPassiveParticipleReadings(std::string_view word) {
  constexpr size_t kMinStem = 3;
  const std::string lower = PlainSpelling(ToLower(word));
  std::vector<Reading> readings;
  if (!Lexicon::Of(Language::kRussian).Readings(lower).empty()) return readings;
  for (const ActiveParticipleCases& row : kActiveParticipleCases) {
    const std::string ending = HardEnding(row.ending);
    if (!lower.ends_with(ending)) continue;
    const std::string_view stem_and_suffix =
        std::string_view(lower).substr(0, lower.size() - ending.size());
    for (const ParticipleSuffix& suffix : kParticipleSuffixes) {
      if (!suffix.hard || !suffix.present || !stem_and_suffix.ends_with(suffix.suffix)) continue;
      const std::string_view stem =
          stem_and_suffix.substr(0, stem_and_suffix.size() - suffix.suffix.size());
      const std::string verb = Concat(stem, NthAlternative(suffix.forms, 3));
      if (stem.size() < kMinStem || DictionaryForms(verb, Language::kRussian).empty()) continue;
      for (const std::string_view tags : Split(row.readings, "|")) {
        readings.push_back({verb, Concat("<vblex><pprs><pasv>", tags)});
      }
      return readings;
    }
    return readings;
  }
  return readings;
}

std::vector<std::string> VerbsOfBelarusianParticiple(std::string_view word) {
  const std::string lower = PlainSpelling(ToLower(word));
  std::vector<std::string> verbs;
  for (const WrittenEnding& ending : kWrittenEndings) {
    if (!lower.ends_with(ending.belarusian)) continue;
    const std::string stem = lower.substr(0, lower.size() - ending.belarusian.size());
    if (!stem.ends_with("н"_cp) && !stem.ends_with("т"_cp)) break;
    ForEachCounterpart(
        Concat(stem, "ы"_cp), Language::kBelarusian, true,
        [&](const std::string& verb) {
          AddOnce(verbs, verb);
          return std::optional<std::string>();
        },
        [](const PassiveEnding&) { return true; });
    break;
  }
  return verbs;
}

std::optional<std::string> RussianPastPassiveParticiple(std::string_view word) {
  const std::string lower = ToLower(word);
  for (const WrittenEnding& ending : kWrittenEndings) {
    if (!lower.ends_with(ending.belarusian)) continue;
    const std::string stem = lower.substr(0, lower.size() - ending.belarusian.size());
    if (!stem.ends_with("н"_cp) && !stem.ends_with("т"_cp)) return std::nullopt;
    const std::optional<std::string> russian =
        PassiveParticiple(Concat(stem, "ы"_cp), Language::kBelarusian, Sources::kAny);
    if (!russian || !russian->ends_with("ый"_cp)) return std::nullopt;
    std::string russian_stem = russian->substr(0, russian->size() - 2);
    if (ending.short_form && russian_stem.ends_with("нн"_cp)) russian_stem.pop_back();
    std::string form = Concat(russian_stem, ending.russian);
    if (!Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
    return CasedLike(word, std::move(form));
  }
  return std::nullopt;
}

namespace {

/// The Belarusian participle of `verb` that the speller holds, with the suffix "-т-" where
/// `suffix_t` asks for it and there is one: "ужыты" of "ужыць", "перагледжаны" of "перагледзець".
std::optional<std::string> SpeltParticipleOf(std::string_view verb, bool suffix_t) {
  constexpr size_t kMinStem = 2;
  for (const bool same_suffix : {true, false}) {
    for (const PassiveEnding& row : kBelarusianPassiveEndings) {
      if (same_suffix && HasSuffixT(row.participle) != suffix_t) continue;
      if (!verb.ends_with(row.infinitive) || verb.size() < row.infinitive.size() + kMinStem) {
        continue;
      }
      const std::string_view stem = verb.substr(0, verb.size() - row.infinitive.size());
      for (const std::string& spelling : StemSpellings(stem, Language::kBelarusian)) {
        std::string participle = Concat(spelling, row.participle);
        if (Lexicon::Of(Language::kBelarusian).Spells(participle)) return participle;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> SpeltFormOfParticiple(std::string_view word) {
  Lexicon& lexicon = Lexicon::Of(Language::kBelarusian);
  const std::string lower = PlainSpelling(ToLower(word));
  if (lexicon.Spells(lower)) return std::nullopt;
  const std::vector<Reading> readings = lexicon.Readings(lower);
  const bool participle = !readings.empty() && std::ranges::all_of(readings, [&](const Reading& r) {
    return Contains(r.output, "<pp><pasv>") && r.headword == readings.front().headword;
  });
  if (!participle) return std::nullopt;
  const std::string verb = PlainSpelling(ToLower(readings.front().headword));
  for (const WrittenEnding& ending : kWrittenEndings) {
    if (!lower.ends_with(ending.belarusian)) continue;
    const std::string_view stem =
        std::string_view(lower).substr(0, lower.size() - ending.belarusian.size());
    const std::optional<std::string> spelt = SpeltParticipleOf(verb, stem.ends_with("т"_cp));
    if (!spelt) return std::nullopt;
    std::string form =
        Concat(std::string_view(*spelt).substr(0, spelt->size() - 1), ending.belarusian);
    if (!lexicon.Spells(form)) return std::nullopt;
    return CasedLike(word, std::move(form));
  }
  return std::nullopt;
}

namespace {

/// A Russian gerund's ending and the ending of the verb form that it is made of: the infinitive
/// for the past, "установив" of "установить", the third person plural for the present,
/// "допуская" of "допускают"; the reflexive ones first.
struct GerundEnding {
  std::string_view gerund, form;
  bool past;
};

constexpr GerundEnding kRussianGerunds[] = {
    {"вшись"_cp, "ться"_cp, true}, {"в"_cp, "ть"_cp, true},      {"вши"_cp, "ть"_cp, true},
    {"ясь"_cp, "ются"_cp, false},  {"ясь"_cp, "ятся"_cp, false}, {"ась"_cp, "атся"_cp, false},
    {"я"_cp, "ют"_cp, false},      {"я"_cp, "ят"_cp, false},     {"а"_cp, "ат"_cp, false},
};

/// The endings of a Belarusian infinitive or third person plural and the gerund's for them:
/// "устанавіць" gives "устанавіўшы", "вярнуцца" "вярнуўшыся", "дапускаюць" "дапускаючы", and
/// "умешваюцца" "умешваючыся". The plain form of a reflexive one, which the speller knows, follows.
struct BelarusianGerund {
  std::string_view form, gerund, plain;
};

constexpr BelarusianGerund kPastGerunds[] = {{"цца"_cp, "ўшыся"_cp, "ць"_cp},
                                             {"ць"_cp, "ўшы"_cp, "ць"_cp}};
constexpr BelarusianGerund kPresentGerunds[] = {{"цца"_cp, "чыся"_cp, "ць"_cp},
                                                {"ць"_cp, "чы"_cp, "ць"_cp}};

/// Whether the Russian speller knows `form` as the verb form that a gerund's row names.
bool ReadsAsVerbForm(const std::string& form, bool past) {
  const std::vector<std::string> headwords = DictionaryForms(form, Language::kRussian);
  if (past) return std::ranges::count(headwords, form) > 0;
  return std::ranges::any_of(headwords, [](std::string_view headword) {
    return headword.ends_with("ть"_cp) || headword.ends_with("ться"_cp);
  });
}

std::span<const BelarusianGerund> BelarusianGerunds(bool past) {
  return past ? std::span(kPastGerunds) : std::span(kPresentGerunds);
}

/// The gerund of a Belarusian verb form that the speller knows, by the rows of its tense.
std::optional<std::string> GerundOfForm(std::string_view form, bool past) {
  constexpr size_t kMinStem = 3;
  for (const BelarusianGerund& row : BelarusianGerunds(past)) {
    if (!form.ends_with(row.form) || form.size() < row.form.size() + kMinStem) continue;
    const std::string_view stem = form.substr(0, form.size() - row.form.size());
    // "-ўшы" follows a vowel alone; "вынесці" and the like have other gerunds.
    if (past && !IsVowel(stem.back())) return std::nullopt;
    if (!Lexicon::Of(Language::kBelarusian).Spells(Concat(stem, row.plain))) return std::nullopt;
    return Concat(stem, row.gerund);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> GerundOfRussian(std::string_view word) {
  constexpr size_t kMinStem = 3;
  const std::string lower = PlainSpelling(ToLower(word));
  if (!Lexicon::Of(Language::kRussian).Readings(lower).empty()) return std::nullopt;
  for (const GerundEnding& row : kRussianGerunds) {
    if (!lower.ends_with(row.gerund) || lower.size() < row.gerund.size() + kMinStem) continue;
    const std::string form =
        Concat(std::string_view(lower).substr(0, lower.size() - row.gerund.size()), row.form);
    if (!ReadsAsVerbForm(form, row.past)) continue;
    const std::optional<std::string> translation =
        Respelling(form, Language::kRussian, Sources::kAny);
    if (!translation) continue;
    // A phrase takes the gerund on its verb: "нуждаются" is "маюць патрэбу".
    const std::string_view verb = Before(*translation, " ");
    const std::optional<std::string> gerund = GerundOfForm(PlainSpelling(verb), row.past);
    if (!gerund) continue;
    return CasedLike(word, Concat(*gerund, std::string_view(*translation).substr(verb.size())));
  }
  return std::nullopt;
}

std::optional<std::string> RussianGerundOfBelarusian(std::string_view word) {
  constexpr size_t kMinStem = 3;
  const std::string lower = PlainSpelling(ToLower(word));
  if (!Lexicon::Of(Language::kBelarusian).Readings(lower).empty()) return std::nullopt;
  for (const bool past : {true, false}) {
    for (const BelarusianGerund& row : BelarusianGerunds(past)) {
      if (!lower.ends_with(row.gerund) || lower.size() < row.gerund.size() + kMinStem) continue;
      const std::string_view stem =
          std::string_view(lower).substr(0, lower.size() - row.gerund.size());
      if (past && !IsVowel(stem.back())) continue;
      if (!Lexicon::Of(Language::kBelarusian).Spells(Concat(stem, row.plain))) continue;
      const std::optional<std::string> translation =
          Respelling(Concat(stem, row.form), Language::kBelarusian, Sources::kAny);
      if (!translation) continue;
      const std::string_view verb = Before(*translation, " ");
      for (const GerundEnding& russian : kRussianGerunds) {
        if (russian.past != past || !verb.ends_with(russian.form)) continue;
        std::string gerund =
            Concat(verb.substr(0, verb.size() - russian.form.size()), russian.gerund,
                   std::string_view(*translation).substr(verb.size()));
        if (!Lexicon::Of(Language::kRussian).Spells(Before(gerund, " "))) continue;
        return CasedLike(word, std::move(gerund));
      }
    }
  }
  return std::nullopt;
}

}  // namespace vrk::language
