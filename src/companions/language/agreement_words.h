// The questions about words that the rules of agreement share. Code page 1251.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "companions/language/agreement.h"
#include "companions/language/gender.h"
#include "companions/language/language.h"

namespace vrk::language {

/// What stands between two words of one text.
std::string_view Between(std::string_view first, std::string_view second);

/// Whether the language's analyser reads a word as a noun or pronoun in the nominative of
/// `number`, "<pl>" or "<sg>".
bool IsNominative(std::string_view word, std::string_view number, Language language);

/// Whether the language's analyser reads a word as a nominative plural and never as a nominative
/// singular.
bool IsPlural(std::string_view word, Language language);

/// The place of the noun that ends the subject of a predicate after `last`: `last` itself, or,
/// where that is no nominative, the nominative that the words of no nominative between depend on,
/// "Уласнікі меліярацыйных сістэм абавязаны".
size_t NominativeBefore(const TextWords& words, size_t last, Language language);

/// Whether a Belarusian word has the shape of a participle, "абавязаны": "своечасова" is an
/// adverb, and so is "неадкладна", though the speller takes it for a form of "неадкладны" too.
bool IsOfAParticiple(std::string_view word);

/// The stem of a Russian long form, or of a short one in "-а", "-о" or "-ы", in lower case:
/// "обязан" of "обязанный".
std::optional<std::string> ShortFormStem(const std::string& russian);

/// A noun's gender, by which an adjective agrees with it in the singular.
using Gender = Agreement;

/// The endings of an adjective in the singular, by gender and case, the likeliest first. An
/// inanimate masculine or neuter has its nominative in the accusative.
struct GenderEndings {
  Gender gender;
  bool accusative;
  std::string_view endings[3];
};

/// The endings of the adjectives of `language` by gender.
std::span<const GenderEndings> GenderEndingsOf(Language language);

/// The gender and the cases of a noun in the singular, where every reading of it is one, of one
/// gender.
struct NounForm {
  Gender gender;
  bool nominative, accusative;
};

/// The form of `word`; none where a reading of it is no noun in the singular or of another gender.
std::optional<NounForm> NounFormOf(std::string_view word, Language language);

/// Whether every reading of a word is a noun of `gender`, some of them in the singular: "ліцэнзіі"
/// is a feminine singular or a plural.
bool MayBeSingularOf(std::string_view word, Gender gender, Language language);

/// The row and the ending of a word that ends as an adjective in the singular.
struct OwnEnding {
  const GenderEndings* row;
  std::string_view ending;
};

/// The longest ending of an adjective of `language` that `lower` ends in after a stem of three
/// letters at least; none where it ends in none.
std::optional<OwnEnding> OwnEndingOf(const std::string& lower, Language language);

/// Whether a Russian word is an active participle, which may have its object after it:
/// "причинившее вред", "получающий пенсию".
bool IsActiveParticiple(const std::string& lower, const OwnEnding& own);

/// Whether the language's analyser reads a word as an adjective alone.
bool IsAdjective(std::string_view word, Language language);

/// Whether the language's analyser reads a word as a noun: "выдачы" ends as a gerund, and is none.
bool IsNoun(std::string_view word, Language language);

/// The gender of the Russian noun of a Belarusian one, where it is known. A word after a comma
/// that kept the Russian gender speaks of the noun before the comma only where that is its gender,
/// and "Заява ў суд, пададзенае" speaks of "заява", not of "суд".
std::optional<Gender> RussianGenderOf(std::string_view belarusian);

/// The gender of a noun where every reading of it is a noun of that one gender, in either number:
/// "лица", "асобы".
std::optional<Gender> OneGenderOf(std::string_view word, Language language = Language::kRussian);

/// Whether `words[at]` names someone: a word in a capital within its sentence that the analyser
/// knows as nothing but a proper name, or not at all, "Иванова", "Ивановой".
bool IsAName(std::span<const std::string_view> words, size_t at, Language language);

/// Whether the word after `words[at]` follows it over a blank and is an infinitive of either
/// language: the word is then a predicate, "абавязаны", of a subject further back.
bool BeforeAnInfinitive(std::span<const std::string_view> words, size_t at);

/// The gender of a word that the analyser reads as nothing but a noun of one gender, which may be
/// in the singular: "асобы", which may be a plural too, but not "любага", which may be a noun.
std::optional<Gender> SingularGenderOf(std::string_view word);

/// Whether the Belarusian analyser reads a word as a preposition.
bool IsPreposition(std::string_view word);

/// Whether `words[at]` is a noun in the plural alone.
bool IsPluralNoun(std::string_view word);

}  // namespace vrk::language
