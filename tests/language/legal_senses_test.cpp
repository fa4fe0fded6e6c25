// A word of several senses takes the one that legislation means where its neighbours show it, and
// keeps its usual one elsewhere. The sentences are none of the measured sets'.
#include <gtest/gtest.h>

#include "language/translated.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

struct Sense {
  std::string sentence;
  std::string meant;      ///< what the translation holds, in lower case ("у" may be "ў")
  std::string not_meant;  ///< what it must not hold
};

void ExpectSenses(std::span<const Sense> cases, Language from) {
  std::vector<std::string> sentences;
  for (const Sense& sense : cases) sentences.push_back(sense.sentence);
  const std::vector<std::string> translations = Translated(sentences, from);
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string translation = ToUtf8(ToLower(FromUtf8(translations[i])));
    EXPECT_TRUE(Contains(translation, cases[i].meant) && !Contains(translation, cases[i].not_meant))
        << cases[i].sentence << " -> " << translations[i];
  }
}

TEST(LegalSenses, ComeFromTheNeighboursIntoBelarusian) {
  const Sense cases[] = {
      // A reading that the law never means gives way: no kerchief, no guards.
      {"Арендатор обязан вносить плату ежемесячно.", "ўносіць плату", "хуст"},
      {"Плату за услуги вносят до десятого числа.", "плату", "хуст"},
      {"Содержание под стражей продлевается судом.", "утрыманне пад вартай", "змест"},
      // An open list stays open.
      {"В частности, к ним относятся налоги и сборы.", "у прыватнасці", "выключнасц"},
      // A soft-stem adjective is no comparative.
      {"Вред причинен окружающей среде.", "навакольн", "больш"},
      {"Решение принято на последней сессии.", "апошн", "больш"},
      // Maintenance before those who are kept, content elsewhere.
      {"Средства на содержание детей взыскиваются судом.", "трыманне дзяцей", "змест"},
      {"Собственник несет расходы на содержание жилого помещения.", "трыманне", "змест"},
      {"Содержание договора определяется сторонами.", "змест дагавору", "утрыманне"},
      {"Родители обязаны содержать своих несовершеннолетних детей.", "трымліваць", "змяшч"},
      {"Заявление должно содержать сведения о заявителе.", "змяшчаць звесткі", "утрымлів"},
      // "в отношении" and "иметь отношение", where "отношения" alone are "адносіны".
      {"Лицо, в отношении которого ведется процесс, вправе защищаться.", "у дачыненні", "адносін"},
      {"Отношения между сторонами регулируются договором.", "адносіны", "дачынен"},
      // A time limit, an addition, a threat.
      {"Жалоба подается не позднее десяти дней.", "не пазней", "больш"},
      {"Изменения вносятся дополнительным соглашением.", "дадатков", "дапаўняльн"},
      {"Действия создают угрозу жизни людей.", "пагрозу", "пострах"},
      {"Сведения, порочащие честь гражданина, опровергаются.", "ганьбяць", "пярэч"},
      // Imprisonment is "пазбаўленне волі"; freedom elsewhere is "свабода".
      {"Лишение свободы назначается судом.", "пазбаўленне волі", "свабод"},
      {"Свобода договора гарантируется законом.", "свабода дагавору", "воля"},
      {"Исковое заявление подается в суд.", "заява", "заявлен"},
      // A passive stays a passive, and a short participle no infinitive.
      {"Кража наказывается лишением свободы.", "падлягае пакаранню пазбаўленнем", "пакарае"},
      {"Договор может быть расторгнут по инициативе работника.", "быць скасаваны", "скасаваць"},
      {"Взыскание не может быть наложено по истечении срока.", "быць накладзена", "наложен"},
      {"Собственник несет бремя содержания имущества.", "цяжар утрымання", "змест"},
  };
  ExpectSenses(cases, Language::kRussian);
}

// "к" with the dative is "да" with the genitive, and "по" with the dative "па" with the locative;
// an object is in the accusative, an adjective in the gender of its Belarusian noun, and an article
// by its number in the singular.
TEST(LegalSenses, TakeTheCaseThatTheBelarusianPrepositionGoverns) {
  const Sense cases[] = {
      {"Он привлечен к административной ответственности.", "да адміністрацыйнай адказнасці", " к "},
      {"Приступить к выполнению работ.", "да выканання", "выкананню"},
      {"Он обратился к нему с жалобой.", "да яго", " к "},
      {"Это относится к его форме.", "да яго формы", "форме"},
      {"Решение принято по основаниям, указанным в статье.", "па падставах, указаных", "падставам"},
      {"По требованию прокурора дело передается в суд.", "па патрабаванні", "патрабаванню"},
      {"По их заявлению суд принял решение.", "па іх заяве", "заяву"},
      // The object of a transitive verb is no nominative.
      {"Суд выносит постановление.", "вынасіць пастанову", "пастанова."},
      {"Орган выдает лицензию.", "ліцэнзію", "ліцэнзія"},
      {"Суд рассматривает дело.", "разглядае справу", "справа."},  // a verb that Apertium lacks
      {"Ответчик обязан возместить ущерб.", "пакрыць шкоду", "шкода."},
      {"Мера пресечения применяется судом.", "мера спынення", "меру"},
      // An adjective over another takes the gender of their noun.
      {"Любое физическое лицо вправе обратиться в суд.", "любая фізічная асоба", "любае"},
      {"Каждое юридическое лицо обязано.", "кожная юрыдычная асоба", "кожнае"},
      // A participle takes the number of a plural noun, and the gender of its noun further back.
      {"К лицам, совершившим преступление, применяются меры.", "да асоб, якія здзейснілі", "які "},
      {"К гражданам, являющимся членами кооператива.", "грамадзян, якія з'яўляюцца", "які "},
      {"Лицо, получившее выплату, обязано вернуть ее.", "асоба, якая атрымала", "якое"},
      {"Отказ в регистрации, обжалованный в суд, отменяется.", "рэгістрацыі, абскарджаная",
       "абскарджаны"},
      {"Отказ в выдаче лицензии, обжалованный заявителем.", "ліцэнзіі, абскарджаная",
       "абскарджаны"},
      {"Договор аренды помещения, заключенный сторонами, действует.", "памяшкання, заключаны",
       "заключаная"},
      // One article by its number is a singular; a list or a range of them is not.
      {"Согласно части 2 статьи 284 настоящего Кодекса.", "артыкула 284", "артыкулы"},
      {"Нормы статьи 5 применяются.", "артыкула 5", "артыкулы"},
      {"Согласно статьи 7.", "артыкула 7.", "артыкулы"},
      {"Статьи 284 и 285 утратили силу.", "артыкулы 284 і 285", "артыкула"},
      {"Статьи 1 - 5 применяются.", "артыкулы 1 - 5", "артыкула"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(LegalSenses, ComeBackIntoRussian) {
  const Sense cases[] = {
      {"Скарга падаецца не пазней дзесяці дзён.", "не позднее", "позже"},
      {"Пазбаўленне волі прызначаецца судом.", "лишение свободы", "воли"},
      {"Пазоўная заява падаецца ў суд.", "исковое заявление", "пазоўн"},
      {"Меры, уключаючы меры прымусу, ужываюцца судом.", "включая", "включи"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// Russian counts by two, three or four with a genitive singular, Belarusian with a nominative
// plural; beyond four both take the genitive plural, and years are counted in "лет". A number after
// a noun names one thing and counts nothing.
TEST(LegalSenses, CountAsEachLanguageCounts) {
  const Sense into_belarusian[] = {
      {"Срок составляет два года.", "складае два гады", "двух"},
      {"Три года лишения свободы.", "тры гады", "тры года"},
      {"Срок составляет пять лет.", "пяць гадоў", "год"},
      {"Выплатить плату не позднее трех дней.", "не пазней трох дзён", "тры"},
      {"Договор заключен сроком на 2 года.", "на 2 гады", "2 года"},
      {"Приняты три новых закона.", "тры новыя законы", "новых"},
      {"Применяются две статьи.", "два артыкулы", "дзве"},
      {"Согласно части 2 статьи 284 Кодекса.", "часткі 2 артыкула 284 кодэкса", "артыкулы"},
      {"Наказывается частью 2 статьи 284", "часткай 2 артыкула 284", "артыкулы"},
  };
  ExpectSenses(into_belarusian, Language::kRussian);
  const Sense into_russian[] = {
      {"Тэрмін складае тры гады.", "три года", "годы"},
      {"Тэрмін складае два гады.", "два года", "годы"},
      {"Тэрмін складае пяць гадоў.", "пять лет", "годов"},
      {"Дагавор заключаны на тры месяцы.", "на три месяца", "месяце"},
      {"Прыняты тры новыя законы.", "три новых закона", "новые"},
      {"Абодва бакі падпісалі дагавор.", "обе стороны", "оба"},
      {"Згодна з часткай 2 артыкула 284.", "частью 2 статьи 284", "статей"},
  };
  ExpectSenses(into_russian, Language::kBelarusian);
}

}  // namespace
}  // namespace vrk::language
