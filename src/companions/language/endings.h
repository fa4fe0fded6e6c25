// The endings by which a Russian and a Belarusian word show the same form, as data.
#pragma once

#include <string_view>

#include "companions/language/gender.h"
#include "platform/cp1251.h"

namespace vrk::language {

enum class WordClass { kNoun, kAdjective, kVerb };

/// The endings of the dictionary forms that tell a class apart; any other word counts as a noun.
/// Belarusian names many verbs by their first person.
struct ClassEndings {
  WordClass word_class;
  std::string_view russian;  ///< alternatives, each between "|"
  std::string_view belarusian;
};

inline constexpr ClassEndings kClassEndings[] = {
    {WordClass::kAdjective, "ый|ий|ой"_cp, "ы|і|ой"_cp},
    {WordClass::kVerb, "ть|ться|ти|тись|чь|чься"_cp, "ць|цца|ці|ціся|чы|чыся|ю|у"_cp},
};

/// One form of a class: the endings by which each language writes it, the likeliest first. A word
/// may fit several rows; the first whose form the other language's speller knows wins.
struct FormEndings {
  WordClass word_class;
  std::string_view russian;
  std::string_view belarusian;
  bool of_nouns_in_a = false;  ///< only for nouns whose dictionary forms end in "-а" in both
};

inline constexpr FormEndings kFormEndings[] = {
    // Adjectives and participles, by case. Russian "-ой" ends the feminine far more often than
    // the masculine nominative.
    {WordClass::kAdjective, "ой|ей"_cp, "ай|яй|ой"_cp},
    {WordClass::kAdjective, "ый|ий|ой"_cp, "ы|і|ой"_cp},
    {WordClass::kAdjective, "ого|его"_cp, "ага|яга|ога"_cp},
    {WordClass::kAdjective, "ому|ему"_cp, "аму|яму|ому"_cp},
    {WordClass::kAdjective, "ым|им"_cp, "ым|ім"_cp},
    {WordClass::kAdjective, "ом|ем"_cp, "ым|ім"_cp},
    {WordClass::kAdjective, "ая|яя"_cp, "ая|яя"_cp},
    {WordClass::kAdjective, "ую|юю"_cp, "ую|юю"_cp},
    {WordClass::kAdjective, "ою|ею"_cp, "ай|яй"_cp},
    {WordClass::kAdjective, "ое|ее"_cp, "ае|яе|ое"_cp},
    {WordClass::kAdjective, "ые|ие"_cp, "ыя|ія"_cp},
    {WordClass::kAdjective, "ых|их"_cp, "ых|іх"_cp},
    {WordClass::kAdjective, "ыми|ими"_cp, "ымі|імі"_cp},
    // A long form in "-н-" or "-т-" is the long one in the other language too, before the short
    // forms below claim its longer ending: "надзвычайнае" is "чрезвычайное", no "чрезвычайно".
    {WordClass::kAdjective, "ное|тое"_cp, "нае|тае"_cp},
    {WordClass::kAdjective, "ная|тая"_cp, "ная|тая"_cp},
    {WordClass::kAdjective, "ные|тые"_cp, "ныя|тыя"_cp},
    // The short forms of participles; Belarusian writes the long one where Russian has none.
    {WordClass::kAdjective, "ан|ян|ен|ён|ин|ын|ит|ят|ут|от"_cp,
     "аны|яны|ены|ёны|іны|ыны|іты|яты|уты|оты"_cp},
    {WordClass::kAdjective, "на|та"_cp, "на|та|ная|тая"_cp},
    {WordClass::kAdjective, "но|то"_cp, "на|та|нае|тае"_cp},
    {WordClass::kAdjective, "ны|ты"_cp, "ны|ты|ныя|тыя"_cp},
    // So do the short forms of adjectives: "возможны" is "магчымыя", "возможна" "магчымая".
    {WordClass::kAdjective, "ы|и"_cp, "ыя|ія"_cp},
    {WordClass::kAdjective, "а|я"_cp, "ая|яя"_cp},
    // Nouns.
    {WordClass::kNoun, "а|я"_cp, "а|я|у|ю|ы|і"_cp},
    {WordClass::kNoun, "у|ю"_cp, "у|ю|е|і|ы"_cp},
    {WordClass::kNoun, "ом|ем|ём"_cp, "ам|ем|ём|ом|ям"_cp},
    // After ц, ж, ш and ч Russian writes "о" only where it is stressed, and so does Belarusian.
    {WordClass::kNoun, "цом|жом|шом|чом"_cp, "цом|жом|шом|чом"_cp},
    {WordClass::kNoun, "цов|жов|шов|чов"_cp, "цоў|жоў|шоў|чоў"_cp},
    {WordClass::kNoun, "ой|ей|ёй"_cp, "ай|яй|ой|ёй"_cp},
    {WordClass::kNoun, "ью"_cp, "ю|цю|ццю|ссю|ззю|ллю|ннем"_cp},
    // Before the "-е" of the dative and the locative of a noun in "-а", Belarusian changes the
    // last consonant of the stem: "маркировке" is "маркіроўцы", "квоте" "квоце"; but "сужэнцы" is
    // the plural of "сужэнец".
    {WordClass::kNoun, "ке|ге|хе|де|те"_cp, "цы|зе|се|дзе|це"_cp, true},
    // So does a masculine in "-т" before the locative's: "субъекте" is "суб'екце", no plural.
    {WordClass::kNoun, "те"_cp, "це"_cp},
    // A hard "д" is soft before the locative's "-е": "фонде" is "фондзе".
    {WordClass::kNoun, "е|и"_cp, "е|зе|і|ы|у|э"_cp},
    {WordClass::kNoun, "и|ы"_cp, "і|ы|е|я|а"_cp},
    // A noun in "-ция" has a bare genitive plural in both: "инвестиций" is "інвестыцый".
    {WordClass::kNoun, "ций"_cp, "цый"_cp},
    {WordClass::kNoun, "ов|ев|ей|ий"_cp, "аў|яў|оў|ёў|ей|яў"_cp},
    {WordClass::kNoun, "ам|ям"_cp, "ам|ям"_cp},
    {WordClass::kNoun, "ами|ями"_cp, "амі|ямі|мі"_cp},
    {WordClass::kNoun, "ах|ях"_cp, "ах|ях"_cp},
    // Verbs.
    {WordClass::kVerb, "ть|ти|чь"_cp, "ць|ці|чы"_cp},
    {WordClass::kVerb, "ться|тись|чься"_cp, "цца|ціся|чыся"_cp},
    // A verb in "-аваць" has "-у-" before the endings of the present also where its Russian verb
    // is of the second conjugation, and before the other rows, which would take its infinitive:
    // "готовят" is "рыхтуюць", no "рыхтаваць".
    {WordClass::kVerb, "ит"_cp, "уе|юе"_cp},
    {WordClass::kVerb, "ят|ат"_cp, "уюць|ююць"_cp},
    {WordClass::kVerb, "ится"_cp, "уецца|юецца"_cp},
    {WordClass::kVerb, "ятся|атся"_cp, "уюцца|ююцца"_cp},
    {WordClass::kVerb, "ет|ёт|ит"_cp, "е|э|ае|яе|іць|ыць"_cp},
    {WordClass::kVerb, "жет|шет|чет"_cp, "жа|ша|ча|жэ|шэ|чэ"_cp},  // з, с and т alternate
    {WordClass::kVerb, "ут|ют|ат|ят"_cp, "уць|юць|аць|яць"_cp},
    {WordClass::kVerb, "ется|ётся|ится"_cp, "ецца|эцца|аецца|яецца|іцца|ыцца"_cp},
    {WordClass::kVerb, "утся|ются|атся|ятся"_cp, "уцца|юцца|ацца|яцца"_cp},
    {WordClass::kVerb, "ем|ём|им"_cp, "ем|ём|ім|ым"_cp},
    {WordClass::kVerb, "ешь|ёшь|ишь"_cp, "еш|эш|іш|ыш"_cp},
    {WordClass::kVerb, "ете|ёте|ите"_cp, "еце|эце|іце|ыце"_cp},
    {WordClass::kVerb, "ю|у"_cp, "ю|у"_cp},
    {WordClass::kVerb, "л"_cp, "ў|л"_cp},
    {WordClass::kVerb, "ла|ло"_cp, "ла"_cp},
    {WordClass::kVerb, "ли"_cp, "лі"_cp},
    {WordClass::kVerb, "лся"_cp, "ўся"_cp},
    {WordClass::kVerb, "лась|лось"_cp, "лася"_cp},
    {WordClass::kVerb, "лись"_cp, "ліся"_cp},
    // A verb in "-аваць" has "-у-" before the endings of the present: "работая" is "працуючы" and
    // "работает" "працуе".
    {WordClass::kVerb, "я"_cp, "уючы|юючы"_cp},
    {WordClass::kVerb, "я|а"_cp, "ючы|учы|ячы|ачы"_cp},
    {WordClass::kVerb, "в"_cp, "ўшы"_cp},
    {WordClass::kVerb, "вшись|ясь|ась"_cp, "ўшыся|ючыся|учыся|ячыся|ачыся"_cp},
    {WordClass::kVerb, "ет"_cp, "уе|юе"_cp},
    {WordClass::kVerb, "ют"_cp, "уюць|ююць"_cp},
    {WordClass::kVerb, "ется"_cp, "уецца|юецца"_cp},
    {WordClass::kVerb, "ются"_cp, "уюцца|ююцца"_cp},
};

/// A Russian participle after its noun reads in Belarusian as a clause of "які" and the verb. The
/// participle's ending tells the gender and number of the clause, unless its noun's Belarusian
/// gender does: "лицо, заявившее" is "асоба, якая заявіла".
inline constexpr std::string_view kBelarusianRelatives[] = {"які"_cp, "якая"_cp, "якое"_cp,
                                                            "якія"_cp};  ///< by `Agreement`

struct ParticipleEnding {
  std::string_view ending;
  bool hard;  ///< an ending of the passive, "-ый" beside the active's "-ий"
  Agreement agreement;
  /// The ending of a Belarusian participle in the same form, which is an adjective's after the
  /// "-ч-" of "рэгіструючы" and the "-н-" of "рэкамендаваны" alike.
  std::string_view belarusian;
  bool also_plural = false;  ///< also a dative plural, "-им": the noun then tells the number
};

inline constexpr ParticipleEnding kParticipleEndings[] = {
    // The longest first: "-ими" before "-им". A masculine and a neuter differ only in the
    // nominative; the oblique cases take the masculine.
    {"ими"_cp, false, Agreement::kPlural, "ымі"_cp},
    {"ыми"_cp, true, Agreement::kPlural, "ымі"_cp},
    {"его"_cp, false, Agreement::kMasculine, "ага"_cp},
    {"ого"_cp, true, Agreement::kMasculine, "ага"_cp},
    {"ему"_cp, false, Agreement::kMasculine, "аму"_cp},
    {"ому"_cp, true, Agreement::kMasculine, "аму"_cp},
    {"ий"_cp, false, Agreement::kMasculine, "ы"_cp},
    {"ый"_cp, true, Agreement::kMasculine, "ы"_cp},
    {"им"_cp, false, Agreement::kMasculine, "ым"_cp, true},
    {"ым"_cp, true, Agreement::kMasculine, "ым"_cp, true},
    {"ем"_cp, false, Agreement::kMasculine, "ым"_cp},
    {"ом"_cp, true, Agreement::kMasculine, "ым"_cp},
    {"ая"_cp, false, Agreement::kFeminine, "ая"_cp},
    {"ая"_cp, true, Agreement::kFeminine, "ая"_cp},
    {"ей"_cp, false, Agreement::kFeminine, "ай"_cp},
    {"ой"_cp, true, Agreement::kFeminine, "ай"_cp},
    {"ую"_cp, false, Agreement::kFeminine, "ую"_cp},
    {"ую"_cp, true, Agreement::kFeminine, "ую"_cp},
    {"ее"_cp, false, Agreement::kNeuter, "ае"_cp},
    {"ое"_cp, true, Agreement::kNeuter, "ае"_cp},
    {"ие"_cp, false, Agreement::kPlural, "ыя"_cp},
    {"ые"_cp, true, Agreement::kPlural, "ыя"_cp},
    {"их"_cp, false, Agreement::kPlural, "ых"_cp},
    {"ых"_cp, true, Agreement::kPlural, "ых"_cp},
};

/// The suffix of a participle and the endings of the Russian verb form that the clause takes.
struct ParticipleSuffix {
  std::string_view suffix;
  bool hard;
  bool present;            ///< a participle of the present, whose plural is the verb's present
  std::string_view forms;  ///< by `Agreement`, each between "|"
  /// The fewest letters of the stem before it: the suffix "-шедш-" holds the root, and "вышедший"
  /// has only its prefix before it.
  size_t min_stem = 3;
};

inline constexpr ParticipleSuffix kParticipleSuffixes[] = {
    // The present active takes the third person, "проживают".
    {"ющ"_cp, false, true, "ет|ет|ет|ют"_cp},
    {"ущ"_cp, false, true, "ет|ет|ет|ут"_cp},
    {"ящ"_cp, false, true, "ит|ит|ит|ят"_cp},
    {"ащ"_cp, false, true, "ит|ит|ит|ат"_cp},
    // The past active takes the past, "заявило"; "достигший" has no "в", and "прошедший" is of
    // "пройти", whose past is "прошёл".
    {"вш"_cp, false, false, "л|ла|ло|ли"_cp},
    {"шедш"_cp, false, false, "шел|шла|шло|шли"_cp, 1},
    {"ш"_cp, false, false, "|ла|ло|ли"_cp},
    // The present passive takes the third person of the reflexive, "перемещаются". The verbs of
    // "-давать", "-знавать" and "-ставать" drop their "-ва-" there: "выдаваемый", "выдается".
    {"ваем"_cp, true, true, "ется|ется|ется|ются"_cp},
    {"ем"_cp, true, true, "ется|ется|ется|ются"_cp},
    {"им"_cp, true, true, "ится|ится|ится|ятся"_cp},
};

/// The cases, numbers and genders that the ending of a Russian active participle may show, each
/// as the analyser's tags between "|", the longest ending first: what the analyser would read in
/// a participle that it lacks, "хранящаяся", "нуждающимся".
struct ActiveParticipleCases {
  std::string_view ending;
  std::string_view readings;
};

inline constexpr ActiveParticipleCases kActiveParticipleCases[] = {
    {"ими"_cp, "<pl><ins>"},
    {"его"_cp, "<m><sg><gen>|<nt><sg><gen>|<m><sg><acc>"},
    {"ему"_cp, "<m><sg><dat>|<nt><sg><dat>"},
    {"ая"_cp, "<f><sg><nom>"},
    {"ую"_cp, "<f><sg><acc>"},
    {"ей"_cp, "<f><sg><gen>|<f><sg><dat>|<f><sg><ins>|<f><sg><prp>"},
    {"ий"_cp, "<m><sg><nom>|<m><sg><acc>"},
    {"им"_cp, "<m><sg><ins>|<nt><sg><ins>|<pl><dat>"},
    {"ем"_cp, "<m><sg><prp>|<nt><sg><prp>"},
    {"ее"_cp, "<nt><sg><nom>|<nt><sg><acc>"},
    {"ие"_cp, "<pl><nom>|<pl><acc>"},
    {"их"_cp, "<pl><gen>|<pl><acc>|<pl><prp>"},
};

/// The endings of the Belarusian third person plural of the present, "рэгіструюць", whose "-ць"
/// the present active participle has as "-чы": "рэгіструючы", "існуючы", "дзеючы".
inline constexpr std::string_view kBelarusianPresentPlurals[] = {"уць"_cp, "юць"_cp, "аць"_cp,
                                                                 "яць"_cp};

/// A passive past participle's dictionary form and its verb's infinitive, each by the ending that
/// turns one into the other: "уплаченный" is "уплатить" and "заплачаны" "заплаціць". A participle
/// may fit several rows; the first whose verb its language knows wins.
struct PassiveEnding {
  std::string_view participle;
  std::string_view infinitive;
};

/// The longest ending first where several fit, and the likeliest of the alternations after it.
inline constexpr PassiveEnding kRussianPassiveEndings[] = {
    {"ованный"_cp, "овать"_cp}, {"еванный"_cp, "евать"_cp}, {"анный"_cp, "ать"_cp},
    {"янный"_cp, "ять"_cp},     {"вленный"_cp, "вить"_cp},  {"бленный"_cp, "бить"_cp},
    {"пленный"_cp, "пить"_cp},  {"мленный"_cp, "мить"_cp},  {"фленный"_cp, "фить"_cp},
    {"жденный"_cp, "дить"_cp},  {"щенный"_cp, "стить"_cp},  {"щенный"_cp, "тить"_cp},
    {"ченный"_cp, "тить"_cp},   {"женный"_cp, "зить"_cp},   {"женный"_cp, "дить"_cp},
    {"шенный"_cp, "сить"_cp},   {"енный"_cp, "ить"_cp},     {"енный"_cp, "еть"_cp},
    {"сенный"_cp, "сти"_cp},    {"зенный"_cp, "зти"_cp},    {"еденный"_cp, "ести"_cp},
    {"нутый"_cp, "нуть"_cp},    {"ытый"_cp, "ыть"_cp},      {"итый"_cp, "ить"_cp},
    {"ятый"_cp, "ять"_cp},      {"утый"_cp, "уть"_cp},      {"ертый"_cp, "ереть"_cp},
    {"етый"_cp, "еть"_cp},
};

/// Belarusian writes "-ены" as "-аны" after a hard consonant, "заплачаны", and "ў" for the "в"
/// before "л", "устаноўлены". A verb in "-сти" of a stem in "д" has "-едзены" as Russian has
/// "-еденный": "узвесці", "узведзены".
inline constexpr PassiveEnding kBelarusianPassiveEndings[] = {
    {"аваны"_cp, "аваць"_cp}, {"яваны"_cp, "яваць"_cp}, {"аны"_cp, "аць"_cp},
    {"яны"_cp, "яць"_cp},     {"ўлены"_cp, "віць"_cp},  {"блены"_cp, "біць"_cp},
    {"плены"_cp, "піць"_cp},  {"млены"_cp, "міць"_cp},  {"флены"_cp, "фіць"_cp},
    {"шчаны"_cp, "сціць"_cp}, {"джаны"_cp, "дзіць"_cp}, {"чаны"_cp, "ціць"_cp},
    {"чаны"_cp, "чыць"_cp},   {"жаны"_cp, "зіць"_cp},   {"жаны"_cp, "жыць"_cp},
    {"шаны"_cp, "сіць"_cp},   {"шаны"_cp, "шыць"_cp},   {"раны"_cp, "рыць"_cp},
    {"ены"_cp, "іць"_cp},     {"ены"_cp, "ець"_cp},     {"сены"_cp, "сці"_cp},
    {"зены"_cp, "зці"_cp},    {"едзены"_cp, "есці"_cp}, {"нуты"_cp, "нуць"_cp},
    {"ыты"_cp, "ыць"_cp},     {"іты"_cp, "іць"_cp},     {"яты"_cp, "яць"_cp},
    {"уты"_cp, "уць"_cp},     {"ерты"_cp, "ерці"_cp},   {"джаны"_cp, "дзець"_cp},
};

/// Two spellings of one Belarusian form that differ only in a vowel that stress decides: the
/// translator writes "падатковы" where the speller holds "падаткавы", and "міравае" where it holds
/// "міравое". A word's `written` tail may give way to `variant` when the speller knows only the
/// variant. Each row keeps the ending's case, number and gender; "-ой" of a masculine nominative is
/// also a feminine's oblique case, so no row turns "-ай" into it or back.
struct StressVariant {
  std::string_view written;  ///< alternatives, each between "|"
  std::string_view variant;  ///< as many, in the same order
};

inline constexpr StressVariant kStressVariants[] = {
    // The adjective suffix "-ов-" and "-ав-" before every ending of an adjective.
    {"овы|овага|оваму|овым|овая|овай|овую|овае|овыя|овых|овымі"_cp,
     "авы|авага|аваму|авым|авая|авай|авую|авае|авыя|авых|авымі"_cp},
    {"авы|авага|аваму|авым|авая|авай|авую|авае|авыя|авых|авымі"_cp,
     "овы|овага|оваму|овым|овая|овай|овую|овае|овыя|овых|овымі"_cp},
    // An adjective's stressed and unstressed endings of the neuter and the masculine.
    {"ае|ага|аму"_cp, "ое|ога|ому"_cp},
    {"ое|ога|ому"_cp, "ае|ага|аму"_cp},
    // A noun's stressed instrumental "-ём": "дзіцём".
    {"ем"_cp, "ём"_cp},
};

}  // namespace vrk::language
