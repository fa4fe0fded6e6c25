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

// An adjective of the glossary that the Russian analyser lacks keeps its long form in every gender
// and number, at the head of a sentence as inside it; and a reflexive verb in "-іцца" is a present
// unless a verb, a predicative or "права" before it asks for an infinitive.
TEST(IntoRussian, KeepsTheLongFormOfAnAdjectiveAndTheTenseOfAReflexive) {
  const Sense cases[] = {
      {"Надзвычайнае становішча ўводзіцца законам.", "чрезвычайное положение вводится",
       "потрясающ"},
      {"Урад мае права ўвесці надзвычайнае становішча.", "ввести чрезвычайное положение",
       "чрезвычайно "},
      {"Надзвычайная камісія ствараецца ўрадам.", "чрезвычайная комиссия", "чрезвычайна "},
      {"Пры надзвычайных абставінах тэрміны падаўжаюцца.", "чрезвычайных", ""},
      {"Надзвычайныя меры прымяняюцца часова.", "чрезвычайные меры", "чрезвычайны "},
      {"Дагавор лічыцца расторгнутым з дня апавяшчэння.", "договор считается", "считаться"},
      {"Падатак плаціцца штогод.", "налог уплачивается", "уплачиваться"},
      {"Змена ўносіцца ў статут рашэннем сходу.", "изменение вносится", "вноситься"},
      {"Асоба можа лічыцца вінаватай толькі па прыгаворы суда.", "может считаться", "считается"},
      {"Рэжым не можа таксама ўводзіцца без указа.", "вводиться", "вводится"},
      {"Рашэнне павінна ўводзіцца ў дзеянне неадкладна.", "должно вводиться", "вводится"},
      {"Грамадзянін, які лічыць рашэнне незаконным, звяртаецца ў суд.", "который считает",
       "считать"},
      {"Дакумент, які не засведчыць асобу, не прымаецца.", "не удостоверит", "удостоверить"},
      {"Орган абавязаны своечасова лічыць тэрміны.", "своевременно считать", "считает"},
      // A verb that the analyser lacks governs the infinitive after it as well.
      {"Бок імкнецца ўхіліцца ад выканання абавязку.", "уклониться", "уклонится"},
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

// A relative clause whose verb is not its pronoun's, by number or by a subject of its own after
// it, stays a clause: the pronoun is the object there. Only a subject pronoun's clause reads as a
// participle.
TEST(IntoRussian, KeepsAClauseWhosePronounIsNoSubject) {
  const Sense cases[] = {
      {"Работнік захоўвае месца, якое займаў раней.", "место, которое занимал", "занимавш"},
      {"Арандатар вяртае памяшканне, якое арандавалі яго супрацоўнікі.", "которое", "арендовавш"},
      {"Дагавор, які заключылі бакі, дзейнічае год.", "договор, который заключили стороны",
       "заключивш"},
      {"Звароты, якія падалі грамадзяне, разглядаюцца ў месячны тэрмін.", "которые подали граждане",
       "подавш"},
      {"Асоба, якая займала пасаду, вызваляецца ад яе.", "лицо, занимавшее должность", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// One keeps a right, a post or the force of an act, where a thing is stored; and a home for those
// in care is a "дом-интернат" in every case.
TEST(IntoRussian, KeepsARightAndAHomeOfCareInTheirLegalSense) {
  const Sense cases[] = {
      {"Грамадзяне захоўваюць права на жыллё.", "сохраняют право", "хранят"},
      {"Пастанова захоўвае сілу да прыняцця новай.", "сохраняет силу", "хранит"},
      {"За работнікам захоўваецца месца працы.", "сохраняется место", "хранится"},
      {"Архіў захоўвае дакументы.", "хранит документы", "сохраняет"},
      {"Жыхары дома-інтэрната маюць права на догляд.", "дома-интерната", "общежити"},
      {"Ён накіраваны ў дом-інтэрнат.", "дом-интернат", "общежити"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A neuter "-ае" or "-ое" is no feminine genitive: the relative pronoun and the adjective keep the
// neuter, and the predicate after the pronoun takes it too. The environment is a feminine "среда"
// in its cases, and an award's distinction is "отличие".
TEST(IntoRussian, KeepsTheNeuterOfAPronounAndAnAdjective) {
  const Sense cases[] = {
      {"Рашэнне суда, якое з'яўляецца канчатковым, выконваецца.", "решение суда, которое является",
       "которой"},
      {"Пасведчанне, якое ўступіла ў сілу, не адклікаецца.", "вступившее", "вступила"},
      {"Рашэнне суда, якое ўступіла ў законную сілу, абавязковае.", "которое вступило", "вступила"},
      {"Званне, якое з'яўляецца вышэйшай ступенню адзнакі, прысвойваецца ўказам.",
       "высшей степенью отличия", "оценки"},
      {"Знак адзнакі носіцца на грудзях.", "знак отличия", "оценки"},
      {"Вучань атрымаў адзнаку за экзамен.", "оценку", "отличи"},
      {"Шкода, прычыненая навакольнаму асяроддзю, пакрываецца.", "окружающей среде", "среду"},
      {"Выкіды ў навакольнае асяроддзе абмяжоўваюцца.", "в окружающую среду", "окружающее"},
      {"Яна падала скаргу без яе згоды.", "без её согласия", "неё"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// Words that the dictionaries lack come out in Russian in their forms, whatever the spelling of
// their first "у"; one awards a state award, where a mediator is paid.
TEST(IntoRussian, RendersWordsThatTheDictionariesLack) {
  const Sense cases[] = {
      {"Справа накіравана ў орган крымінальнага пераследу.", "уголовного преследования",
       "пераслед"},
      {"Паводзіны асуджанага ўлічваюцца судом.", "поведение", "паводзін"},
      {"Пры пэўных абставінах тэрмін падаўжаецца.", "определённых обстоятельствах", "абставін"},
      {"Абставіны справы выкладаюцца ў рашэнні.", "обстоятельства дела", "обстоятельстве"},
      {"Органы ўліку вядуць рэестр.", "ведут", "вядуць"},
      {"Сям'я загінулага выратавальніка атрымлівае дапамогу.", "погибшего", "загінул"},
      {"Праграма ўнутрыфірменнага кантролю зацвярджаецца.", "внутрифирменного", "фірм"},
      {"Метады генна-інжынернай дзейнасці і інжынерыі.", "генно-инженерной", "інжынер"},
      {"Адходы, перапрацаваныя на месцы, улічваюцца.", "переработанн", "перапрацав"},
      {"Прынцып адраснасці дапамогі.", "адресности", "адраснасц"},
      {"Узнагароджанне ордэнам праводзіцца ўказам.", "награждение орденом", "вознагражд"},
      {"Узнагароджанне медыятара плацяць бакі.", "вознаграждение медиатора", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A long participle that is the only predicate of a condition is the Russian short form of its
// subject's gender, and a short one keeps its single "н"; "калі" after a moment and its comma is
// "когда", and after a longer phrase a condition.
TEST(IntoRussian, GivesAConditionItsShortPredicate) {
  const Sense cases[] = {
      {"Пастанова дзейнічае год, калі ў ёй не ўказаны іншы тэрмін.", "если в ней не указан иной",
       "указанный"},
      {"Калі тэрмін не ўстаноўлены, ён складае месяц.", "если срок не установлен,",
       "установленный"},
      {"Калі ў статуце не ўказана іншае, рашэнне прымаецца большасцю.", "не указано иное",
       "указанн"},
      {"Калі ў належны тэрмін не ўказаны іншыя звесткі, заява вяртаецца.", "в надлежащий срок", ""},
      {"Пагадненне ўступае ў сілу з дня яго падпісання, калі ў ім не ўказана іншае.", "если в нём",
       "когда"},
      {"Тэрмін пачынаецца з дня, калі асоба даведалася пра парушэнне.", "со дня, когда", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A noun that the Belarusian analyser gives another gender keeps its own, the neuter of
// "хадайніцтва", in the words that agree with it either way; and "мае" after an adverb owns what
// follows it.
TEST(IntoRussian, KeepsTheOwnGenderOfANounAndThePossessiveAfterAnAdverb) {
  const Sense into_belarusian[] = {
      {"Ходатайство должно быть рассмотрено судом.", "хадайніцтва павінна", "павінен"},
      {"Ходатайство, поданное защитником, отклонено.", "пададзенае", "пададзены"},
      {"Повторное ходатайство допускается через год.", "паўторнае хадайніцтва", "паўторны"},
  };
  ExpectSenses(into_belarusian, Language::kRussian);
  const Sense into_russian[] = {
      {"Тут мае подпісы, якія сведчаць пра згоду.", "здесь мои подписи", "имеет"},
      {"Там мае рэчы, якія я пакінуў.", "мои вещи", "имеет"},
      {"Асоба мае подпісы ў дакументах.", "лицо имеет подписи", "мои"},
  };
  ExpectSenses(into_russian, Language::kBelarusian);
}

// A participle after a comma takes the Russian gender and case of the noun before the comma, where
// Belarusian gives that noun the feminine: harm is a masculine "вред".
TEST(IntoRussian, GivesAParticipleAfterACommaTheRussianGenderOfItsNoun) {
  const Sense cases[] = {
      {"Кампенсацыя шкоды, прычыненай здароўю, вызначаецца судом.", "вреда, причинённого",
       "причинённой"},
      {"Аб пакрыцці шкоды, нанесенай маёмасці, заяўляецца позва.", "вреда, нанесённого",
       "нанесённой"},
      {"Пры згодзе, выказанай пісьмова, аперацыя праводзіцца.", "согласии, выраженном",
       "выраженной"},
      {"Аб'ява, змешчаная на сайце, лічыцца апублікаванай.", "объявление, помещенное",
       "помещенная"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A long participle right after a relative pronoun is its predicate, the short form of the
// pronoun's gender or number.
TEST(IntoRussian, GivesARelativePronounItsShortPredicate) {
  const Sense cases[] = {
      {"Асобы, якія вызвалены ад адказнасці, не караюцца.", "которые освобождены", "освобожденный"},
      {"Дакумент, які не падпісаны, не дзейнічае.", "который не подписан", "подписанный"},
      {"Правілы, якія ўстаноўлены законам, выконваюцца.", "которые установлены", "установленный"},
      {"Заява, якая падпісана заяўнікам, прымаецца.", "подписан", "подписанный"},
      {"Органы, якім накіравана пастанова, абавязаны не пазней як у месячны тэрмін паведаміць пра "
       "меры.",
       "обязаны не позднее", "обязанный"},
      {"Перавозчык абавязаны своечасова і ў поўным аб'ёме дастаўляць груз.", "обязан своевременно",
       "обязанный"},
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

// "да" with the genitive is "до", of a time, a place or a limit: "да рэгістрацыі" bans acting
// before registration. It is "к" with the dative only in the company of a word that Russian joins
// with "к": one turns to a court, is brought to account, takes a thing into account.
TEST(IntoRussian, ReadsDaAsDoButInTheCompanyOfK) {
  const Sense cases[] = {
      {"Іх дзейнасць да рэгістрацыі не дапускаецца.", "деятельность до регистрации", " к "},
      {"Дагавор дзейнічае да яго скасавання.", "действует до его расторжения", " к "},
      {"Да пачатку сезона работы спыняюцца.", "до начала", " к "},
      {"Тавар захоўваецца да продажу.", "до продажи", " к "},
      {"Ён звярнуўся да суда з заявай.", "обратился к суду", "до суда"},
      {"Асоба прыцягваецца да адміністрацыйнай адказнасці.", "к административной ответственности",
       "до "},
      {"Гэта пытанне адносіцца да кампетэнцыі суда.", "относится к компетенции", "до "},
      {"Інфармацыя прымаецца да ведама.", "к сведению", "ведама"},
      {"Да заявы прыкладаюцца копіі дакументаў.", "к заявлению", "до "},
      {"Патрабаванні да якасці тавару ўстанаўліваюцца законам.", "требования к качеству", "до "},
      // Or before a word of its company after an object: participation, consent, a pension.
      {"Суд прыцягвае трэцюю асобу да ўдзелу ў справе.", "к участию", "до "},
      {"Надбаўка да пенсіі выплачваецца штомесяц.", "надбавка к пенсии", "до "},
      {"Да атрымання згоды дзеянні не дапускаюцца.", "до получения согласия", "к получ"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A comparative with "за" and the accusative is the Russian comparative with the genitive, after
// an adjective or "вышэй" and "ніжэй" whatever follows, and again where a conjunction repeats the
// "за"; after "больш" a thing paid for stays one.
TEST(IntoRussian, MeasuresAComparativeAgainstTheGenitive) {
  const Sense cases[] = {
      {"Сума, большая за мінімальны памер, вяртаецца.", "минимального размера", " за "},
      {"Даход вышэй за сярэдні заробак абкладаецца падаткам.", "выше среднего заработка", " за "},
      {"Памер, меншы за мінімальны заробак, не дапускаецца.", "меньше минимального заработка",
       " за "},
      {"Цана вышэй за сабекошт вырабу.", "выше себестоимости", " за "},
      {"Тавар прадаецца па цане, ніжэйшай за яго рыначны кошт.", "ниже его рыночной стоимости",
       " за "},
      {"Цана вышэй за сабекошт, гэта значыць за выдаткі вытворцы.", "то есть выше расходов",
       " за "},
      {"Сума не менш за палову або за трэць заробку.", "трети заработка", " за "},
      {"Ён заплаціў больш за кватэру.", "за квартиру", ""},
      {"Тэрмін не можа быць больш за тры гады.", "более трёх лет", " за "},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// Words that the Belarusian dictionaries lack come out in Russian, in the form that they stand in.
TEST(IntoRussian, RendersLegalWordsThatTheAnalyserLacks) {
  const Sense cases[] = {
      {"Утрыманне бязнагляднага сабакі забараняецца.", "безнадзорн", "бязнагляд"},
      {"Гэтыя паводзіны ўяўляюць небяспеку для грамадства.", "представляют опасность", "яўляюць"},
      {"Забаронена рэклама, якая пабуджае да ўчынення правапарушэння.", "совершени", "учынен"},
      {"На кожнага ўдзельніка прыпадае роўная доля.", "приходится", "припадает"},
      {"Вырабы з саломы выгатаўляюцца ўручную.", "изготавливаются", "выгатаў"},
      {"Мова зносін вызначаецца бакамі.", "язык общения", "зносін"},
      {"Такія дзеянні з'яўляюцца караемымі.", "наказуемыми", "караем"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// Words of trade protection, custody and gardening in their legal sense: a protective measure, one
// held in custody, a partnership of gardeners; a company, a guard's zone stay what they are.
TEST(IntoRussian, KeepsTheLegalSenseOfProtectionCustodyAndPartnership) {
  const Sense cases[] = {
      {"Урад прымае рашэнне аб увядзенні ахоўнай меры.", "защитной меры", "охранн"},
      {"Ахоўныя меры дзейнічаюць тры гады.", "защитные меры", "охранн"},
      {"Асуджаныя трымаюцца пад вартай у сваім горадзе.", "содержатся под стражей", " держатся"},
      {"Тэрмін трымання пад вартай падаўжаецца судом.", "содержания под стражей", " держания"},
      {"Агародніцкае таварыства мае статут.", "товарищество", "общество"},
      {"Таварыства з абмежаванай адказнасцю мае статут.", "общество с ограниченной", ""},
      {"У ахоўнай зоне будаўніцтва забаронена.", "охранной зоне", "защитн"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A long adjective or participle right after its subject and before an infinitive is the
// predicate, the Russian short form of the subject's gender; after a comma it stays an attribute.
TEST(IntoRussian, GivesAPredicateBeforeAnInfinitiveItsShortForm) {
  const Sense cases[] = {
      {"Бакі здольныя дамовіцца аб умовах дагавора.", "стороны способны договориться", "способные"},
      {"Асоба здольная несці адказнасць.", "лицо способно нести", "способная"},
      {"Бок гатовы заключыць дагавор.", "сторона готова заключить", "готовый"},
      {"Суд вымушаны адкласці разгляд справы.", "суд вынужден отложить", "вынужденный"},
      {"Асобы, здольныя працаваць, забяспечваюцца працай.", "лица, способные работать", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// The object of a Belarusian verb that the analyser lacks is the accusative where its Russian
// verb takes one, no locative of one: "выконваць рашэнні" is "исполнять решения"; a verb of the
// dative keeps its own, and a past one leaves its subject as it is.
TEST(IntoRussian, ReadsTheObjectOfAVerbThatTheAnalyserLacks) {
  const Sense cases[] = {
      {"Улады абавязаны прымаць меры па ахове прыроды.", "принимать меры", "мере"},
      {"Арганізацыя павінна выконваць рашэнні суда.", "исполнять решения", "решении"},
      {"Трэба своечасова паведамляць органам.", "уведомлять органы", ""},
      {"Суддзя адхіляе сведку, калі той парушыў правілы.", "если тот нарушил", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A noun right after the noun that opens a sentence is its genitive where it may be one; a name,
// and a noun that no genitive reads, stay.
TEST(IntoRussian, ReadsTheNounAfterAnOpeningNounAsItsGenitive) {
  const Sense cases[] = {
      {"Акты заканадаўства публікуюцца ў друку.", "акты законодательства", "законодательство "},
      {"Перапіс насельніцтва праводзіцца раз на дзесяць гадоў.", "перепись населения", ""},
      {"Суд справу разглядае ў месячны тэрмін.", "суд дело рассматривает", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

TEST(IntoRussian, ReadsThePersonsThatASentenceOfGivingOpensWithAsItsDative) {
  const Sense cases[] = {
      {"Маладым спецыялістам жыллё прадастаўляецца ў першачарговым парадку.",
       "молодым специалистам жильё", "специалистом"},
      {"Ветэранам вайны прадастаўляюцца льготы.", "ветеранам войны", "ветераном"},
      // No person, or another verb, and the instrumental names the agent.
      {"Законам устанаўліваюцца абмежаванні.", "законом", "законам"},
      {"Спецыялістам падпісваецца акт.", "специалистом", "специалистам"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

TEST(IntoRussian, RendersBelarusianWordsThatTheAnalyserLacksOfGrantsAndSecrets) {
  const Sense cases[] = {
      {"Жыллё прадастаўляецца ў першачарговым парадку.", "предоставляется", "прадаст"},
      {"Камерцыйная тайна ахоўваецца законам.", "коммерческая тайна", "тайно"},
      {"Пазычанне сродкаў ажыццяўляецца банкам.", "заимствование", "пазыч"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A verb of the company of "к" that only the speller knows, by its first person, keeps that company
// in every form and voice: "прыступае", "прымаецца", "рыхтуюць".
TEST(IntoRussian, ReadsDaAsKAfterAVerbThatOnlyTheSpellerKnows) {
  const Sense cases[] = {
      {"Падрадчык прыступае да выканання работ.", "приступает к исполнению", "до "},
      {"Пратэст не прымаецца да разгляду.", "принимается к рассмотрению", "до "},
      {"Кантралёры прыступаюць да праверкі.", "приступают к проверке", "до "},
      {"Персанал рыхтуюць да эвакуацыі.", "к эвакуации", "до "},
      // The same verbs keep "до" before a time.
      {"Падрадчык прыступае да працы да першага сакавіка.", "до первого марта", "к первому"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// Words whose legal sense their company shows: needs are satisfied, a contract is dissolved over
// its adjectives where a decision is cancelled, what rests on something is based on it where a
// body is founded, valuables are lost, a thing is brought to notice where one takes note of it,
// and a citizen is registered at his place of stay where a thing has its location.
TEST(IntoRussian, KeepsTheLegalSenseThatItsCompanyShows) {
  const Sense cases[] = {
      {"Суд адмовіў у задавальненні патрабавання.", "в удовлетворении требования", "удовольств"},
      {"Рэзерв ствараецца для задавальнення патрэб арміі.", "удовлетворения потребностей", "нужд"},
      {"Бакі могуць скасаваць працоўны дагавор.", "расторгнуть трудовой договор", "отменить"},
      {"Бакі могуць скасаваць гэты дагавор.", "расторгнуть этот договор", "отменить"},
      {"Вышэйшы орган можа скасаваць рашэнне.", "отменить решение", "расторгнуть"},
      {"Гэта сістэма, заснаваная на добраахвотнасці.", "основанная на", "учрежд"},
      {"Фонд, заснаваны ўрадам, дзейнічае.", "учрежд", "основан"},
      {"Пры страце каштоўнасцей складаецца акт.", "при утрате ценностей", "убыт"},
      {"Суд даводзіць рашэнне да ведама бакоў.", "до сведения сторон", "к сведению"},
      {"Камісія прыняла да ведама справаздачу.", "приняла к сведению", "до сведения"},
      {"Рэгістрацыя па месцы знаходжання ажыццяўляецца органам.", "по месту пребывания", "нахожд"},
      {"Грамадзяне рэгіструюцца па месцы жыхарства і месцы знаходжання.",
       "по месту жительства и месту пребывания", "нахожд"},
      {"Іск падаецца па месцы знаходжання адказчыка.", "по месту нахождения", "пребыван"},
      {"Месца знаходжання маёмасці грамадзяніна.", "место нахождения имущества", "пребыван"},
      // One asks for a thing "у" someone, where "у" elsewhere is "в".
      {"Інспекцыя мае права запытваць у банкаў звесткі.", "запрашивать у банков", "в банков"},
      {"Звесткі захоўваюцца ў банку.", "в банке", "у банке"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// "абавязаны" is the masculine and the plural alike: it agrees with its subject, one that the
// analyser lacks, one that opens the sentence over a clause or a conjunction, and over an adverb
// or a phrase of a preposition before its infinitive.
TEST(IntoRussian, AgreesAPredicateInNyWithItsSubject) {
  const Sense cases[] = {
      {"Суб'екты гаспадарання абавязаны весці ўлік.", "субъекты хозяйствования обязаны", "обязано"},
      {"Суб'ект гаспадарання абавязаны весці ўлік.", "субъект хозяйствования обязан ", "обязано"},
      {"Страхоўшчыкі абавязаны штомесячна ўносіць узносы.", "страховщики обязаны ежемесячно",
       "обязанный"},
      {"Наймальнік абавязаны да заканчэння тэрміну вярнуць маёмасць.", "наниматель обязан до",
       "обязанный"},
      {"Перавозчыкі абавязаны ў тэрмін дастаўляць груз.", "перевозчики обязаны в срок",
       "обязанный"},
      {"Мясцовыя саветы, якія прынялі рашэнне, абавязаны апублікаваць яго.", "советы", "обязан "},
      {"Камісіі не могуць адмовіць і абавязаны разгледзець заяву.", "и обязаны рассмотреть",
       "обязано"},
      {"Натарыус, які засведчыў подпіс, абавязаны захоўваць тайну.", "обязан хранить", "обязаны"},
      {"Асоба абавязана паведаміць пра змены.", "лицо обязано", "обязана"},
      // The head of a genitive, over a phrase in brackets, and a long phrase before the
      // infinitive.
      {"Старшыня сельскагаспадарчай (фермерскай) арцелі абавязаны весці ўлік.", "обязан вести",
       "обязаны"},
      {"Кожны жыхар Рэспублікі Беларусь абавязаны плаціць падаткі.",
       "житель республики беларусь обязан ", "обязана"},
      {"Грамадзяне абавязаны на працягу дзесяці дзён з дня прыезду ў краіну зарэгістравацца.",
       "граждане обязаны в течение", "обязанный"},
      // A relative clause before the predicate tells the number of the noun that it speaks of.
      {"Пасля праверкі кандыдаты, якія прайшлі адбор, абавязаны з'явіцца.",
       "отбор, обязаны явиться", "обязан "},
      {"Пасля праверкі кіраўнік, які выявіў парушэнні, што маюць значэнне, абавязаны паведаміць.",
       "обязан уведомить", "обязаны"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A participle in "-ны" right before a plural subject is its predicate, the Russian short plural;
// before a singular it stays an attribute.
TEST(IntoRussian, GivesAParticipleBeforeAPluralSubjectTheShortPlural) {
  const Sense cases[] = {
      {"Установам, якім выдадзены дзяржаўныя ліцэнзіі, дапамагае міністэрства.",
       "которым выданы государственные лицензии", "выданный"},
      {"На падставе актаў выдадзены пасведчанні.", "выданы свидетельства", "выданный"},
      {"Выдадзены дакумент захоўваецца ў справе.", "выданный документ", "выданы"},
      {"Органы, якім дадзены заданні, абавязаны іх выконваць.", "обязаны их исполнять",
       "обязанный"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A word that the analyser lacks is rendered after a vowel too, where it opens with "ў", and no
// Russian word keeps the letter: payment, a rise in price.
TEST(IntoRussian, RendersAWordThatOpensWithShortU) {
  const Sense cases[] = {
      {"Плацельшчыкі абавязаны ўплачваць падаткі.", "обязаны уплачивать", "ўплач"},
      {"Арэндная плата ўзрасла ўдвая.", "возросла", "ўзрас"},
      {"Дзень ўплаты вызначаецца дагаворам.", "день уплаты", "ўплат"},
      {"Падатак павінен быць уплачаны ў тэрмін.", "должен быть уплачен", "уплачаны"},
      {"Плацельшчык звярнуўся з заявай аб уплаце пошліны.", "об уплате", "уплаце"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// Words of legislation that came out wrong or stayed Belarusian: money, an indefinite "-небудзь"
// in any form, a working day, "такі" that is no current, capacities that allow, a stamp, an
// election, a secret divulged and leave.
TEST(IntoRussian, RendersEverydayWordsOfLegislationInTheirLegalSense) {
  const Sense cases[] = {
      {"Грошы залічваюцца на рахунак.", "деньги", "гроши"},
      {"Звесткі не даюцца якім-небудзь асобам.", "каким-либо лицам", "нибудь"},
      {"Калі якая-небудзь умова не выканана.", "какое-либо условие", "котор"},
      {"Калі хто-небудзь з бакоў адмовіўся.", "кто-либо", "нибудь"},
      {"Заява разглядаецца на наступны працоўны дзень.", "рабочий день", "трудовой"},
      {"Працоўны дагавор заключаецца.", "трудовой договор", "рабочий"},
      {"На такі выпадак прадугледжана адказнасць.", "такой случай", "токи"},
      {"Сродкі дазваляюць пабудаваць дарогу.", "позволяют", "разрешают"},
      {"На дакумент наносіцца грыф сакрэтнасці.", "гриф", "грыф"},
      {"Абранне старшыні адбываецца адкрыта.", "избрание", "абранне"},
      {"Работнік разгласіў звесткі.", "разгласил", "разгласіў"},
      {"Адпуск каштоўнасцей з рэзерву.", "отпуск", "адпуск"},
      {"Офіс трансферу ведаў адкрыты.", "трансфера", "трансферу"},
      {"Пенсіянерам даюцца ільготы па аплаце праезду.", "льготы", "ільгот"},
      {"Шляхам прадастаўлення ільготных пазык.", "предоставления льготных", "ільгот"},
      {"Сям'і выплачваецца адзінаразовая дапамога.", "единовременное пособие", "помощь"},
      {"Акт, складзены камісіяй, зацвярджаецца.", "составленный", "складзен"},
      {"Суд прызнаў яго бязвесна адсутным.", "безвестно", "бязвесна"},
      {"Забараняецца ўвядзенне ў зман спажыўцоў.", "введение в заблуждение", "зман"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A neuter noun whose genitive is spelt as its nominative is the genitive after a noun in the
// instrumental and after the second noun of a list that a preposition or a noun governs; before a
// verb it stays the subject.
TEST(IntoRussian, ReadsANounAfterItsOwnerAsTheGenitive) {
  const Sense cases[] = {
      {"Парадак зацверджаны кіраўніком Агенцтва.", "руководителем агентства", "агентство."},
      {"Пытанні аб стварэнні і ліквідацыі прадпрыемства вырашае ўласнік.", "ликвидации предприятия",
       "предприятие"},
      {"У выпадку рэарганізацыі або ліквідацыі таварыства.", "ликвидации общества", "общество"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A participle in "-ым" after a noun in the locative and its comma is the locative, whether the
// analyser knows it or not; after a noun in another case it keeps that case.
TEST(IntoRussian, GivesAParticipleAfterALocativeAndItsCommaTheLocative) {
  const Sense cases[] = {
      {"Збор спаганяецца ў памеры, вызначаным урадам.", "в размере, определённом", "определённым"},
      {"Справаздача падаецца ў парадку, устаноўленым міністэрствам.", "установленном",
       "установленным"},
      {"Пошліна ўносіцца ў парадку, прадугледжаным законам.", "предусмотренном", "предусмотренным"},
      {"Згодна з парадкам, устаноўленым законам.", "порядком, установленным", "установленном"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A relative "што" after a noun and its comma is "который" in the number or gender that the verb
// after it shares with the noun; after a condition or a verb it says what is said, "что".
TEST(IntoRussian, GivesARelativeShtoThePronounOfItsNoun) {
  const Sense cases[] = {
      {"Падаюцца акты, што пацвярджаюць аплату.", "акты, которые подтверждают", "что"},
      {"Арганізацыя, што атрымала ліцэнзію, дзейнічае.", "организация, которая получила", "что"},
      {"Пры ўмове, што работнік адпрацаваў год.", "при условии, что", "котор"},
      {"Камісія ўстанавіла, што парушэнняў няма.", ", что", "котор"},
      // After the addressee of a verb of telling what follows is told: the teller sold it.
      {"Уладальнік паведаміў арандатару, што прадаў будынак.", "арендатора, что продал", "котор"},
      {"Працаўнік напісаў наймальніку, што захварэў.", "нанимателю, что заболел", "котор"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A noun that ends the phrase of a preposition owns the noun after it, which is its genitive where
// the analyser reads it in another case as well; "у тым ліку" and "у адваротным выпадку" stand
// aside from the noun after them.
TEST(IntoRussian, GivesTheNounAfterAPrepositionsPhraseItsGenitive) {
  const Sense cases[] = {
      {"Ён зарэгістраваны па месцы жыхарства бацькоў.", "по месту жительства", "жительство"},
      {"Пасля пераезду да новага месца жыхарства ён звярнуўся ў суд.", "новому месту жительства",
       "жительство"},
      {"Справаздача падаецца ва ўстаноўленым урадам парадку.", "правительством порядке",
       "правительством порядка"},
      {"Яна пражывае па гэтым месцы жыхарства.", "по этому месту жительства", "жительство"},
      {"Кожны мае права на змену месца жыхарства.", "места жительства", "жительство"},
      {"Паслугі, у тым ліку пасрэдніцтва, аказваюцца за плату.", "в том числе посредничество",
       "посредничества"},
      {"У адваротным выпадку права на льготу спыняецца.", "в противном случае право", "права"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// What there is, "ёсць", is "есть", and "калі такі ёсць" "если таковой имеется", in the gender and
// number of the thing; it is never the imperative of "быць".
TEST(IntoRussian, ReadsYoscAsWhatThereIs) {
  const Sense cases[] = {
      {"Пасведчанне, калі такое ёсць, дадаецца да заявы.", "если таковое имеется", "будем"},
      {"Рэкамендацыі, калі такія ёсць, улічваюцца.", "если таковые имеются", "будем"},
      {"Суд адкладвае справу, калі ёсць падставы.", "если есть основания", "будем"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A noun after a preposition that governs no dative is of that preposition's case, where the
// analyser also reads it as a dative: "з рахунку" is "со счёта".
TEST(IntoRussian, ReadsNoDativeAfterAPrepositionOfOtherCases) {
  const Sense cases[] = {
      {"Грошы пералічваюцца з рахунку пазычальніка.", "со счёта", "счёту"},
      {"Гэта вызначаецца для кожнага рахунку асобна.", "для каждого счёта", "счёту"},
      {"Плата залічваецца па рахунку.", "по счёту", "счёта"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A long passive participle right after the noun that opens the sentence is its predicate, short
// in Russian in the noun's gender or number; after a comma it stays the noun's attribute.
TEST(IntoRussian, ShortensAPredicateAfterTheOpeningSubject) {
  const Sense cases[] = {
      {"Парадак зацверджаны пастановай.", "порядок утверждён", "утверждённый"},
      {"Правілы зацверджаны ўрадам.", "правила утверждены", "утверждёны"},
      {"Закон прыняты Палатай.", "закон принят", "принятый"},
      {"Парадак, зацверджаны пастановай, дзейнічае.", "порядок, утверждённый", "утверждён,"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

// A pronoun of the third person between a preposition and a noun of its case owns the noun: "на
// іх выкананне" is "на их исполнение"; before a genitive after "да" it stays the preposition's.
TEST(IntoRussian, ReadsAPronounBeforeThePrepositionsNounAsItsOwner) {
  const Sense cases[] = {
      {"Сродкі на іх утрыманне выдзяляюцца штогод.", "на их содержание", "на них"},
      {"Дзейнасць на яе тэрыторыі ліцэнзуецца.", "на её территории", "на неё"},
      {"Умяшанне ў іх дзейнасць забаронена.", "в их деятельность", "в них"},
      // After a verb the accusative is its object, and the pronoun the preposition's.
      {"Закон ускладае на іх абавязкі па ахове.", "на них обязанности", "на их"},
      {"Адабраныя ў іх узнагароды вяртаюцца.", "у них награды", "у их"},
      {"Дакумент паступіў да яго ўчора.", "к нему", "к его"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

}  // namespace
}  // namespace vrk::language
