// Tests of single words and their neighbours that decide what the stages of a translator see.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "companions/language/known_words.h"

namespace vrk::language {

/// Whether a Russian word is a form of verbs without "-ся" alone, whose object, where one follows,
/// is an accusative: "рассматривает", "возместить", but neither "применяется" nor "указанным". A
/// verb that takes no object has its subject after it: "выступает государство" is "выступае
/// дзяржава".
bool TakesAnObject(const std::string& word);

/// Whether a Russian word is a verb in the plural, of the present, the future or the past, or a
/// short participle in the plural, and so the predicate of a plural subject that may follow it:
/// "устанавливаются", "запрещены". A verb whose object is a genitive has none after it.
bool IsPluralPredicate(const std::string& word);

/// Whether the verb of an active participle without "-ся" takes an object, which follows the clause
/// that renders it: "обеспечивающие безопасность движения" is "якія забяспечваюць бяспеку руху".
bool TakesAnObjectAsParticiple(const std::string& participle);

/// Whether a Belarusian word is a verb whose object is a dative, as written or by a dictionary
/// form.
bool GovernsTheDative(const std::string& word);

/// A Russian word that ends as an adjective in the dative after "к" or "по" and before another
/// word, in the case that the Belarusian preposition governs, where the stages do not see it:
/// "да" governs the genitive, "к юридическо-правовым вопросам" is "да юрыдычна-прававых
/// пытанняў", and "па" the locative, "по чрезвычайным ситуациям" "па надзвычайных сітуацыях".
/// Nothing for another word.
std::optional<std::string> InCounterpartCaseAfterPreposition(
    std::span<const std::string_view> words, size_t at);

/// Whether the blank alone stands between two words.
bool BlankBetween(std::string_view first, std::string_view second);

/// The genitive of a Russian noun in the dative that the stages do not see, after "к" at
/// `preposition`, next to it or over the words between, each one blank apart: Belarusian "да"
/// governs the genitive, and "к правоотношениям" is "да праваадносін". The genitive is the first
/// form that the speller knows as one of the same word's. Nothing for another word.
std::optional<std::string> NounGenitiveAfterK(std::span<const std::string_view> words, size_t at,
                                              size_t preposition);

/// Whether a Russian word ends as an adjective or a participle in the nominative or the accusative:
/// "установленный", "установленную".
bool EndsAsAnAdjective(std::string_view word);

/// Whether a Russian word ends as an adjective in the dative: "государственным".
bool EndsAsDativeAdjective(std::string_view word);

/// The Russian locative of a Belarusian adjective or participle in "-ым" or "-ім" that the stages
/// do not see, after a preposition that governs no instrumental and no dative, or after the noun
/// in the locative that it governs and a comma: the ending is the masculine or neuter locative
/// singular there, which Russian spells otherwise, and "ва ўпаўнаважаным банку" is "в
/// уполномоченном банке", "у парадку, устаноўленым законам" "в порядке, установленном законом".
/// `rendering` is the Russian word that the rules gave. Nothing for another word.
std::optional<std::string> LocativeAfterPreposition(std::span<const std::string_view> words,
                                                    size_t at, const std::string& rendering);

/// The Russian genitive of a numeral that the stages do not see after the "за" of a Belarusian
/// comparative, which measures against the accusative where Russian takes the genitive: "менш за
/// дваццаць" is "менее двадцати". `rendering` is the Russian word that the rules gave. Nothing for
/// another word.
std::optional<std::string> GenitiveAfterComparative(std::span<const std::string_view> words,
                                                    size_t at, const std::string& rendering);

/// The Russian noun that a participle after the comma that follows `words[last]` speaks of: the
/// one that agrees with it in its phrase, or that word.
size_t NounOfParticipleAt(std::span<const std::string_view> words, size_t last,
                          std::string_view participle);

/// Whether the text between two words ends in a comma and a blank.
bool AfterComma(std::string_view before, std::string_view word);

/// The Russian gender of a short passive participle in the singular, as its readings name it;
/// none for another word.
std::optional<std::string_view> ShortSingularGender(std::string_view word);

/// Whether a word held back renders as nothing but a participle: the word itself, or the Belarusian
/// participle of its verb. After its noun and comma such a participle reads as a clause instead.
bool RendersAsParticiple(const std::string& word, const std::string& rendering);

/// A clause whose participle follows its noun and comma over a "не" or an adverb: "лицо, не
/// заявившее" is "асоба, якая не заявіла". The pronoun goes before those words, which the stages
/// translate, and the verb in place of the participle.
struct SplitClause {
  std::string pronoun;
  size_t participle;  ///< the place of the participle's word
  std::string verb;
};

std::optional<SplitClause> ClauseOverModifiers(std::span<const std::string_view> words,
                                               size_t first, KnownWords& known);

/// A clause of a participle after its noun, which "и" and another participle may continue:
/// "Лица, получившие ... и не уплатившие" are "Асобы, якія атрымалі ... і не заплацілі".
struct OpenClause {
  size_t noun;   ///< the place of the noun that the clause speaks of
  size_t start;  ///< of the participle, or of the pronoun on the way back
};

/// Whether `words[at]` follows "и" or "і", and perhaps a "не", inside the clause that begins at
/// `start`: no sign but blanks comes after its beginning.
bool ContinuesClause(std::span<const std::string_view> words, size_t at, size_t start);

/// The Belarusian of a Russian adjective or participle that opens its sentence or its clause
/// after a comma as the subject of the verb or the predicate after it, "вправе", where the stages
/// do not see that word and
/// would read the subject with the verb's object as one phrase in the object's gender:
/// "Несовершеннолетний совершает сделку" is "Непаўналетні здзяйсняе здзелку", no "Непаўналетняя".
/// Nothing for another word.
std::optional<std::string> SubjectBeforeHeldVerb(std::span<const std::string_view> words, size_t at,
                                                 bool opens_a_clause, KnownWords& known);

}  // namespace vrk::language
