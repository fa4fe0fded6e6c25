// Corrections to the translator's work, made between its stages.
#pragma once

#include <optional>
#include <string_view>

#include "companions/language/language.h"
#include "platform/program.h"

namespace vrk::language {

/// What stands in the stream for held back text that ends in a verb whose object follows, in place
/// of the plain "[]" that the stages pass on untouched.
inline constexpr std::string_view kBeforeObject = "[v]";

/// What stands in the stream for held back text that ends in an adjective put in the genitive after
/// "к", whose noun follows: "к юридическо-правовым вопросам" is "да юрыдычна-прававых пытанняў".
inline constexpr std::string_view kGenitiveBeforeNoun = "[g]";

/// What stands in the stream for held back text that ends in a Belarusian verb whose object is a
/// dative and its Russian one an accusative: "паведамляць органам" is "уведомлять органы", and
/// "органам" no instrumental there.
inline constexpr std::string_view kBeforeDative = "[d]";

/// What stands in the stream for held back text that ends in a noun put in the genitive after "к"
/// and the adjectives that the stages see: "к государственным секретам" is "да дзяржаўных
/// сакрэтаў", where the stages make the adjectives genitives and the preposition "да".
inline constexpr std::string_view kGenitiveNoun = "[n]";

/// What stands in the stream for one word that the analyser lacks, held back alone between two
/// words that the stages see. Its case is the source's, as it is written: "да пятнаццаці сутак"
/// keeps the genitive, and is "до пятнадцати суток".
inline constexpr std::string_view kUnknownWord = "[u]";

/// What stands in the stream for held back text that ends in a Belarusian comparative, which
/// measures against "за" and the accusative where Russian takes the genitive: "не менш за тры
/// гады" is "не менее трёх лет".
inline constexpr std::string_view kAfterComparative = "[c]";

/// What stands in the stream for a number held back after the "за" of a Belarusian comparative,
/// already in the Russian genitive: "менш за дваццаць тры гады" is "менее двадцати трёх лет".
inline constexpr std::string_view kMeasuredNumber = "[m]";

/// What stands in the stream for held back text that ends in a Russian verb or short participle in
/// the plural, whose subject may follow: "устанавливаются ограничения" are "устанаўліваюцца
/// абмежаванні", no genitive of one.
inline constexpr std::string_view kPluralVerb = "[p]";

/// The Russian genitive of a numeral, in code page 1251 and in lower case: "двадцати" of
/// "двадцать", "двухсот" of "двести". Nothing for another word.
std::optional<std::string_view> RussianGenitiveOfNumeral(std::string_view numeral);

/// Whether a Belarusian word, as written in code page 1251, is a comparative that measures
/// against "за": "менш", "больш", "меншым".
bool IsBelarusianComparative(std::string_view word);

/// The case that the other language's counterpart of the preposition `headword`, a plain dictionary
/// form of `from`, governs in place of `source_case`: "<dat>" for "да" and "<gen>", as "да асобы"
/// is "к лицу". Nothing where the counterpart governs the same case.
std::optional<std::string_view> CounterpartCase(std::string_view headword,
                                                std::string_view source_case, Language from);

/// Reads the UTF-8 output of the analyser, in which a word reads "^word/reading/reading$".
/// Drops the idle readings and puts the likelier ones first, since the first one wins where the
/// grammar cannot decide.
Filter Ranking(Language from);

/// Reads the UTF-8 output of the bilingual stage, in which a word reads
/// "^source<tags>/translation<tags>$". Puts in the glossary's nouns, without which "Совет
/// Министров" becomes a piece of advice, and rewrites the tags over which the later stages stumble.
Filter Correction(Language from);

/// The Russian text, code page 1251, with the compound numerals that the Russian generator
/// declines in their first part alone declined in both: "пятидесяти", "семьюдесятью", where it
/// writes "пятьдесяти", "семьдесятью".
std::string WithCompoundNumeralsDeclined(std::string_view text);

}  // namespace vrk::language
