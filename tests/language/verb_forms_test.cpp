// Participles and verbs come out as Belarusian writes them: a participle's phrase as a clause
// after its noun with its "не" inside, and each verb form one that the language has. The sentences
// are none of the measured sets'.
#include <gtest/gtest.h>

#include "language/senses.h"

namespace vrk::language {
namespace {

TEST(VerbForms, KeepTheNotOfAParticipleInsideItsClause) {
  const Sense cases[] = {
      // After "и" or "или" the phrase moves as it does at the start of one.
      {"Суд проверяет указы и не вступившие в силу международные договоры.",
       "і міжнародныя дагаворы, якія не ўступілі ў сілу.", "не якія"},
      {"Налог платят предприятия или не получившие лицензию частные нотариусы.",
       "натарыусы, якія не атрымалі ліцэнзію.", "не якія"},
      {"Пособие получают вдовы и достигшие пенсионного возраста ветераны.",
       "ветэраны, якія дасягнулі пенсіённага ўзросту.", ""},
      // A participle with the noun's adjectives alone moves without them.
      {"Возмещается стоимость заболевших пчелиных семей.", "пчаліных сем'яў, якія забалелі.",
       "якіх"},
      // Where the phrase stays, or the stages would make the clause, the "не" follows the pronoun
      // and the pronoun is the subject.
      {"Рассматриваются жалобы или не поступившие в срок заявления граждан.", "якія не паступілі",
       "не якія"},
      {"Работники, не подлежащие призыву, освобождаются.", "работнікі, якія не падлягаюць",
       "не які"},
      {"Член товарищества, исключенный из него и не внесший пай, выселяется.", "і які не ўнёс",
       "не які"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, MakeClausesOfParticiplesThatTheAnalyserReadsOtherwise) {
  const Sense cases[] = {
      // Read only as an adjective, "leading", or as a noun, "a participant".
      {"Права граждан, ведущих фермерское хозяйство, охраняются.", "грамадзян, якія вядуць",
       "вядучых"},
      {"Извещаются лица, участвующие в споре.", "асобы, якія ўдзельнічаюць у спрэчцы", ""},
      // Lacking from the analyser, after "и не" in a clause that goes on, without a second pronoun.
      {"Переводчик предоставляется гражданам, проживающим в районе и не владеющим языком.",
       "якія пражываюць у раёне і не валодаюць мовай", "валодаючым"},
      // With its object pronoun before it.
      {"Выявляются причины нарушений и условия, им способствующие.", "ўмовы, якія ім спрыяюць",
       "спрыяючыя"},
      {"Прилагается документ, его подтверждающий.", "дакумент, які яго пацвярджае", ""},
      // A man's word that the dictionary gives a woman's first keeps his gender in the clause.
      {"Документ подписывается представителем, действующим по доверенности.",
       "прадстаўніком, які дзейнічае", "якая"},
      {"Заключение дает специалист, обладающий знаниями.", "спецыяліст, які валодае", "якая"},
      // Going on after "либо" or "или", but not into an adjective of another noun.
      {"Запрещены материалы, содержащие угрозы либо оправдывающие насилие.",
       "якія змяшчаюць пагрозы альбо апраўдваюць", "апраўдваючыя"},
      // With an adverb of its own after the conjunction.
      {"Лицо, добровольно сдавшее оружие и активно способствовавшее раскрытию преступления, "
       "освобождается.",
       "і чынна спрыяла раскрыццю", "способствовавшее"},
      {"Хозяйства, разводящие скот редких и исчезающих пород, получают помощь.",
       "і знікаючых парод", "і знікаюць"},
      // Read as its noun too, "пострадавший", before a noun that it agrees with: a clause with its
      // blank after the comma and its subject pronoun.
      {"Пособие выплачивается пострадавшему сотруднику.", "супрацоўніку, які пацярпеў.", ",якому"},
      {"Комиссия выслушивает пострадавших жильцов.", "жыльцоў, якія пацярпелі", ",якім"},
      // Over a preposition's noun that the analyser lacks, to the noun after it.
      {"Опека над имуществом пропавшего без вести лица прекращается.",
       "маёмасцю асобы, якая прапала без весці, спыняецца", "якога"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, PutAParticiplesPhraseAfterTheGenitivesOfItsNoun) {
  const Sense cases[] = {
      // The clause speaks of the noun, in the nominative, whatever case the participle is in.
      {"Если вступившим в силу приговором суда установлена вина, иск удовлетворяется.",
       "калі прыгаворам суда, які ўступіў у сілу, устаноўлена", "якім"},
      {"Исполнение не вступившего в законную силу постановления судьи не допускается.",
       "пастановы суддзі, якая не ўступіла ў законную сілу,", "якога"},
      // Where the genitive agrees with the participle too, the clause is the noun's.
      {"Иск удовлетворен на основании вступившего в законную силу решения суда.",
       "рашэння суда, якое ўступіла ў законную сілу", "які ўступіў"},
      {"Взыскание производится на основании не вступившего в силу решения суда первой инстанции.",
       "рашэння суда першай інстанцыі, якое не ўступіла ў сілу", "які"},
      // Over a genitive that the analyser lacks.
      {"Документ вручается прибывшему в суд представителю истца.",
       "прадстаўніку ісца, які прыбыў у суд", "якому"},
      // A participle alone after "а", of "выйти", whose past the dictionaries lack.
      {"Доля не выделяется, а вышедший участник общества получает компенсацию.",
       "а ўдзельнік таварыства, які выйшаў, атрымлівае", "якое"},
      // A noun that may be the object of the verb before is none of the noun's genitives.
      {"Организация обязана выполнить в отношении любого обратившегося к ней лица мероприятия.", "",
       "мерапрыемства, якое"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, GiveAClauseTheNumberOfTheNounThatItsParticipleAgreesWith) {
  const Sense cases[] = {
      // The noun far back over a list of its genitive's adjectives, not the genitive.
      {"Льготы предоставляются работникам предприятий лесного, рыбного и сельского хозяйства, "
       "получившим там жилье.",
       "гаспадаркі, якія атрымалі", "якая атрымала"},
      // A plural that the analyser lacks is read by its ending.
      {"Поддержка оказывается субъектам, ведущим предпринимательскую деятельность.",
       "суб'ектам, якія вядуць", "які вядзе"},
      {"Взносы уплачиваются по таксам, утверждаемым советом.", "якія зацвярджаюцца саветам",
       "які зацвярджаецца"},
      // A noun of a participle that the analyser lacks, by the glossary's noun, in each number.
      {"Обучающимся, нуждающимся в жилье, предоставляется общежитие.",
       "навучэнцам, якія маюць патрэбу", "які мае"},
      {"Обучающемуся, проявившему способности, выплачивается стипендия.", "навучэнцу, які праявіў",
       "якія"},
      // A clause after ", а также" goes on from the one before it, with a pronoun of its own.
      {"Льготы даются гражданам, имеющим детей, а также находящимся на иждивении.",
       "а таксама якія знаходзяцца на ўтрыманні", "якім"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, KeepAParticipleThatTheGlossaryRendersAsAnAdjectiveOneBeforeAnUnknownNoun) {
  const Sense cases[] = {
      {"Долги умершего пайщика погашаются из наследства.", "даўгі памерлага пайшчыка", "якога"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, GiveAParticipleTheSenseOfItsVerbBeforeAPrepositionAndANoun) {
  const Sense cases[] = {
      // One is on a register, and in relations or in kinship; the verb of standing would read as
      // a price, "каштуюць".
      {"Гражданину, состоящему на воинском учете, выдается справка.",
       "які знаходзіцца на воінскім уліку", "складаецца"},
      {"Состоящие на учете граждане извещаются.", "грамадзяне, якія знаходзяцца на ўліку",
       "каштуюць"},
      {"Лицо, состоявшее на учете, снимается с учета.", "якая знаходзілася на ўліку", "складала"},
      {"Лица, состоящие в близком родстве, не могут быть членами комиссии.",
       "асобы, якія знаходзяцца ў блізкім сваяцтве", "складаюцца"},
      {"Работник, состоящий в трудовых отношениях с банком, уведомляется.",
       "які знаходзіцца ў працоўных адносінах", "складаецца"},
      // What consists of something or in something stays so.
      {"Комиссия, состоящая из пяти членов, рассматривает жалобы.", "якая складаецца з пяці",
       "знаходзіцца"},
      {"Гражданин, не состоящий в браке, вправе усыновить ребенка.", "не складаецца ў шлюбе",
       "знаходзіцца"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, TranslateParticiplesAndShortFormsOfVerbsThatTheDictionariesLack) {
  const Sense cases[] = {
      {"Учитывается число удаляемых деревьев.", "выдаляемых дрэў", "удаляемых"},
      {"Вопрос решает орган, ведающий вопросами культуры.", "орган, які ведае пытаннямі",
       "ведающий"},
      {"Здания не могут быть отчуждены без согласия собрания.", "не могуць быць адчужаны",
       "отчуждены"},
      {"Используется значительно улучшенный метод.", "значна палепшаны метад", "улучшенный"},
      {"Граждане признаются годными к службе.", "прыдатнымі да службы", "годными"},
      {"Лицо, пострадавшее от аварии, получает помощь.", "асоба, якая пацярпела ад аварыі",
       "папакутавала"},
      // A past active participle in the predicate is the Belarusian one made of its gerund; after
      // its noun and comma it is a clause still.
      {"Приказ министра признан утратившим силу.", "прызнаны страціўшым сілу", "утратившим"},
      {"Признать утратившими силу приказы министерства.", "страціўшымі сілу", "утратившими"},
      {"Организация признается прекратившей деятельность.", "прызнаецца спыніўшай дзейнасць",
       "прекратившей"},
      {"Лицам, утратившим право на пособие, помощь не оказывается.", "асобам, якія страцілі права",
       "страціўшым"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, PutAPassiveParticiplesPhraseAfterItsNounAsAClause) {
  const Sense cases[] = {
      // With its agent in the instrumental, which is not its noun.
      {"Расходы покрываются уплачиваемыми собственниками помещений взносами.",
       "ўзносамі, якія плацяцца ўласнікамі памяшканняў", "плацімымі"},
      {"Публикуется утверждаемый министерством список.", "спіс, які зацвярджаецца міністэрствам",
       ""},
      {"Взыскиваемая судом сумма определяется.", "сума, якая спаганяецца судом", ""},
      // No words of its own: a term. A "не" or a number may end it before a noun that agrees.
      {"Контролируемые иностранные компании отчитываются.", "кантралюемыя замежныя кампаніі",
       "якія"},
      {"Готовность к приему укрываемых в срок не более шести часов обеспечивается.",
       "не больш шасці гадзін", "якія"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, ReadAClauseAfterAPrepositionsNounWithItsAgentPronounAsAParticiple) {
  // The noun after "у" is the locative, and "ім" the agent of a passive.
  const Sense cases[] = {
      {"Закон прымяняецца ў справе, якая разглядаецца ім.", "в деле, рассматриваемом им", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

TEST(VerbForms, WriteShortFormsThatTheAnalyserLacksAsPredicates) {
  const Sense cases[] = {
      // Of a participle: the masculine's long form, the short one of the others.
      {"Задержанный был подвергнут досмотру.", "быў падвергнуты дагляду", "падвергнуць"},
      {"Имущество может быть подвергнуто описи.", "быць падвергнута", "подвергнуто"},
      {"В просьбе может быть отказано.", "можа быць адмоўлена", "адмоўленае"},
      // Each of the participles that one "быць" governs, joined by commas or a conjunction.
      {"Заявление может быть принято, рассмотрено или направлено в суд.",
       "прынята, разгледжана ці накіравана", "накіраванае"},
      {"Товары не будут проданы, переданы или использованы.", "перададзены ці выкарыстаны",
       "перададзеныя"},
      // Of an adjective: the masculine as the dictionaries have none, the others as they write
      // them.
      {"Такой порядок необходим для учета.", "парадак неабходны для", "неабходным"},
      {"Такая проверка необходима.", "праверка неабходная", ""},
      {"Споры возможны.", "спрэчкі магчымыя", ""},
      // A verb of the present is none: the speller knows no "носитый".
      {"Водитель носит ремень.", "носіць", "ношаны"},
      // Terms of the requests for legal assistance, and of funds given over to be managed.
      {"Документы передаются запрашиваемому государству.", "запытанай дзяржаве", ""},
      {"Суд вправе запрашивать документы.", "запытваць дакументы", "запрашваць"},
      {"Средства передаются в управляющую компанию.", "кіруючую кампанію", "ўпраўляючую"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, MakePassiveParticiplesThatBelarusianHas) {
  const Sense cases[] = {
      // Of the verb's participle that the speller holds, where the stages made up a stem.
      {"Условие договора изменено.", "умова дагавору зменена.", "змяніт"},
      {"Это изменено законом.", "гэта зменена", "гэты"},
      {"Стоимость импортированных и экспортированных станков.", "экспартаваных", "экспартваных"},
      {"Сроки должны быть пересмотрены.", "павінны быць перагледжаны", "пераглядз"},
      // After a form of "быць" the short form, in the gender of the Belarusian noun.
      {"Запрет был введен, а ограничение было введено.", "было ўведзена", "ўведзенае"},
      {"Соглашение может быть принято.", "можа быць прынята", "прынятае"},
      {"Постановления могут быть обжалованы.", "могуць быць абскарджаны", "абскарджаныя"},
      {"Освидетельствование может быть проведено.", "агляд можа быць праведзены", ""},
      // A long form that the stages hold stays theirs: "адданыя" would be devoted.
      {"Распоряжения, отданные капитаном, исполняются.", "аддадзеныя", "адданыя"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, MakeGerundsThatTheDictionariesLack) {
  // Of the Belarusian infinitive for the past, of the third person plural for the present.
  const Sense cases[] = {
      {"Установив факт нарушения, суд выносит решение.", "ўшы факт", "установив"},
      {"Уведомив стороны, суд назначает заседание.", "паведаміўшы", "уведомив"},
      {"Исполнив обязательство, должник освобождается.", "выканаўшы абавязацельства", "исполнив"},
      {"Вернувшись из командировки, работник представляет отчет.", "вярнуўшыся", "вернувшись"},
      {"Рассматривая дело, суд учитывает доводы сторон.", "разглядаючы справу", "рассматривая"},
      {"Допуская нарушение, орган отвечает за вред.", "дапускаючы парушэнне", "допуская"},
      {"Вмешиваясь в спор, орган нарушает закон.", "умешваючыся", "вмешиваясь"},
      // A noun or a name that ends as a gerund stays one.
      {"Договор пилы и топора.", "", "пілаў"},
  };
  ExpectSenses(cases, Language::kRussian);
  // And back, which the speller does not hold either.
  const Sense back[] = {
      {"Устанавіўшы факт, суд вырашае.", "установив факт", "устанавіўшы"},
      {"Не ўмешваючыся ў справу, орган дзейнічае.", "не вмешиваясь в", "ўмешваючыся"},
      {"Заплаціўшы падатак, ён атрымаў даведку.", "заплатив налог", "заплаціўшы"},
  };
  ExpectSenses(back, Language::kBelarusian);
}

TEST(VerbForms, MakeParticiplesOfVerbsWhoseStagesFormIsNoWord) {
  // The stages hold "ужытыты" and "пераглядзіты" for "ужыць" and "перагледзець".
  const Sense cases[] = {
      {"Штраф, примененный инспектором, отменен.", "штраф, ужыты інспектарам", "ужытыт"},
      {"Мера пресечения применена судом.", "мера стрымання ўжыта", "ўжытыт"},
      {"Сведения о примененных санкциях.", "ужытых", "ужытыт"},
      {"Решение было пересмотрено.", "перагледжана", "пераглядз"},
      {"Порядок пересмотрен.", "парадак перагледжаны", "пераглядз"},
      {"Выдача пересмотренного приговора.", "перагледжанага", "пераглядз"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, RenderParticiplesAndVerbsThatTheDictionariesLack) {
  const Sense cases[] = {
      // A reflexive present participle, which Belarusian lacks, becomes a clause after its noun,
      // whose case, number and gender its ending gives.
      {"Хранящиеся в музее предметы описываются.", "прадметы, якія захоўваюцца ў музеі,", ""},
      // A past one after its noun and comma, of a verb whose past the dictionaries lack.
      {"Споры, возникшие между сторонами, рассматриваются судом.", "спрэчкі, якія ўзніклі",
       "возник"},
      {"Закон применяется к отношениям, возникшим после его принятия.", "адносін, якія ўзніклі",
       "возник"},
      {"Проводится проверка содержащихся в реестре сведений.",
       "звестак, якія змяшчаюцца ў рэестры.", "содержащ"},
      {"Льготы предоставляются нуждающимся семьям.", "сем'ям, якія маюць патрэбу.", "тым, хто"},
      {"Учитываются граждане, нуждающиеся в лечении.", "грамадзяне, якія маюць патрэбу", ""},
      {"Нуждающиеся обращаются в комиссию.", "тыя, хто мае патрэбу", "нуждающ"},
      {"Отменяются нормы, ухудшающие права граждан.", "нормы, якія пагаршаюць правы", ""},
      // The adjective where Belarusian has one; a verb that the dictionaries lack is a row.
      {"Учреждена премия за выдающиеся открытия.", "выдатныя", "выдающ"},
      {"Комиссия воздерживается от выводов.", "стрымліваецца ад высноў", "воздерж"},
      {"Прокурор усматривает признаки преступления.", "бачыць", "усматр"},
      {"Оборудование реэкспортировано.", "абсталяванне рээкспартавана.", "реэкспорт"},
      // A participle that the glossary renders as an adjective stays before its noun.
      {"Налог исчисляется за истекший календарный год.", "за мінулы каляндарны год", ""},
      // A verb's row serves its forms, participles and gerunds alike.
      {"Доход за предшествующие пять лет учитывается.", "за папярэднія пяць гадоў", "предшеств"},
      {"Сделка, предшествовавшая аресту, оспаривается.", "якая папярэднічала", "предшеств"},
      {"Правила, касающиеся пошлин, изменяются.", "якія датычацца", "касающ"},
      {"Работник, выбывший из бригады, покинул объект.", "які выбыў", "покинул"},
      {"Залогодатель не вправе обременять имущество.", "абцяжарваць", "обременять"},
      {"Эксперт обязан воздержаться от оценки.", "абавязаны ўстрымацца", "воздерж"},
      {"Покупатель не знал и не мог знать о недостатках.", "не ведаў і не мог ведаць", "знал"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, KeepTheTenseAndTheVerbOfAPast) {
  const Sense cases[] = {
      // A past participle, of which Belarusian has none, is a clause after its noun, and a past
      // plural that is also a noun's form, "прибыли", stays the verb's.
      {"Прибывшие на границу грузы досматриваются.", "грузы, якія прыбылі на мяжу,", "прыбыткі"},
      {"Дети, прибывшие без родителей, размещаются в приюте.", "якія прыбылі без бацькоў",
       "прыбыткі"},
      // The present of a verb of both aspects is no future.
      {"Участники обжалуют постановление.", "абскарджваюць", "абскардзяць"},
      {"Заявитель обжалует решение.", "абскарджвае", "абскардзіць"},
      {"Доказательство истребуется по ходатайству стороны.", "патрабуецца", "запатрабуецца"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, WriteAReflexiveParticipleThatAVerbOfJudgingTakesAsAClause) {
  // Belarusian makes no participle of a reflexive verb: the predicate of a past one is "такім,
  // што" and the verb, in the participle's number, after a verb of judging or its noun, over the
  // verb's object.
  const Sense cases[] = {
      {"Наследник считается отказавшимся от доли.", "лічыцца такім, што адмовіўся ад", "якім"},
      {"Суд признает граждан отказавшимися от участия.", "грамадзян такімі, што адмовіліся ад",
       "якімі"},
      {"При признании работника уволившимся выплачивается расчет.", "такім, што звольніўся",
       "якім"},
      // After a comma it is a clause of the noun before it.
      {"Помощь оказывается лицам, находящимся в опасности.", "асобам, якія знаходзяцца", "такім"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(VerbForms, KeepAPassiveVerbReflexive) {
  // The analyser reads these as passives, which the generator does not make.
  const Sense cases[] = {
      {"Каждому гарантируется свобода мысли.", "кожнаму гарантуецца свабода", "гарантуе "},
      {"Выпускникам гарантируются рабочие места.", "гарантуюцца рабочыя месцы", "гарантуюць"},
      {"Свидетель вызывается повесткой.", "сведка выклікаецца павесткай", "выклікае "},
  };
  ExpectSenses(cases, Language::kRussian);
}

}  // namespace
}  // namespace vrk::language
