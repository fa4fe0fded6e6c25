// The rules of agreement that the driver applies in turn, and the steps that they share. Each
// gives the word at `at` in the gender of the noun that it speaks of, or nothing where it stays.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "companions/language/agreement_words.h"
#include "companions/language/language.h"

namespace vrk::language {

/// The word in the gender and case of the noun, where it ends as an adjective of another gender.
/// The same for the form of a noun; with `own_case`, the word keeps its case, as one of a whole
/// does before "з" and the whole.
std::optional<std::string> InGenderOf(std::string_view word, const std::optional<NounForm>& form,
                                      Language language, bool own_case);
std::optional<std::string> InGenderOf(std::string_view word, std::string_view noun,
                                      Language language);

/// Whether the words from the last comma up to `last` make a clause of their own, of a relative
/// pronoun, an active participle or a gerund: after "які атрымаў заяву," or "получивший
/// заявление," the next word speaks of the noun before the clause.
bool EndsAClause(std::span<const std::string_view> words, size_t last, Language language);

/// A word that ends as no adjective of the nominative or the accusative: a relative pronoun, an
/// adjective of another case, or "one" of a whole, in the gender of its noun.
std::optional<std::string> WithoutOwnEndingInGender(std::span<const std::string_view> words,
                                                    size_t at, Language language);

/// The word in the gender of the noun after it, or after the next adjective: "Любое физическое
/// лицо" is "Любая фізічная асоба".
std::optional<std::string> InGenderOfTheNext(std::span<const std::string_view> words, size_t at,
                                             Language language);

/// The word after a comma in the gender of the noun that it speaks of: the one before the comma,
/// or, where the word did not agree with that noun in Russian, a noun further back first.
std::optional<std::string> InGenderAfterTheComma(std::span<const std::string_view> words, size_t at,
                                                 Gender own, Language language);

/// Whether `words[at]` is an ordinal right after a noun of its own gender, which it numbers rather
/// than the noun that follows: "часткай пятай артыкула 12" is part five of the article.
bool NumbersTheNounBefore(std::span<const std::string_view> words, size_t at, Language language);

/// `words[at]` in the oblique case and gender of the noun after it, or after the next adjective
/// where that one changes for the same noun: "упаўнаважаным службовым асобай".
std::optional<std::string> InObliqueGenderOfTheNext(std::span<const std::string_view> words,
                                                    size_t at, Language language);

/// A Belarusian word of an oblique case after a comma, or after a comma and a "не", in the gender
/// of the feminine noun before the comma, where Russian gives that noun another gender and the
/// word agreed with it there: "маёмасці, закладзенага" is "маёмасці, закладзенай", and "асобай, не
/// ўключаным" "асобай, не ўключанай".
std::optional<std::string> InObliqueGenderAfterTheComma(std::span<const std::string_view> words,
                                                        size_t at);

/// A Russian word of an oblique case after a comma, or after a comma and a "не", in the gender of
/// the noun before the comma, where Belarusian gives that noun the feminine and the word agreed
/// with it there: "вреда, причинённой" is "вреда, причинённого".
std::optional<std::string> RussianObliqueGenderAfterTheComma(
    std::span<const std::string_view> words, size_t at);

/// A Belarusian adjective in the nominative after a preposition and before a feminine noun that is
/// an oblique case in the singular, or a plural, and nothing else, in the feminine of that case: "у
/// такі замене" is "у такой замене", "у такая сітуацыі" and "на такое тэрыторыі" "у такой
/// сітуацыі", "на такой тэрыторыі". The stages read the Russian "-ой" of such a feminine as a
/// masculine nominative, or make it agree with a neuter noun nearby.
/// So is one before adjectives of such a case alone, whose noun follows them without a preposition:
/// "любы іншай законнай дзейнасцю" is "любой іншай".
std::optional<std::string> NominativeBeforeAnObliqueFeminine(
    std::span<const std::string_view> words, size_t at);

/// A Belarusian relative pronoun in the gender of the noun before its comma, where that noun is a
/// feminine whose Russian noun is not: "Асоба, у дачыненні якога" is "якой", "Маёмасць, якім"
/// "якой". The pronoun stands among the first words after the comma, with no sign between.
std::optional<std::string> RelativeInGenderOfItsNoun(std::span<const std::string_view> words,
                                                     size_t at);

/// A personal pronoun in the gender of the noun that it speaks of, where that noun's Russian one
/// has another gender earlier in its sentence and no noun of the pronoun's own gender comes before
/// it: "Асоба ..., калі яно" is "калі яна", and "перапіс ..., удзел у ёй" "удзел у ім".
std::optional<std::string> PersonalInGenderOfItsNoun(std::span<const std::string_view> words,
                                                     size_t at);

/// A pronoun in the Belarusian gender of the noun that its Russian form spoke of, where the
/// genders differ: "пастановай органа, якое" is "якая", "асобы ці з яго згоды" "з яе згоды",
/// and "Банітаванне ..., а яе вынікі" "а яго вынікі".
std::optional<std::string> ReferringInGenderOfItsNoun(std::span<const std::string_view> words,
                                                      size_t at);

/// One of a whole, before "з" and the whole in the genitive plural, in the gender of the whole's
/// noun: "Каждая из сторон" is "Кожны з бакоў", as "бок" is a masculine.
std::optional<std::string> InGenderOfTheWhole(std::span<const std::string_view> words, size_t at,
                                              Language language);

/// The Russian "что" after a noun and its comma before a verb that agrees with the noun, as the
/// relative pronoun of that noun: "документы, что обосновывают" is "документы, которые
/// обосновывают". After a noun of what is said, "при условии, что", it stays.
std::optional<std::string> RelativeForChto(std::span<const std::string_view> words, size_t at);

/// A Russian relative pronoun in the gender of its noun, and its predicate, perhaps after "не", in
/// that gender too: "лица, которая заказала" is "лица, которое заказало".
std::optional<std::string> RussianRelativeInGender(std::span<const std::string_view> words,
                                                   size_t at);

/// A Russian masculine long form before a sign that ends its clause, the predicate of a feminine
/// or neuter subject before it, as the short form in the subject's gender: "Собрание кредиторов
/// правомочный, если" is "правомочно".
std::optional<std::string> RussianPredicateInGender(std::span<const std::string_view> words,
                                                    size_t at);

/// An auxiliary of a singular predicate in the gender of its Russian subject, which the Belarusian
/// noun did not have: "Заявление была подана" is "Заявление было".
std::optional<std::string> AuxiliaryInGenderOfSubject(std::span<const std::string_view> words,
                                                      size_t at);

/// A passive participle after an auxiliary as the short form that agrees with the predicate:
/// "должны быть изложенный" is "должны быть изложены", "Отказ должна быть изложена" "должен быть
/// изложен"; and an adjective in the instrumental after "быть" in the same agreement. Only a form
/// that the speller knows is taken.
std::optional<std::string> PredicativeAfterAuxiliary(std::span<const std::string_view> words,
                                                     size_t at);

/// A Russian long passive participle in the nominative that is the only predicate of a clause of a
/// condition or a time, as the short form in the gender of its subject: "если в нём не указанный
/// иной срок" is "если в нём не указан иной срок". A participle after a preposition or an adjective
/// is its noun's attribute, "если в установленный срок", and stays.
std::optional<std::string> ShortPredicateOfCondition(std::span<const std::string_view> words,
                                                     size_t at);

/// A Russian long passive participle in the nominative right after a relative pronoun in the
/// nominative, perhaps over a "не", as the short form of the pronoun's gender or number: the
/// pronoun is its subject, "которые освобожденный" is "которые освобождены".
std::optional<std::string> ShortPredicateAfterRelative(std::span<const std::string_view> words,
                                                       size_t at);

/// A Russian long adjective in the nominative right after its subject and before an infinitive
/// is its predicate, the short form: "Стороны способные договориться" is "способны
/// договориться". After a comma it is an attribute and stays: "лица, способные работать".
std::optional<std::string> ShortAdjectiveBeforeInfinitive(std::span<const std::string_view> words,
                                                          size_t at);

/// A short passive participle right after its subject, perhaps over a "не", in the gender of the
/// Russian subject: "Право собственности зарегистрирована" is "зарегистрировано".
std::optional<std::string> ShortParticipleInGenderOfSubject(std::span<const std::string_view> words,
                                                            size_t at);

/// A Belarusian adjective in the instrumental after a noun of declaring and its object in the
/// genitive, the predicate of that object, in the object's gender where the Russian one kept
/// another: "прызнанне гаспадаркі неплацежаздольным" is "неплацежаздольнай".
std::optional<std::string> PredicateOfDeclaringInGenderOfItsObject(
    std::span<const std::string_view> words, size_t at);

/// A Belarusian verb in the past that kept the gender of its subject's Russian noun, in the gender
/// of the Belarusian one: "Агульны сход ажыццяўлялася" is "ажыццяўляўся", "Перапіс не
/// праводзілася" "не праводзіўся", and "Маёмасць засталося" "засталася".
std::optional<std::string> BelarusianPastInGenderOfSubject(std::span<const std::string_view> words,
                                                           size_t at);

/// A participle right after "быць" that kept the gender of its Russian subject, in the form of the
/// Belarusian one: "Адмова ... можа быць абскарджаны" is "абскарджана", "Рашэнне можа быць
/// абскарджанае" "абскарджана", and "Агляд можа быць праведзенае" "праведзены". A full neuter
/// without a subject is the short form too: "павінна быць адмоўлена".
std::optional<std::string> PredicateAfterBe(std::span<const std::string_view> words, size_t at);

/// The modal word before "быць" in the gender of its subject, where the subject's gender changed
/// between the languages and the modal kept the Russian one: "Адмова павінен быць" is "Адмова
/// павінна быць", and "Зварот павінна быць" "Зварот павінен быць".
std::optional<std::string> ModalInGenderOfSubject(std::span<const std::string_view> words,
                                                  size_t at);

}  // namespace vrk::language
