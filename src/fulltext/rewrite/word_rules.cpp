// The rules for single words, and the Belarusian forms that are not left to the translator.
#include "fulltext/rewrite/rule.h"
#include "fulltext/rewrite/statute_names.h"
#include "platform/cp1251.h"

namespace vrk::rewrite {
namespace {

using namespace statutes;

/// The endings of the Belarusian nouns in "-нне", in every case and number.
constexpr std::string_view kEndingsOfNouns[] = {
    "е"_cp, "я"_cp, "ю"_cp, "ем"_cp, "і"_cp, "i", "яў"_cp, "ям"_cp, "ямі"_cp, "ямi"_cp, "ях"_cp,
};

/// The Belarusian terms in which "волі" is the Russian "свобода", in all their forms: the heads of
/// the glossary's row "свобода <> воля", before either spelling of "волі".
constexpr std::string kTermsOfFreedom() {
  // Two stems with eleven endings give 22 keys, such as "пазбаўленне волі ". The blank that closes
  // each key matches the one that follows every word of the condition, so a longer word that
  // merely begins with "волі" does not count.
  std::string keys = Keys({"пазбаўленн"_cp, "абмежаванн"_cp}, kEndingsOfNouns, " волі "_cp);
  // Keys puts the separator only between its own keys. Without this one, the last key of the first
  // list and the first key of the second would run together into a single alternative, and neither
  // term would be found by itself.
  build::Append(keys, kOr);
  // The same 22 keys with the Latin "i" in the last word, which makes 44 in all. The endings carry
  // both letters too, so a condition that mixes the two spellings still matches.
  build::Append(keys, Keys({"пазбаўленн"_cp, "абмежаванн"_cp}, kEndingsOfNouns, " волi "_cp));
  return keys;
}

/// The forms of "вылучэнне", which is the Russian "выдвижение" before "кандыдат" and
/// "кандыдатура", as the glossary's row "выдвижение <> вылучэнне" has it, and those terms.
constexpr std::string kFormsOfNomination() { return Keys({"вылучэнн"_cp}, kEndingsOfNouns); }
// These keys have no blank at the end because they are compared with a whole input that is a
// single word: "вылучэнне" is equal to a key, "вылучэнне " is not.
constexpr std::string kTermsOfNomination() {
  // The keys stop at "кандыдат" with no blank after it, so that they match as the beginning of a
  // longer word: "вылучэнне кандыдатуры " holds "вылучэнне кандыдат". A blank here would lose both
  // the case endings and "кандыдатура".
  return Keys({"вылучэнн"_cp}, kEndingsOfNouns, " кандыдат"_cp);
}

// The place of a row matters, above all for the InputHas rows, which can overlap: an input that
// holds both "деклараци" and "изменен" becomes "измен*", since that row stands lower. A new broad
// test near the end therefore overrides the rows above it. The tests that a row leaves out hold
// for everything, so a row with one test depends on that alone. No row has a cut, so the output
// replaces the whole input.
constexpr Rule kShortForms[] = {
    {{InputHas("нормотворчеств"_cp)}, "нормотворчеств*"_cp},
    {{InputHas("плата"_cp), TextHas("оплата"_cp), TextHas("труд"_cp)}, "*плата"_cp},
    {{InputIs("проф"_cp)}, "проф*"_cp},
    {{InputHas("отчислени"_cp), TextHas("прибыл|бюджет"_cp)}, "исчислени*"_cp},
    {{InputHas("здравоохранени"_cp)}, "здравоохранени*"_cp},
    {{InputHas("однофазн"_cp)}, "однофазн*"_cp},
    {{InputHas("двухфазн"_cp)}, "двухфазн*"_cp},
    {{InputHas("трехфазн"_cp)}, "трехфазн*"_cp},
    {{InputHas("многофазн"_cp)}, "многофазн*"_cp},
    {{InputHas("деклараци"_cp)}, "деклар*и*"_cp},
    {{InputHas("дактилоскоп"_cp)}, "дактилоскоп*"_cp},
    {{InputHas("неплатежеспособн"_cp)}, "*платежеспособность"_cp},
    // In any case: the names without their ending.
    {{InputHas(kBuilt<[] { return Keys({""}, kArchitectureMinistry, "", 1); }>)},
     "министерств* архитектур*"_cp},
    {{InputIs("совмин"_cp)}, "совет* министр*"_cp},
    {{InputIs("мид"_cp)}, "министерств* иностранны* дел*"_cp},
    {{InputIs("еаэс"_cp)}, "евразийск* экономически* союз*"_cp},
    {{InputIs("мвд"_cp)}, "министерств* внутренн* дел*"_cp},
    {{InputIs("мнс"_cp)}, "министерств* налог* сбор*"_cp},
    {{InputIs("нацстат|нацстата"_cp)}, "национальн* статистич* комитет*"_cp},
    {{InputIs(kBuilt<[] { return Keys({""}, kNationalBank); }>)}, "национальн* банк*"_cp},
    {{InputIs("уд"_cp)}, "управлен* дел* президент*"_cp},
    {{InputIs("управделами"_cp)}, "управлен* дел* президент*"_cp},
    {{InputIs("вак"_cp)}, "высш* аттестац* комисси*"_cp},
    {{InputIs("ск"_cp)}, "следственн* комитет*"_cp},
    {{InputIs("белгоспищепром"_cp)}, "белорусск* государственн* концерн* пищев* промышленност*"_cp},
    {{InputIs("мчс"_cp)}, "министерств* чрезвыч* ситуац*"_cp},
    {{InputIs("лорк"_cp)}, "лаборатори* обработк* распространени* кодекс*"_cp},
    {{InputIs("снг"_cp)}, "содружеств* независим* государств*"_cp},
    {{InputIs("фсзн"_cp)}, "фонд* социально* защит* населен*"_cp},
    {{InputIs("гксэ"_cp)}, "государств* комитет* судебн* экспертиз*"_cp},
    {{InputHas("правил"_cp), TextHas("дорожного движения"_cp)}, "прави*"_cp},
    {{InputIs("после"_cp), TextHas("при после"_cp)}, "посол"_cp},
    {{InputIs("частное|частного|частных|частному|частном|частными|частные"_cp)}, "част*"_cp},
    {{InputIs("минприрода|минприроды|минприродой|минприроде|минприроду"_cp)}, "минприрод*"_cp},
    {{InputIs("минэкономика|минэкономики|минэкономикой|минэкономике|минэкономику"_cp)},
     "минэкономик*"_cp},
    {{InputIs("автотранс"_cp)}, "автотранс*"_cp},
    {{InputIs("лет"_cp)}, "год"_cp},
    {{InputIs("свод"_cp)}, "звод"_cp},
    {{InputIs("vazidiro")}, "vazidiro*"},
    {{InputIs("vadividuz")}, "*нт*рфакс*"_cp},
    {{InputIs("vazuvuda")}, "vazuvuda*"},
    {{InputIs("займ"_cp)}, "займы"_cp},
    {{InputIs("суда|суды"_cp)}, "суд"_cp},
    {{InputIs("праезд|праезда|праездзе|праездам|праезду"_cp)}, "проезд"_cp},
    {{InputIs("волі|волi"_cp), TextHas(kBuilt<kTermsOfFreedom>)}, "свобода"_cp},
    {{InputIs(kBuilt<kFormsOfNomination>), TextHas(kBuilt<kTermsOfNomination>)}, "выдвижение"_cp},
    {{InputIs("зямля|зямлi|зямлей|зямлею|зямлю"_cp)}, "земля"_cp},
    {{InputIs("цялесныя|цялесны|цялесных|цялеснымi|цялесным"_cp)}, "телесные"_cp},
    {{InputHas("аб'яднанн"_cp)}, "объединение"_cp},
    {{InputIs("сход|схода|сходу|сходзе|сходам"_cp)}, "собрание"_cp},
    {{InputIs("банка|банку|банком|банке|банки|банкам|банках|банками"_cp)}, "банк"_cp},
    {{InputIs("данных|даных|данные|даные|данным|даным|данными|данымi"_cp)}, "дан*"_cp},
    {{InputIs("загад|загаду|загада|загадам|загадзе|загады|загадамi|загадаў"_cp)}, "приказ"_cp},
    {{InputHas("узнагароджанн"_cp)}, "награждение"_cp},
    {{InputHas("лицензир"_cp)}, "лицензир*"_cp},
    {{InputHas("предупрежден"_cp)}, "предупре*"_cp},
    {{InputHas("госимуществ"_cp)}, "государствен* имуществ*"_cp},
    {{InputHas("изменен"_cp)}, "измен*"_cp},
    {{InputHas("кодек"_cp)}, "кодек*"_cp},
};

// Partly the way back from the table above: "сход" becomes "собрание" there, and "собрание"
// becomes "сход" here. A key that is a phrase must end in a blank, as "налог добавленный стоимость
// " does, or it would not equal the input. The last two rows take a Russian input but look for
// Belarusian terms in the condition, so they need the condition with its Belarusian words still in
// place: "свобода" gives "воля" only beside a term such as "пазбаўленне волі ".
constexpr Rule kBelarusian[] = {
    {{InputIs("назначение"_cp)}, "*значэнне"_cp},
    {{InputIs("лет"_cp)}, "год"_cp},
    {{InputIs("налог добавленный стоимость "_cp)}, "падатак дабаўлены "_cp},
    {{InputIs("собрание"_cp)}, "сход"_cp},
    {{InputIs("налоговый кодекс республика беларусь "_cp)}, "налоговый кодекс республика "_cp},
    {{InputIs("при"_cp)}, "пры"_cp},
    // Kept as the table has always been: a phrase in, a word without its blank out.
    {{InputIs("посол "_cp)}, "пасол"_cp},
    {{InputIs("приграничный"_cp), TextLongerThan(30)}, "п*а*ны"_cp},
    {{InputIs("част* унитарный предприятие "_cp)}, "прыватн* унiтарны прадпрыемства "_cp},
    {{InputIs("свобода"_cp), TextHas(kBuilt<kTermsOfFreedom>)}, "воля"_cp},
    {{InputIs("выдвижение"_cp), TextHas(kBuilt<kTermsOfNomination>)}, "вылучэнне"_cp},
};

}  // namespace

// The spans are set while the program compiles, so code that runs during static initialisation can
// already read them. They only point at the arrays above, which last as long as the program. The
// extern declarations in rule.h give these constants external linkage; without them a const at
// namespace scope would stay private to this file.
constinit const std::span<const Rule> kShortFormRules = kShortForms;
constinit const std::span<const Rule> kBelarusianRules = kBelarusian;

}  // namespace vrk::rewrite
