// The corrections that the filters between the translator's stages make, each over the whole
// stream or over one word of it.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "companions/language/language.h"
#include "companions/language/stream_units.h"

namespace vrk::language {

/// The noun `term` with its own gender, and the number and case of the source.
std::optional<std::string> NounAs(std::string_view source, const std::string& term, Language from);

/// The same for a noun that the analyser lacks and the speller knows, which takes the gender and
/// the declension of the dictionaries' translation whose last two letters it shares: "стрыманне"
/// of "спыненне". The generator knows more words than the analyser.
std::optional<std::string> NounOfTheClassOf(std::string_view source, std::string_view target,
                                            const std::string& term, Language from);

/// The adjective, participle or determiner `term` in the gender, number and case of the
/// translation that the dictionaries gave.
std::optional<std::string> AdjectiveAs(std::string_view source, std::string_view target,
                                       const std::string& term, Language from);

/// The glossary's verb for a form of a verb that the stages take in, a participle above all, with
/// the tags of the translation that the dictionaries gave: "будет произведён" is "будзе
/// ажыццёўлены", not "выраблены".
std::optional<std::string> VerbAs(std::string_view source, std::string_view target,
                                  const std::string& term, Language from);

/// The preposition `term` for a preposition of the source: "до" for the "да" of "да трох гадоў".
std::optional<std::string> PrepositionAs(std::string_view source, const std::string& term,
                                         Language from);

/// One word of the bilingual stage's stream, "^source<tags>/translation<tags>$", with the
/// glossary's terms in place and the tags over which the later stages stumble rewritten.
std::string CorrectedWord(std::string word, Language from);

/// A preposition or a relative pronoun is never the rare noun that is spelt like it: "при" is no
/// form of "пря", nor "які" the yaks' "яки". And the glossary's words lead: "сілу" comes from
/// "сіла" sooner than from "сіло".
std::string WithLikelyReadings(std::string word, Language from);

/// A Russian word in "-ов" or "-ев" that the analyser reads as the short masculine of an adjective
/// is the genitive plural of its noun: "угрозы утраты видов" and "реестр банков" name kinds and
/// banks, and the adjectives "видовой" and "банковый" have no short forms.
std::string WithGenitivePluralsOfShortForms(std::string word, Language from);

/// A Russian word in "-ски" that the analyser reads as the short plural of an adjective in "-ский"
/// is its adverb: "экономически обоснованный" is economically founded, and such an adjective has
/// no short forms.
std::string WithAdverbsOfRelationalAdjectives(std::string word, Language from);

/// The Belarusian adverb, "эканамічна<adv>", for a Russian one in "-ски", `source`, that the
/// bilingual dictionary lacks, `target` "@экономически<adv>": the adverb of the adjective's
/// translation, where the speller knows that. Nothing for another word.
std::optional<std::string> AdverbOfItsAdjective(std::string_view source, std::string_view target,
                                                Language from);

/// A word that is an adjective in the gender, number and case of the noun that follows it is that
/// adjective in that form, not the noun made of it, nor its comparative, nor another case:
/// "настоящим Законом" is "гэтым Законам", not the present time's "сучаснасцю", "настоящей
/// статье" is no "more real" one, and "у іншым парадку" is "в ином порядке", not "иним". The
/// grammar of the stages often takes another reading.
std::string WithAgreeingAdjectives(std::string_view stream);

/// A participle or adjective right after a noun and its comma is in the noun's number and case
/// where one of its readings is: "делам, указанным" is a plural dative, not a singular
/// instrumental.
std::string WithAgreeingParticiples(std::string_view stream);

/// The same for a past participle alone, before an adjective after it can take it into the case
/// of its own noun: "у памеры, вызначаным судом" is a locative, "в размере, определённом судом",
/// no instrumental of the court's.
std::string WithAgreeingPastParticiples(std::string_view stream);

/// The object of a transitive verb that follows it is read first as an accusative where the same
/// form is also a nominative, as over the adjectives before the noun: "суд выносит постановление"
/// is "вынасіць пастанову", not "пастанова"; the grammar still decides where it can tell. After a
/// verb that the stages do not see, and so neither does their grammar, the object is the
/// accusative: "суд рассматривает дело" is "разглядае справу".
std::string WithObjectsOfVerbs(std::string_view stream);

/// The object of a Belarusian verb held back before it that governs the dative, where its Russian
/// governs the accusative: it reads as a dative alone, which comes out as an accusative,
/// "паведамляць органам" "уведомлять органы", no "by a body". Up to two adjectives before the noun
/// go with it, in the animacy of the noun: "паведамляць падатковым органам" is "уведомлять
/// налоговые органы".
std::string WithDativesOfVerbs(std::string_view stream);

/// The object of a Russian verb held back before it whose Belarusian counterpart governs the
/// dative, with the adjectives before its noun, in the dative: "уведомляет клиента" is
/// "паведамляе кліенту", and "уведомляет налоговый орган" "паведамляе падатковаму органу". The
/// stages give each adjective the gender of the Belarusian noun.
std::string WithObjectsOfDativeVerbs(std::string_view stream);

/// A noun before one number is a singular where it may be one: "части 2 статьи 284" is the
/// genitive of one article, "артыкула 284", not the plural "артыкулы". A number that a range, a
/// comma or a conjunction continues, "статьи 284 и 285", leaves the noun as it is.
std::string WithSingularBeforeANumber(std::string_view stream);

/// A noun in the locative case follows a preposition, perhaps over its adjectives, numerals,
/// adverbs and other nouns joined by a conjunction; elsewhere the noun is in another case:
/// "Тавары будуць выняты" begins with a plural, not the "тавары" of "у тавары", and "Товары" is
/// no "Товаре". A word keeps its locative where it has no other reading.
std::string WithoutLocativesAlone(std::string_view stream);

/// The nouns and adjectives after a preposition that governs one case alone, or after a verb of
/// the dative list, are read in that case where they may be: "для грамадства" holds no nominative,
/// "для общества", nor "пра клас", and "падлягаюць перадачы" no genitive.
std::string WithTheCaseTheirHeadsGovern(std::string_view stream);

/// No preposition governs the nominative: the phrase after one, up to its noun, is read in another
/// case where it may be, "в специальное учреждение" an accusative, "у спецыяльную ўстанову". A
/// plural, whose accusative the stages write as its nominative, and a numeral stay as they are.
std::string WithoutNominativesAfterPrepositions(std::string_view stream);

/// A noun that opens a sentence is read first as its subject where it may be a nominative:
/// "Спрэчкі паміж бакамі вырашаюцца" are disputes, not a dispute's. So is one after a plural verb
/// or short participle, as a plural: "устанавливаются ограничения". The grammar still decides.
std::string WithSubjectFirst(std::string_view stream);

/// The subject that the predicate `units[at]` follows: the word just before where `subject` takes
/// one of its readings, or the one before a genitive of its own, "Согласие супруга действительно".
std::optional<size_t> SubjectBefore(std::string_view stream, std::span<const Unit> units, size_t at,
                                    const std::function<bool(std::string_view)>& subject);

/// A Russian word that is an adverb and the short neuter form of an adjective is that form where it
/// follows a neuter subject and no verb follows it in its clause: "Согласие действительно в
/// течение года" says that the consent is valid, where "Действительно, суд" and "Решение
/// действительно принято" say "indeed".
std::string WithShortPredicates(std::string_view stream);

/// A noun joined by "и", "или" or the comma of a list to one before it that may have only some of
/// its numbers and cases has those alone: "доказательства и объяснения" after a verb are
/// both objects, not evidence and an explanation's. One followed by its own genitive matches the
/// noun before the genitive of the first: "показания свидетелей и заключения экспертов" are
/// testimonies and conclusions, and "заявления граждан и предложения организаций" read as the
/// first of them is read first.
std::string WithConjunctsAlike(std::string_view stream);

/// A Belarusian comparative measures against "за" and the accusative, a Russian one against the
/// genitive alone: "не менш за тры гады" is "не менее трёх лет", and "меншым за дзесяць рублёў"
/// "меньше десяти рублей". A stream of the analyser's readings, before the grammar chooses.
std::string WithComparativesOfTheGenitive(std::string_view stream);

/// A Russian noun counted in the genitive plural takes the form that Russian counts in, where it
/// differs from the one of its other uses: "пяць гадоў" and "менш за тры гады" are "пять лет" and
/// "менее трёх лет", and "90-х гадоў" stays "90-х годов". A stream of the dictionaries'
/// translations of Belarusian words.
std::string WithCountedGenitives(std::string_view stream);

/// A Belarusian passive participle in "-ны" or "-ты" right before a plural subject, over its
/// adjectives, is the predicate's short plural in Russian: "якім даведзены мабілізацыйныя
/// заданні" is "которым доведены мобилизационные задания". A stream of the dictionaries'
/// translations of Belarusian words.
std::string WithShortPluralsBeforeTheirSubjects(std::string_view stream);

/// A Belarusian pronoun with "-небудзь" is the Russian one with "-либо" that legislation writes:
/// "якой-небудзь платы" is "какой-либо платы", no "которой-нибудь". A stream of the dictionaries'
/// translations of Belarusian words.
std::string WithIndefinitesOfEither(std::string_view stream);

/// A Belarusian noun right after one in the instrumental alone, or after one that a conjunction
/// joins to a noun after a preposition, read as that noun's genitive where it may be one:
/// "праўленнем Агенцтва" is "правлением Агентства", and "аб рэарганізацыі і ліквідацыі
/// таварыства" "о реорганизации и ликвидации общества"; but not before a verb, whose subject it
/// is. A stream of the analyser's readings.
std::string WithGenitivesOfOwningNouns(std::string_view stream);

/// A noun, and the adjectives before it, after a Belarusian preposition that governs no dative,
/// with its other readings alone where the analyser also reads it as a dative: "з рахунку" is "со
/// счёта". A stream of the analyser's readings.
std::string WithoutDativesAfterPrepositions(std::string_view stream);

/// A Belarusian pronoun of the third person between a preposition and a noun of the preposition's
/// case, read as the noun's owner in the plain genitive: "на іх выкананне" is "на их исполнение".
/// A stream of the analyser's readings.
std::string WithOwnersAfterPrepositions(std::string_view stream);

/// A feminine participle or adjective in the singular after a feminine noun and its comma takes
/// the noun's case where Russian writes both cases alike: "о продукции, полученной" is "аб
/// прадукцыі, атрыманай", a locative, not the genitive "атрыманае". A stream of the dictionaries'
/// translations of Russian words.
std::string WithFemininesAfterTheCommaInTheirCase(std::string_view stream);

/// A feminine or neuter noun in the genitive singular that a conjunction or the comma of a list
/// joins to a plural nominative or accusative is that plural's case: Russian writes them alike,
/// and "выносит решения, определения и постановления" is "рашэнні, вызначэнні і пастановы". A
/// stream of the dictionaries' translations of Russian words.
std::string WithConjunctsOfAPluralAlike(std::string_view stream);

/// A Belarusian feminine participle in the genitive singular is written as its dative, which ends
/// alike, "атрыманай": the generator gives it the old genitive "атрыманае", which reads as a
/// neuter. A stream of the dictionaries' translations of Russian words.
std::string WithTheGenitiveOfFemininesAsWritten(std::string_view stream);

/// The nouns after a preposition whose counterpart governs another case, and the adjectives,
/// determiners, numerals and participles before them, take the case that the counterpart
/// governs; the first noun or pronoun ends the phrase. A preposition whose counterpart the
/// dictionary does not give stays as it is.
std::string WithGovernment(std::string_view stream, Language from);

/// A determiner in the singular before its noun, perhaps over adjectives, in the gender of the
/// noun's translation where that has another: "за свой отчёт" is "за сваю справаздачу", and "за
/// свой кошт" "за свою стоимость". A stream of the dictionaries' translations.
std::string WithDeterminersInTheGenderOfTheirNouns(std::string_view stream);

/// A noun counted by two, three or four, and the adjectives and participles between, in the form
/// that the other language counts with, and the numeral in the gender of the noun: "три года" is
/// "тры гады", and "тры новыя законы" "три новых закона". Russian counts with a noun in the
/// genitive singular and its adjectives in the genitive plural, Belarusian with both in the
/// numeral's own case in the plural. A number after a noun names, and counts nothing: "части 2
/// статьи 284" is the second part of one article.
std::string WithCountedNouns(std::string_view stream, Language from);

/// A Belarusian noun counted by two, three or four, and the adjectives between, in the plural that
/// such a numeral counts with, where their form may also be another: "на тры месяцы" counts
/// months, and is no locative of one month. The analyser's numeral may read as several cases.
std::string WithCountedPlurals(std::string_view stream);

/// A Belarusian word after a numeral read as the noun that it counts where it may be one: "адзін
/// раз" counts times, and is no "один однажды"; and after "пяць" and the numerals that count as it
/// does, as the genitive plural where it may be one: "дванаццаць гадзін" is "двенадцать часов".
std::string WithNounsAfterNumerals(std::string_view stream);

/// A Belarusian noun right after the noun that opens its sentence read as that noun's genitive
/// where it may be one: "Акты заканадаўства публікуюцца" are acts of legislation, no two
/// nominatives. A stream of the analyser's readings.
std::string WithGenitivesOfOpeningNouns(std::string_view stream);

/// A Belarusian sentence that opens with persons in "-ам", and their adjectives, before a verb of
/// giving opens with the dative plural that names to whom a thing is given, where the instrumental
/// singular spelt alike would name who gives it: "Маладым спецыялістам жыллё прадастаўляецца" is
/// "Молодым специалистам", no "Молодым специалистом". An opening "Законам", no person, and one
/// before another verb, "Інспектарам складаецца пратакол", stay as they are.
std::string WithDativesOfOpeningPersons(std::string_view stream);

/// A Belarusian noun right after the noun that a preposition governs read as its genitive where it
/// may be one, "па якасці патомства" is "по качеству потомства", no nominative; but not after a
/// preposition that opens the sentence, nor before a verb, where it is the subject.
std::string WithGenitivesOfTheirNouns(std::string_view stream);

/// A Russian feminine noun right after another noun, whose genitive singular is written as its
/// plural, read as that genitive: "правила торговли" are the rules of trade, "правілы гандлю", no
/// "гандлі"; but not before a plural verb, whose subject it may be.
std::string WithFeminineGenitivesAfterTheirNouns(std::string_view stream);

/// A Russian noun whose genitive singular is written as its plural, right before a comma and a
/// clause or phrase that speaks of many, read as that plural, and so is a noun that a conjunction
/// joins it to: "места, в которых" are "месцы, у якіх", and "действия и решения, ограничивающие"
/// "дзеянні і рашэнні".
std::string WithPluralsOfTheirClauses(std::string_view stream);

/// A list of Russian nouns that opens a sentence, each of which writes its genitive singular as its
/// plural, read as plurals: a genitive has no noun before it there, and "Жалобы, заявления и
/// предложения" are "Скаргі, заявы і прапановы".
std::string WithListsOfSubjectsInThePlural(std::string_view stream);

}  // namespace vrk::language
