// Russian predicates, auxiliaries and short participles in the gender of their subject.

#include "companions/language/agreement_rules.h"

#include <algorithm>

#include "companions/language/lexicon.h"
#include "companions/language/respelling.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

namespace {

/// A Russian auxiliary of a predicate in the passive: its forms by gender and then in the plural,
/// and whether "быть" follows it. The participle agrees with it, and it with the subject:
/// "Заявление должна быть подана" is "должно быть подано".
struct Auxiliary {
  std::string_view forms[4];
  bool before_be;
};

constexpr Auxiliary kAuxiliaries[] = {
    {{"должен"_cp, "должна"_cp, "должно"_cp, "должны"_cp}, true},
    {{"может"_cp, "может"_cp, "может"_cp, "могут"_cp}, true},
    {{"был"_cp, "была"_cp, "было"_cp, "были"_cp}, false},
    {{"будет"_cp, "будет"_cp, "будет"_cp, "будут"_cp}, false},
};

/// An auxiliary as written: its row, and the gender or the plural of its form where the form shows
/// one.
struct AuxiliaryForm {
  const Auxiliary* row;
  std::optional<Gender> agreement;
};

std::optional<AuxiliaryForm> AuxiliaryOf(std::string_view word) {
  const std::string lower = ToLower(word);
  for (const Auxiliary& row : kAuxiliaries) {
    const auto* found = std::ranges::find(row.forms, lower);
    if (found == std::end(row.forms)) continue;
    const auto column = static_cast<Gender>(found - std::begin(row.forms));
    const bool shows_gender = row.forms[0] != row.forms[1];
    if (column == Gender::kPlural || shows_gender) return AuxiliaryForm{&row, column};
    return AuxiliaryForm{&row, std::nullopt};
  }
  return std::nullopt;
}

/// The gender of a Russian determiner that stands for its noun in the nominative singular, all of
/// whose readings are determiners of that one gender: "иное", "другое". None for another word.
std::optional<Gender> GenderOfDeterminerAlone(std::string_view word) {
  constexpr std::pair<std::string_view, Gender> kGenders[] = {
      {"<m>", Gender::kMasculine}, {"<f>", Gender::kFeminine}, {"<nt>", Gender::kNeuter}};
  std::optional<Gender> gender;
  bool nominative = false;
  for (const Reading& reading : Lexicon::Of(Language::kRussian).Readings(ToLower(word))) {
    const std::string_view tags = reading.output;
    const auto own = std::ranges::find_if(
        kGenders, [&](const auto& pair) { return Contains(tags, pair.first); });
    if (!Contains(tags, "<det>") || !Contains(tags, "<sg>") || own == std::end(kGenders) ||
        (gender && *gender != own->second)) {
      return std::nullopt;
    }
    gender = own->second;
    nominative = nominative || Contains(tags, "<sg><nom>");
  }
  return nominative ? gender : std::nullopt;
}

/// The gender of the Russian subject of the predicate that begins at `first`, perhaps after a "не":
/// a noun of one gender in the nominative singular, before it or over the words that depend on it,
/// or a determiner right before it that stands for its noun: "если иное не установлено".
std::optional<Gender> SubjectGenderBefore(std::span<const std::string_view> words, size_t first) {
  size_t last = first;
  if (last > 0 && Between(words[last - 1], words[last]) == " " &&
      ToLower(words[last - 1]) == "не"_cp) {
    --last;
  }
  if (last == 0 || Between(words[last - 1], words[last]) != " ") return std::nullopt;
  size_t end = last - 1;
  if (auto alone = GenderOfDeterminerAlone(words[end])) return alone;
  // A noun after a preposition depends on the subject: "Отказ в регистрации должен".
  const auto preposition = [&](size_t at) {
    return Lexicon::Of(Language::kRussian).HasReadingWith(words[at], "<pr>");
  };
  if (end >= 2 && Between(words[end - 2], words[end - 1]) == " " &&
      Between(words[end - 1], words[end]) == " " && preposition(end - 1)) {
    end -= 2;
  }
  size_t subject = NominativeBefore(TextWords(words), end, Language::kRussian);
  // Else the noun that opens the run of words without a sign before the predicate: "Решение об
  // отказе в признании беженцем может быть обжаловано".
  if (!IsNominative(words[subject], "<sg>", Language::kRussian)) {
    while (subject > 0 && Between(words[subject - 1], words[subject]) == " ") --subject;
  }
  if (!IsNominative(words[subject], "<sg>", Language::kRussian)) return std::nullopt;
  return OneGenderOf(words[subject]);
}

/// What a participle after an auxiliary agrees with, "должны быть", "была", "будут": the plural
/// that the auxiliary shows, else the subject's gender, else the auxiliary's. None where no
/// auxiliary stands before it, or only one that shows neither.
std::optional<Gender> AgreementAfterAuxiliary(std::span<const std::string_view> words, size_t at) {
  if (at < 2 || Between(words[at - 1], words[at]) != " ") return std::nullopt;
  const bool after_be = ToLower(words[at - 1]) == "быть"_cp;
  const size_t place = after_be ? at - 2 : at - 1;
  if (after_be && Between(words[place], words[place + 1]) != " ") return std::nullopt;
  const std::optional<AuxiliaryForm> auxiliary = AuxiliaryOf(words[place]);
  if (!auxiliary || auxiliary->row->before_be != after_be) return std::nullopt;
  if (auxiliary->agreement == Gender::kPlural) return Gender::kPlural;
  const std::optional<Gender> subject = SubjectGenderBefore(words, place);
  return subject ? subject : auxiliary->agreement;
}

/// The stem of a Russian passive participle in the nominative, long or short, to which a short
/// ending goes: "изложен" of "изложенный", "изложена" and "изложены"; none for another word.
std::optional<std::string> PassiveStem(const std::string& lower) {
  constexpr std::string_view kLongEndings[] = {"ый"_cp, "ая"_cp, "ое"_cp, "ые"_cp};
  for (const std::string_view ending : kLongEndings) {
    if (!lower.ends_with(ending)) continue;
    std::string stem = lower.substr(0, lower.size() - ending.size());
    if (stem.ends_with("нн"_cp)) return stem.substr(0, stem.size() - 1);
    return stem.ends_with("т"_cp) ? std::optional(stem) : std::nullopt;
  }
  // A short form is one of a long form that the speller knows: "подана" of "поданный". A noun is
  // none, "вина" of wine.
  if (lower.empty() || !Contains("аоы"_cp, lower.back())) return std::nullopt;
  const bool noun =
      std::ranges::any_of(Lexicon::Of(Language::kRussian).Readings(lower),
                          [](const Reading& reading) { return Contains(reading.output, "<n>"); });
  if (noun) return std::nullopt;
  std::string stem = lower.substr(0, lower.size() - 1);
  const bool long_known =
      (stem.ends_with("н"_cp) && Lexicon::Of(Language::kRussian).Spells(Concat(stem, "ный"_cp))) ||
      (stem.ends_with("т"_cp) && Lexicon::Of(Language::kRussian).Spells(Concat(stem, "ый"_cp)));
  return long_known ? std::optional(stem) : std::nullopt;
}

/// The endings of an adjective in the instrumental, by gender and then in the plural.
constexpr std::string_view kInstrumentalEndings[] = {"ым"_cp, "ой"_cp, "ым"_cp, "ыми"_cp};

/// An adjective in the instrumental after "быть" in the agreement of the predicate: "Отказ должен
/// быть мотивированной" is "мотивированным".
std::optional<std::string> InstrumentalInAgreement(const std::string& lower, Gender agreement) {
  for (const std::string_view ending : {"ыми"_cp, "ым"_cp, "ой"_cp}) {
    if (!lower.ends_with(ending)) continue;
    const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(lower);
    const bool adjective = std::ranges::any_of(readings, [](const Reading& reading) {
      return Contains(reading.output, "<adj>") || Contains(reading.output, "<pp>");
    });
    if (!adjective) return std::nullopt;
    return Concat(std::string_view(lower).substr(0, lower.size() - ending.size()),
                  kInstrumentalEndings[static_cast<size_t>(agreement)]);
  }
  return std::nullopt;
}

/// The Russian conjunctions that open a clause of a condition or a time, whose predicate Belarusian
/// may write as a long participle: "калі ў ім не ўказаны іншы тэрмін".
constexpr std::string_view kConditions[] = {"если"_cp, "когда"_cp, "пока"_cp, "поскольку"_cp};

/// Whether a Russian word may be the predicate of its clause: a finite verb, a short form or a
/// predicative.
bool MayBePredicate(std::string_view word) {
  constexpr std::string_view kFinite[] = {"<pres>", "<past>",  "<fti>",
                                          "<imp>",  "<short>", "<pred>"};
  return std::ranges::any_of(
      Lexicon::Of(Language::kRussian).Readings(ToLower(word)), [&](const Reading& reading) {
        return std::ranges::any_of(kFinite, [&](std::string_view tag) {
          return Contains(reading.output, tag) &&
                 (tag == "<short>" || tag == "<pred>" || Contains(reading.output, "<vblex>"));
        });
      });
}

/// The gender, or the plural, of the noun in the nominative that the words `first` to `end` hold
/// apart from `at`: the first after `at`, else the first of those before it, which a genitive may
/// follow, "если причина смерти".
std::optional<Gender> NominativeGenderIn(std::span<const std::string_view> words, size_t first,
                                         size_t end, size_t at) {
  std::vector<size_t> places;
  for (size_t k = at + 1; k < end; ++k) places.push_back(k);
  for (size_t k = first + 1; k < at; ++k) places.push_back(k);
  for (const size_t k : places) {
    // "иное" that ends the clause stands for its noun.
    if (k + 1 == end || k < at) {
      if (auto alone = GenderOfDeterminerAlone(words[k])) return alone;
    }
    if (IsNominative(words[k], "<sg>", Language::kRussian)) return OneGenderOf(words[k]);
    if (IsNominative(words[k], "<pl>", Language::kRussian)) return Gender::kPlural;
  }
  return std::nullopt;
}

/// The short form of a passive participle in the long nominative right after the noun that opens
/// its sentence, which Belarusian writes long where it is the predicate: "Парадак зацверджаны
/// пастановай" is "Порядок утверждён постановлением". A comma would make it the noun's attribute.
std::optional<std::string> ShortPredicateAfterOpeningSubject(
    std::span<const std::string_view> words, size_t at) {
  constexpr std::string_view kShortEndingsByGender[] = {"", "а"_cp, "о"_cp, "ы"_cp};
  if (at == 0 || Between(words[at - 1], words[at]) != " ") return std::nullopt;
  const size_t subject = at - 1;
  if (subject > 0 && !Contains(Between(words[subject - 1], words[subject]), '.')) {
    return std::nullopt;
  }
  Lexicon& russian = Lexicon::Of(Language::kRussian);
  const std::string lower = ToLower(words[at]);
  const std::vector<Reading> readings = russian.Readings(lower);
  const bool participle = readings.empty()
                              ? russian.Spells(lower)
                              : std::ranges::any_of(readings, [](const Reading& reading) {
                                  return Contains(reading.output, "<pp>") &&
                                         Contains(reading.output, "<pasv>") &&
                                         Contains(reading.output, "<nom>");
                                });
  const std::optional<std::string> stem = participle ? PassiveStem(lower) : std::nullopt;
  if (!stem || lower.ends_with("а"_cp) || lower.ends_with("о"_cp) || lower.ends_with("ы"_cp)) {
    return std::nullopt;
  }
  std::optional<Gender> gender;
  if (IsNominative(words[subject], "<sg>", Language::kRussian))
    gender = OneGenderOf(words[subject]);
  if (IsNominative(words[subject], "<pl>", Language::kRussian)) gender = Gender::kPlural;
  if (!gender) return std::nullopt;
  std::string form = Concat(*stem, kShortEndingsByGender[static_cast<size_t>(*gender)]);
  // The stress leaves the stem past the masculine: "утверждён", but "утверждена".
  if (const size_t yo = form.rfind(U'ё'_cp); yo != form.npos && *gender != Gender::kMasculine) {
    form[yo] = U'е'_cp;
  }
  if (!russian.Spells(form)) return std::nullopt;
  return CasedLike(words[at], form);
}

}  // namespace

std::optional<std::string> RussianPredicateInGender(std::span<const std::string_view> words,
                                                    size_t at) {
  if (auto form = ShortPredicateAfterOpeningSubject(words, at)) return form;
  const std::string lower = ToLower(words[at]);
  const bool before_a_sign = at + 1 == words.size() ||
                             Contains(Between(words[at], words[at + 1]), ',') ||
                             Contains(Between(words[at], words[at + 1]), '.');
  if (!(lower.ends_with("ый"_cp) || lower.ends_with("ий"_cp)) || !before_a_sign || at == 0 ||
      Between(words[at - 1], words[at]) != " ") {
    return std::nullopt;
  }
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(lower);
  const bool adjective =
      !readings.empty() && std::ranges::all_of(readings, [](const Reading& reading) {
        return Contains(reading.output, "<adj>") && !Contains(reading.output, "<n>");
      });
  if (!adjective) return std::nullopt;
  const size_t subject = NominativeBefore(TextWords(words), at - 1, Language::kRussian);
  const std::optional<Gender> gender = OneGenderOf(words[subject]);
  if (!IsNominative(words[subject], "<sg>", Language::kRussian) || !gender ||
      (*gender != Gender::kFeminine && *gender != Gender::kNeuter)) {
    return std::nullopt;
  }
  const std::string form =
      Concat(*ShortFormStem(lower), *gender == Gender::kFeminine ? "а"_cp : "о"_cp);
  if (!Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
  return CasedLike(words[at], form);
}

std::optional<std::string> AuxiliaryInGenderOfSubject(std::span<const std::string_view> words,
                                                      size_t at) {
  const std::optional<AuxiliaryForm> auxiliary = AuxiliaryOf(words[at]);
  if (!auxiliary || !auxiliary->agreement || *auxiliary->agreement == Gender::kPlural) {
    return std::nullopt;
  }
  const std::optional<Gender> subject = SubjectGenderBefore(words, at);
  if (!subject || *subject == *auxiliary->agreement) return std::nullopt;
  return CasedLike(words[at], std::string(auxiliary->row->forms[static_cast<size_t>(*subject)]));
}

std::optional<std::string> PredicativeAfterAuxiliary(std::span<const std::string_view> words,
                                                     size_t at) {
  const std::string lower = ToLower(words[at]);
  const std::optional<Gender> agreement = AgreementAfterAuxiliary(words, at);
  if (!agreement) return std::nullopt;
  constexpr std::string_view kShortEndingsAndPlural[] = {"", "а"_cp, "о"_cp, "ы"_cp};
  const std::optional<std::string> stem = PassiveStem(lower);
  std::optional<std::string> form =
      stem ? std::optional(Concat(*stem, kShortEndingsAndPlural[static_cast<size_t>(*agreement)]))
           : std::nullopt;
  if (!form && ToLower(words[at - 1]) == "быть"_cp)
    form = InstrumentalInAgreement(lower, *agreement);
  if (!form || *form == lower || !Lexicon::Of(Language::kRussian).Spells(*form)) {
    return std::nullopt;
  }
  return CasedLike(words[at], *std::move(form));
}

std::optional<std::string> ShortPredicateOfCondition(std::span<const std::string_view> words,
                                                     size_t at) {
  constexpr std::string_view kShortEndingsByGender[] = {"", "а"_cp, "о"_cp, "ы"_cp};
  const std::string lower = ToLower(words[at]);
  size_t first = at, end = at + 1;
  while (first > 0 && Between(words[first - 1], words[first]) == " ") --first;
  while (end < words.size() && Between(words[end - 1], words[end]) == " ") ++end;
  if (std::ranges::find(kConditions, ToLower(words[first])) == std::end(kConditions)) {
    return std::nullopt;
  }
  // The analyser lacks many a participle that the speller knows: "установленный". A short form
  // takes its subject's gender too: "если в уставе не указана иное".
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(lower);
  const bool participle =
      readings.empty()
          ? PassiveStem(lower) && Lexicon::Of(Language::kRussian).Spells(lower)
          : std::ranges::any_of(readings, [](const Reading& reading) {
              return Contains(reading.output, "<pp>") && Contains(reading.output, "<pasv>") &&
                     (Contains(reading.output, "<nom>") || Contains(reading.output, "<short>"));
            });
  if (!participle) return std::nullopt;
  size_t before = at - 1;
  if (before > first && ToLower(words[before]) == "не"_cp) --before;
  const auto attribute = [](std::string_view word) {
    return std::ranges::any_of(
        Lexicon::Of(Language::kRussian).Readings(ToLower(word)), [](const Reading& reading) {
          return Contains(reading.output, "<pr>") || Contains(reading.output, "<adj>");
        });
  };
  if (before == first || attribute(words[before])) return std::nullopt;
  for (size_t k = first + 1; k < end; ++k) {
    if (k != at && MayBePredicate(words[k])) return std::nullopt;
  }
  const std::optional<Gender> subject = NominativeGenderIn(words, first, end, at);
  const std::optional<std::string> stem = subject ? PassiveStem(lower) : std::nullopt;
  if (!stem) return std::nullopt;
  const std::string form = Concat(*stem, kShortEndingsByGender[static_cast<size_t>(*subject)]);
  if (form == lower || !Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
  return CasedLike(words[at], form);
}

std::optional<std::string> ShortPredicateAfterRelative(std::span<const std::string_view> words,
                                                       size_t at) {
  constexpr std::string_view kRelatives[] = {"который"_cp, "которая"_cp, "которое"_cp,
                                             "которые"_cp};
  constexpr std::string_view kShortByGender[] = {"", "а"_cp, "о"_cp, "ы"_cp};
  size_t relative = at;
  if (relative > 0 && Between(words[relative - 1], words[relative]) == " " &&
      ToLower(words[relative - 1]) == "не"_cp) {
    --relative;
  }
  if (relative < 2 || Between(words[relative - 1], words[relative]) != " " ||
      Between(words[relative - 2], words[relative - 1]) != ", ") {
    return std::nullopt;
  }
  const auto pronoun = std::ranges::find(kRelatives, ToLower(words[relative - 1]));
  if (pronoun == std::end(kRelatives)) return std::nullopt;
  const std::string lower = ToLower(words[at]);
  constexpr std::string_view kLongEndings[] = {"ый"_cp, "ая"_cp, "ое"_cp, "ые"_cp};
  if (std::ranges::none_of(kLongEndings, [&](std::string_view e) { return lower.ends_with(e); })) {
    return std::nullopt;
  }
  const std::vector<Reading> readings = Lexicon::Of(Language::kRussian).Readings(lower);
  const bool participle = readings.empty()
                              ? Lexicon::Of(Language::kRussian).Spells(lower)
                              : std::ranges::any_of(readings, [](const Reading& reading) {
                                  return Contains(reading.output, "<pp>") &&
                                         Contains(reading.output, "<pasv>") &&
                                         Contains(reading.output, "<nom>");
                                });
  const std::optional<std::string> stem = participle ? PassiveStem(lower) : std::nullopt;
  if (!stem) return std::nullopt;
  const std::string form = Concat(*stem, kShortByGender[pronoun - std::begin(kRelatives)]);
  if (!Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
  return CasedLike(words[at], form);
}

std::optional<std::string> ShortParticipleInGenderOfSubject(std::span<const std::string_view> words,
                                                            size_t at) {
  const std::string lower = ToLower(words[at]);
  constexpr std::string_view kShortEndingsByGender[] = {"", "а"_cp, "о"_cp};
  const bool short_singular = lower.ends_with("а"_cp) || lower.ends_with("о"_cp);
  if (!short_singular || lower.ends_with("ая"_cp) || AgreementAfterAuxiliary(words, at)) {
    return std::nullopt;
  }
  const std::optional<std::string> stem = PassiveStem(lower);
  const std::optional<Gender> subject = stem ? SubjectGenderBefore(words, at) : std::nullopt;
  if (!subject || *subject == Gender::kPlural) return std::nullopt;
  const std::string form = Concat(*stem, kShortEndingsByGender[static_cast<size_t>(*subject)]);
  if (form == lower || !Lexicon::Of(Language::kRussian).Spells(form)) return std::nullopt;
  return CasedLike(words[at], form);
}

/// The short ending of a Russian predicate by the tags of its subject's noun: the predicate takes
/// the subject's gender, which its Belarusian one may not have had, "Лицо способная" is "Лицо
/// способно".
constexpr std::pair<std::string_view, std::string_view> kShortEndingsBySubject[] = {
    {"<pl><nom>", "ы"_cp},         {"<f><nn><sg><nom>", "а"_cp}, {"<f><aa><sg><nom>", "а"_cp},
    {"<nt><nn><sg><nom>", "о"_cp}, {"<m><nn><sg><nom>", ""},     {"<m><aa><sg><nom>", ""},
};

std::optional<std::string> ShortAdjectiveBeforeInfinitive(std::span<const std::string_view> words,
                                                          size_t at) {
  constexpr std::string_view kLongEndings[] = {"ый"_cp, "ая"_cp, "ое"_cp, "ые"_cp};
  if (at == 0 || at + 1 >= words.size() || Between(words[at - 1], words[at]) != " " ||
      Between(words[at], words[at + 1]) != " ") {
    return std::nullopt;
  }
  Lexicon& russian = Lexicon::Of(Language::kRussian);
  const std::string lower = ToLower(words[at]);
  const auto ending = std::ranges::find_if(
      kLongEndings, [&](std::string_view long_ending) { return lower.ends_with(long_ending); });
  const auto infinitive = [](const Reading& reading) { return Contains(reading.output, "<inf>"); };
  if (ending == std::end(kLongEndings) ||
      std::ranges::none_of(russian.Readings(ToLower(words[at + 1])), infinitive)) {
    return std::nullopt;
  }
  // The stages leave an adjective that the analyser lacks as it is; one that it knows is one.
  const std::vector<Reading> own = russian.Readings(lower);
  const bool adjective =
      own.empty() ? russian.Spells(lower) : std::ranges::any_of(own, [](const Reading& reading) {
        return Contains(reading.output, "<adj>") && !Contains(reading.output, "<short>");
      });
  // A passive participle, "вынужденный", takes the short stem with one "н".
  const bool participle = std::ranges::any_of(own, [](const Reading& reading) {
    return Contains(reading.output, "<pp>") && Contains(reading.output, "<pasv>");
  });
  const std::optional<std::string> stem =
      participle  ? PassiveStem(lower)
      : adjective ? std::optional(lower.substr(0, lower.size() - ending->size()))
                  : std::nullopt;
  if (!stem) return std::nullopt;
  const std::vector<Reading> subject = russian.Readings(ToLower(words[at - 1]));
  for (const auto& [tags, short_ending] : kShortEndingsBySubject) {
    const bool agrees = std::ranges::any_of(subject, [&](const Reading& reading) {
      return Contains(reading.output, "<n>") && Contains(reading.output, tags);
    });
    if (!agrees) continue;
    // An adjective of "-нный" may write its short form with one "н", "обязана", or keep two.
    const std::string form = Concat(*stem, short_ending);
    if (russian.Spells(form)) return CasedLike(words[at], form);
    if (!stem->ends_with("нн"_cp)) return std::nullopt;
    const std::string single =
        Concat(std::string_view(*stem).substr(0, stem->size() - 1), short_ending);
    if (!russian.Spells(single)) return std::nullopt;
    return CasedLike(words[at], single);
  }
  return std::nullopt;
}

}  // namespace vrk::language
