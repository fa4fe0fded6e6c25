// Belarusian legislation read back into Russian keeps what each word does in its sentence: a goal
// stays a noun, a verb stays a verb, and a word of a term stays that term in every form. The
// sentences are none of the measured sets'.
#include <gtest/gtest.h>

#include "language/senses.h"

namespace vrk::language {
namespace {

TEST(IntoRussian, KeepsANounPluralBeforeAGenitive) {
  const Sense cases[] = {
      {"Для мэт гэтага Закона выкарыстоўваюцца наступныя паняцці.", "для целей настоящего закона",
       "целого"},
      {"Для мэт падаткаабкладання даходы ўлічваюцца асобна.", "для целей налогообложения",
       "целого"},
      {"Для мэт гэтай главы тэрміны ўжываюцца так.", "для целей", "целой"},
      {"Для мэт.", "для целей", "целого"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// "мае" is "мои" to the analyser, and a verb where its subject, a "не" or its object shows one.
TEST(IntoRussian, ReadsAVerbWhereItsPlaceShowsOne) {
  const Sense cases[] = {
      {"Пад жывёлай разумеецца племянная жывёла, якая мае дакументальна пацверджанае паходжанне.",
       "имеет документально", "мои"},
      {"Асоба мае дзяцей ва ўзросце да трох гадоў.", "лицо имеет детей", "мои"},
      {"Асоба не мае дзяцей.", "не имеет детей", "мои"},
      {"Яна не мае магчымасці звярнуцца ў суд.", "не имеет возможности", "мои"},
      {"Таварыства мае філіялы ў іншых гарадах.", "имеет филиалы", "мои"},
      {"Жывёла мае племянное пасведчанне.", "имеет племенное", "мои"},
      {"Гэта мае значэнне для справы.", "это имеет значение", "эта"},
      {"Гэта мае значэнне.", "это имеет значение", "эта"},
      {"Мае патрабаванні выкладзены ў заяве.", "мои требования", "имеет"},
      {"Асоба мае непагашаную судзімасць.", "имеет непогашенную судимость", "мои"},
      {"Кандыдат мае непагашаную ці незнятую судзімасць.", "имеет непогашенную или неснятую",
       "мои"},
      {"Арганізацыя мае ліцэнзію на дзейнасць.", "имеет лицензию", "мои"},
      {"Гэта абставіна мае значэнне для справы.", "имеет значение", "мои"},
      {"Мае дзеці жывуць са мной.", "мои дети", "имеет"},
      {"Мае правы парушаны адказчыкам.", "мои права", "имеет"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A passive predicate is the Russian short form, and it and its auxiliary agree with the Russian
// subject, whose gender may differ from the Belarusian one's.
TEST(IntoRussian, AgreesAPassivePredicateWithItsRussianSubject) {
  const Sense cases[] = {
      {"У заяве павінны быць выкладзены патрабаванні заяўніка.", "должны быть изложены",
       "изложенный"},
      {"Адмова ў рэгістрацыі павінна быць выкладзена ў пісьмовай форме.",
       "отказ в регистрации должен быть изложен", "должна"},
      {"Пастанова павінна быць матываванай.", "должно быть мотивированным", "должна"},
      {"Заява была пададзена ў суд.", "заявление было подано", "была"},
      {"Заява можа быць пададзена ў электронным выглядзе.", "может быть подано", "подана"},
      {"Рэшткі маёмасці будуць перададзены ўласніку.", "будут переданы", "переданный"},
      {"Дагавор можа быць скасаваны судом.", "может быть", "отмененный"},
      {"Дакументы павінны быць падпісаны кіраўніком.", "должны быть подписаны", "подписанный"},
      // A feminine subject keeps its own.
      {"Скарга павінна быць пададзена ў тэрмін.", "жалоба должна быть подана", "подано"},
      // A short form right after its subject agrees with it too, and a noun is none.
      {"Права ўласнасці зарэгістравана ў рэгістры.", "право собственности зарегистрировано",
       "зарегистрирована"},
      {"Заява пададзена ў тэрмін.", "заявление подано", "подана"},
      {"Вытворчасць віна з вінаграду.", "производство вина", "вино с"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// "пра" governs the accusative, and Russian "о" the prepositional: its noun, a demonstrative that
// stands for one and a possessive's noun all take it, and "о" is "об" before a vowel.
TEST(IntoRussian, GivesTheCaseOfOAfterPra) {
  const Sense cases[] = {
      {"Звесткі пра клас энергетычнай эфектыўнасці.", "сведения о классе", "о класс "},
      {"Неадкладна паведамляць пра гэта ў орган.", "об этом в орган", "о эта"},
      {"Абставіны сведчаць пра тое, што служба супярэчыць.", "о том, что", "о то,"},
      {"Дакументы сведчаць пра наяўнасць парушэння.", "о наличии нарушения", "о наличие"},
      {"Звесткі пра яе падачу.", "о её подаче", "неё"},
      {"Заява пра яго намер.", "о его намерении", "об его"},
      {"Звесткі пра іх месцазнаходжанне.", "об их местоположении", "о них"},
      {"Паведаміць пра яе органу.", "о ней органу", "о ей"},
      {"Мы ведаем пра яго.", "о нём", "о его"},
      {"Праз тры дні.", "через три дня", "через три дни"},
      // "без" and "пасля" own a genitive after them; "ад яе плады" takes fruits from her.
      {"Шпіталізацыя без яе згоды.", "без её согласия", "без неё"},
      {"Атрымліваць ад яе плады.", "от неё плоды", "от её"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A count of times is no "однажды", and "радзей за" and "часцей за" measure it in the genitive; a
// numeral counts hours as Russian does.
TEST(IntoRussian, CountsTimes) {
  const Sense cases[] = {
      {"Праверка праводзіцца не радзей за адзін раз у пяць гадоў.", "не реже одного раза в пять",
       "однажды"},
      {"Сход склікаецца не часцей за адзін раз у месяц.", "не чаще одного раза в месяц", "чаще за"},
      {"Праверка праводзіцца адзін раз у год.", "один раз в год", "однажды"},
      {"Два разы ў год.", "два раза в год", "разы"},
      // Five and more count in the genitive plural, and so does a numeral in the genitive.
      {"Не пазней чым праз дванаццаць гадзін.", "двенадцать часов", "часы"},
      {"На працягу пяці гадзін.", "пяти часов", "часы"},
      {"На працягу двух гадзін.", "двух часов", "часы"},
      {"Праз пяць поўных гадзін.", "пять полных часов", "часы"},
      {"Праз дзве гадзіны.", "два часа", "часы"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A passive participle that the dictionaries know only by its verb comes out in Russian in every
// form, long and short, and a short one after an auxiliary in the gender of the Russian subject.
TEST(IntoRussian, RendersPassiveParticiplesOfKnownVerbs) {
  const Sense cases[] = {
      {"Рашэнне суда можа быць абскарджана ў вышэйшы суд.", "может быть обжаловано", "абскардж"},
      {"Рашэнне аб адмове ў рэгістрацыі можа быць абскарджана ў суд.", "может быть обжаловано",
       "обжалована"},
      {"Пастанова, абскарджаная ў суд, не выконваецца.", "обжалованн", "абскардж"},
      {"Права ўласнасці зарэгістравана ў рэгістры.", "зарегистрирован", "зарэгістр"},
      {"Дагавор павінен быць зарэгістраваны ў мясцовым органе.", "должен быть зарегистрирован ",
       "зарегистрированный"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// An adverb before an infinitive stays one, and a military compound is read through its parts.
TEST(IntoRussian, KeepsAdverbsAndReadsCompounds) {
  const Sense cases[] = {
      {"Арганізацыя абавязана неадкладна паведаміць пра гэта.", "обязана незамедлительно",
       "незамедлительна"},
      {"Неадкладна паведамляць у орган.", "незамедлительно уведомлять", "незамедлительна"},
      {"Ваеннаслужачыя маюць права на адпачынак.", "военнослужащие", "ваенна"},
      {"Ваеннаабавязаныя ўлічваюцца ў камісарыяце.", "военнообязанные", "ваенна"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A verb of the dative governs it in both languages: what is subject to a transfer is no genitive;
// and a noun's genitive after it is no nominative.
TEST(IntoRussian, KeepsTheDativeOfAVerbThatGovernsIt) {
  const Sense cases[] = {
      {"Фільмы падлягаюць абавязковай перадачы ў фонд.", "подлежат обязательной передаче",
       "передачи"},
      {"Скарга не падлягае разгляду ў судзе.", "не подлежит рассмотрению", "рассмотрения"},
      {"Гэта спрыяе развіццю прадпрымальніцтва.", "способствует развитию", "развития"},
      // The noun after the noun of a preposition is its genitive, where no verb makes it a subject.
      {"Ацэнка вытворцаў па якасці патомства праводзіцца штогод.", "по качеству потомства",
       "потомство"},
      {"Улік вядзецца па месцы жыхарства грамадзяніна.", "по месту жительства", "жительство"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A term of the glossary that holds after its company is the same term alone, as a query word
// stands, at the head of a sentence and inside a long one: the last word of a text is no less one.
TEST(IntoRussian, ReadsATermTheSameAloneAndInASentence) {
  const Sense cases[] = {
      {"пазбаўленне волі", "лишение свободы", "воли"},
      {"Пазбаўленне волі прызначаецца.", "лишение свободы назначается", "воли"},
      {"Суд прызначыў пакаранне ў выглядзе пазбаўлення волі на тэрмін да двух гадоў.",
       "лишения свободы", "воли"},
      {"абмежаванне волі", "ограничение свободы", "воли"},
      {"Абмежаванне волі адбываецца па месцы жыхарства.", "ограничение свободы", "воли"},
      {"грамадзянская абарона", "гражданская оборона", "защита"},
      {"Грамадзянская абарона арганізуецца ўрадам.", "гражданская оборона", "защита"},
      {"Органы выконваюць мерапрыемствы па грамадзянскай абароне ў мірны час.",
       "по гражданской обороне", "защит"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// An infinitive whose "у" becomes "ў" after a vowel is the same infinitive: the glossary's
// "удзельнічаць" is "участвовать" in either spelling, no third person.
TEST(IntoRussian, ReadsAnInfinitiveAfterAVowelAsItsDictionaryForm) {
  const Sense cases[] = {
      {"Бакі павінны ўдзельнічаць у пасяджэнні.", "должны участвовать", "участвуют"},
      {"Асоба не мае права ўдзельнічаць у выбарах.", "права участвовать", "участвуют"},
      {"Бакі павінны удзельнічаць у пасяджэнні.", "должны участвовать", "участвуют"},
      {"Грамадзяне ўдзельнічаюць у кіраванні справамі дзяржавы.", "граждане участвуют", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A determiner that stands for its noun is the subject of a short form after it: "иное" is neuter.
TEST(IntoRussian, AgreesAShortFormWithADeterminerForItsNoun) {
  const Sense cases[] = {
      {"калі іншае не ўстаноўлена", "иное не установлено", "установлена"},
      {"Маёмасць перадаецца спадкаемцам, калі іншае не ўстаноўлена дагаворам.",
       "иное не установлено договором", "установлена"},
      {"Іншае рашэнне павінна быць прынята судом.", "иное решение должно быть принято", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

TEST(IntoRussian, GivesADeterminerTheGenderOfItsRussianNoun) {
  // "кошт" is masculine, its Russian noun feminine; "справа" feminine, "дело" neuter.
  const Sense cases[] = {
      {"Арандатар плаціць за свой кошт.", "за свою", "за свой"},
      {"Суд перадае гэтую справу ў архіў.", "это дело", "эту дело"},
      {"Суд звярнуўся ў свой аддзел.", "в свой отдел", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

TEST(IntoRussian, WritesANounOfThePluralAloneInThePlural) {
  const Sense cases[] = {
      {"Выплачваецца дапамога на пахаванне.", "на похороны", "похорону"},
      {"Пахаванне ажыццяўляецца родзічамі.", "похороны", "похорона"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

}  // namespace
}  // namespace vrk::language
