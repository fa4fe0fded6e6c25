// Participles that no dictionary translates, rendered through their verbs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "companions/language/gender.h"
#include "companions/language/language.h"
#include "companions/language/respelling.h"
#include "companions/language/transducer.h"

namespace vrk::language {

/// The Belarusian clause for a Russian participle that follows its noun, a clause of "які" and the
/// verb in the participle's tense and number: "проживающие" → "якія пражываюць", "перемещаемые" →
/// "якія перамяшчаюцца". A singular takes the Belarusian gender of `noun`, the Russian word before
/// it, where that is a noun: "лицо, заявившее" → "якая заявіла". Belarusian has few participles of
/// these kinds. Nothing for a word that is none, or whose verb has no translation. Code page 1251,
/// in lower case.
std::optional<std::string> RelativeClause(std::string_view participle, std::string_view noun);

/// The Russian verb form of the clause of a participle, in the gender or number `agreement` of its
/// noun: "вступившего" of a neuter is "вступило", "находящимся" of a plural "находятся", and
/// "утверждаемого" of a neuter "утверждается". Nothing for a word that is none, or whose form the
/// Russian speller does not know. Code page 1251, in lower case.
std::optional<std::string> RussianClauseVerb(std::string_view participle, Agreement agreement);

/// The other language's passive past participle for the dictionary form of one in `from`, as a
/// dictionary form: the participle of its verb's translation from `sources`, "уплаченный" of
/// "уплатить" is "заплачаны" of "заплаціць", and back. Only a participle that the other language's
/// speller holds as a word of its own counts. Nothing for another word. Code page 1251, in lower
/// case.
std::optional<std::string> PassiveParticiple(std::string_view headword, Language from,
                                             Sources sources);

/// The Russian form of a Belarusian passive past participle that no dictionary holds, in any form,
/// long or short: the participle of its verb's translation with the Russian ending of its own,
/// "зарэгістравана" is "зарегистрирована", "абскарджанага" "обжалованного". Only a form that the
/// Russian speller knows counts. Code page 1251, in the letter case of `word`.
std::optional<std::string> RussianPastPassiveParticiple(std::string_view word);

/// The form that the speller holds of a Belarusian passive past participle that it lacks and the
/// analyser reads as its verb's: the participle of that verb that the speller holds, with the
/// ending of `word`. Their dictionary makes "ужытыты" and "пераглядзітага" of "ужыць" and
/// "перагледзець", which are "ужыты" and "перагледжанага". Nothing for another word. Code page
/// 1251, in the letter case of `word`.
std::optional<std::string> SpeltFormOfParticiple(std::string_view word);

/// The Belarusian gerund of a Russian one that the analyser lacks, made of its verb form that the
/// Belarusian speller knows: "установив" of "устанавіць" is "устанавіўшы", "допуская" of
/// "дапускаюць" "дапускаючы". Nothing for another word. Code page 1251, in the letter case of
/// `word`.
std::optional<std::string> GerundOfRussian(std::string_view word);

/// The Russian gerund of a Belarusian one that the analyser lacks, made the same way back:
/// "устанавіўшы" is "установив", "дапускаючы" "допуская". Nothing for another word. Code page
/// 1251, in the letter case of `word`.
std::optional<std::string> RussianGerundOfBelarusian(std::string_view word);

/// The readings of a Russian active participle that the analyser lacks, by its suffix and ending,
/// where the Russian speller knows the verb form that its clause takes: "хранящаяся" reads as
/// "<vblex><pprs><actv><f><sg><nom>". None for another word, and for a word that the analyser
/// knows. In the analyser's tags, code page 1251.
std::vector<Reading> ActiveParticipleReadings(std::string_view word);

/// The same readings by the ending alone, also for a word that the analyser knows otherwise: it
/// reads "ведущих" only as the adjective "ведущий", leading, which after its noun and a comma is
/// the participle of "ведут".
std::vector<Reading> ActiveParticipleReadingsByEnding(std::string_view word);

/// The same for a Russian present passive participle that the analyser lacks, whose verb's
/// reflexive present the speller knows: "уплачиваемым" reads as
/// "<vblex><pprs><pasv><m><sg><ins>" and "<vblex><pprs><pasv><pl><dat>".
std::vector<Reading> PresentPassiveParticipleReadings(std::string_view word);

/// The Belarusian verbs, as infinitives that the speller spells, of which a Belarusian passive
/// past participle in any form, long or short, is the participle: "змяніць" of "зменена" and of
/// "змененых". None for another word. Code page 1251, in lower case.
std::vector<std::string> VerbsOfBelarusianParticiple(std::string_view word);

/// The Belarusian participle that stands before its noun for a Russian participle of the present
/// that no dictionary translates, in its case, number and gender: the glossary's translation of
/// its dictionary form, "существующих" → "існуючых", or else its verb's translation with "-учы",
/// "-ючы", "-ачы" or "-ячы" for an active one, "регистрирующего" → "рэгіструючага", and "-емы" or
/// "-імы" for a passive one, "используемой" → "выкарыстоўваемай", each with an adjective's
/// ending. Nothing for another word and for a reflexive one. Code page 1251, in lower
/// case.
std::optional<std::string> AttributiveParticiple(std::string_view participle);

/// The Russian present active participle for a Belarusian one that no dictionary translates, the
/// way back of `AttributiveParticiple`: "рэгіструючага" of the present "рэгіструюць", whose
/// translation is "регистрируют", is "регистрирующего". Only a participle that the Russian speller
/// knows counts. Code page 1251, in lower case.
std::optional<std::string> RussianActiveParticiple(std::string_view participle);

/// The Russian present passive participle for a Belarusian one in "-ем-" or "-ім-", the way back
/// of `AttributiveParticiple`: "спаганяемай" of the present "спаганяюць", whose translation is
/// "взыскивают", is "взыскиваемой". Only a participle that the Russian speller knows counts. Code
/// page 1251, in lower case.
std::optional<std::string> RussianPresentPassiveParticiple(std::string_view participle);

}  // namespace vrk::language
