// A clause, a pronoun or a participle of a translation speaks of the noun that its Russian form
// agrees with, and takes that noun's Belarusian gender and number. The sentences are none of the
// measured sets'.
#include <gtest/gtest.h>

#include "language/senses.h"

namespace vrk::language {
namespace {

TEST(TranslationAgreement, GivesAClauseTheNounThatItsParticipleAgreesWith) {
  const Sense cases[] = {
      // The noun before the comma is a genitive; the dative plural speaks of the noun before it.
      {"Ветеранам труда, достигшим пенсионного возраста, выплачивается пособие.",
       "ветэранам працы, якія дасягнулі", "якая"},
      {"Членам семьи, достигшим совершеннолетия, выплачивается пособие.", "якія дасягнулі",
       "які дасягнуў"},
      {"Работникам предприятия, получившим увечье, выплачивается компенсация.", "якія атрымалі",
       "якое атрымала"},
      // Where the noun before the comma agrees, it is the one.
      {"Заявление гражданина, подавшего жалобу, рассматривается.", "грамадзяніна, які падаў",
       "якое"},
      {"Продукция растениеводства, содержащая вредные вещества, уничтожается.", "якая змяшчае",
       "якое"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAClauseOfAnUnknownNounTheSameGenderAmongOtherSentences) {
  // A noun that the analyser lacks and a plural one are no one key of the clauses remembered; one
  // that it lacks in "-ам" is a plural too.
  const Sense cases[] = {
      {"Заявление подписано инвалидом, получившим увечье.", "інвалідам, які атрымаў", ""},
      {"Инвалидам, получившим увечье, выплачивается пособие.", "інвалідам, якія атрымалі", ""},
      {"Гражданам, получившим увечье, выплачивается пособие.", "грамадзянам, якія атрымалі", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAPronounTheGenderOfTheNounThatItsRussianFormSpokeOf) {
  const Sense cases[] = {
      // A relative pronoun after a phrase: the noun whose Russian gender it has.
      {"Амнистия объявляется постановлением законодательного органа, которое подлежит "
       "опубликованию.",
       "пастановай заканадаўчага органа, якая падлягае", "якое"},
      {"Помилование оформляется постановлением совета, которое публикуется.", "якая", "якое"},
      // A clause that speaks of a noun further back keeps that noun's gender.
      {"Собственник имущества, не поднявший его в срок, утрачивает право.",
       "уласнік маёмасці, які не падняў", "якая"},
      // Where the noun before the comma fits it as it stands, it stays.
      {"Исполняется решение суда, которое вступило в силу.", "рашэнне суда, якое", "якая"},
      // A possessive of the noun before it and its conjunction, or of the noun before a clause
      // whose subject the clause speaks of.
      {"Помощь оказывается с согласия лица или его законного представителя.",
       "асобы ці яе законнага прадстаўніка", "ці яго"},
      {"Жалоба рассматривается при участии лица или с его согласия.", "з яе згоды", "яго згоды"},
      {"Комиссия рассматривает заявление гражданина, подавшего его, на заседании.",
       "грамадзяніна, які падаў яе", "падаў яго"},
      {"Заявление гражданина, направившего его по почте, рассматривается.",
       "заява грамадзяніна, які накіраваў яе", "накіраваў яго"},
      // A noun that owns the pronoun's phrase is not the one that it speaks of, nor is the noun
      // of a preposition of several words.
      {"Следователь принимает решение об отказе в его возбуждении.", "адмове ў яго", "ў яе"},
      {"Землепользователь использует участок в соответствии с его назначением.",
       "у адпаведнасці з яго", "з яе"},
      {"Организация заключает договор с любым потребителем, обратившимся к ней.", "да яе",
       "да яго"},
      // After a preposition of time, the pronoun's phrase says when, and the noun before it is
      // the one that it speaks of.
      {"Производство по уголовному делу до его рассмотрения судом приостанавливается.",
       "справе да яе разгляду", "да яго"},
      {"Права разъясняются лицу при его задержании.", "пры яе затрыманні", "пры яго"},
      // A noun that the analyser lacks before "или его" may be the one meant: the claim's.
      {"Истец вправе изменить основание иска или его предмет.", "іску ці яго прадмет", "яе"},
      // Where only one noun before may be meant, the pronoun takes its gender, over a comma and
      // over a noun that owns the pronoun's phrase too.
      {"Оружие изымается до его доставки в суд.", "да яе дастаўкі", "да яго"},
      {"Заявление регистрируется в день его поступления.", "дзень яе паступлення", "яго"},
      {"Отчет составляется ежегодно, в нем указываются доходы.", "у ёй указваюцца", "у ім"},
      {"Согласие оформляется письменно, порядок его оформления устанавливается.",
       "парадак яе афармлення", "яго"},
      // Where two may be, of two genders, the pronoun keeps the one that Russian gave it.
      {"Руководитель учреждения и его заместители назначаются министром.",
       "кіраўнік установы і яго намеснікі", "і яе"},
      {"Оружие хранится в сейфе до его передачи.", "да яго перадачы", ""},
      {"Имущество передается наследнику, ему принадлежит право.", "спадчынніку, яму", "ёй"},
      // The first noun of a list speaks for the list, over the words that depend on it.
      {"Постановление о прекращении дела и его копия направляются прокурору.",
       "пастанова аб спыненні справы і яе копія", "яго копія"},
      {"Распоряжение о назначении проверки и его копия вручаются руководителю.", "і яго копія",
       "яе копія"},
      {"Соглашение о разделе имущества и его нотариальное удостоверение обязательны.",
       "маёмасці і яго", "і яе"},
      // A person among the words between may be the owner.
      {"Заявление гражданина и его представителя рассматривается.", "грамадзяніна і яго", "і яе"},
      // A verb before the conjunction ends the first noun's phrase.
      {"Лицо вправе изменить основание иска или его предмет.", "іску ці яго прадмет", "ці яе"},
      // A relative pronoun far into its clause still speaks of the noun before the comma.
      {"Юридическое лицо, от имени или в интересах которого действовал работник, отвечает.",
       "інтарэсах якой", "якога"},
      // A Russian noun that an adjective shares its form with has its gender all the same.
      {"Животное, которое не имеет клейма, подлежит учету.", "жывёла, якая", "якое"},
      // A pronoun that Russian repeats for one noun speaks of it each time, over the noun of a
      // preposition of several words.
      {"Товарищество ликвидируется в случае выхода из него всех его участников.",
       "з яго ўсіх яго ўдзельнікаў", "з яе"},
      {"Хозяйство прекращается в случае выхода из него всех его членов.",
       "выхаду з яе ўсіх яе членаў", "яго"},
      // A pronoun that owns the subject of its clause may speak of the noun right before it.
      {"При утрате сертификата его дубликат выдается бесплатно.", "сертыфіката яго дублікат", "яе"},
      // A list item after a comma, whose pronoun speaks of the noun before that comma.
      {"В запросе указываются имя лица, сведения о его гражданстве.",
       "асобы, звесткі аб яе грамадзянстве", "яго"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAPredicateAfterBeTheGenderOfItsBelarusianSubject) {
  const Sense cases[] = {
      {"Отказ в регистрации может быть обжалован в суд.",
       "адмова ў рэгістрацыі можа быць абскарджана", "абскарджаны"},
      {"Отказ в выдаче разрешения должен быть мотивирован.", "адмова ў выдачы дазволу павінна быць",
       "павінен"},
      {"Заявление должно быть подписано заявителем.", "заява павінна быць падпісана", "падпісанае"},
      {"Осмотр лица может быть проведено без согласия.", "агляд асобы можа быць праведзены",
       "праведзенае"},
      {"Обращение должно быть рассмотрено в течение месяца.", "зварот павінен быць разгледжаны",
       "павінна"},
      // A participle that the analyser lacks, and the speller holds.
      {"Комендантский час может быть установлен указом.", "гадзіна можа быць устаноўлена",
       "устаноўлены"},
      // A subject of the gender that the participle kept leaves it as it is.
      {"Режим может быть установлен указом.", "рэжым можа быць устаноўлены", ""},
      {"Суд должен быть извещен.", "суд павінен быць", ""},
      {"Документы должны быть представлены в суд.", "павінны быць", "павінна"},
      // A word of duty without "быць", and a subject before a clause or phrase of its own.
      {"Сторона обязана уведомить другую сторону.", "бок абавязаны", "абавязана"},
      {"Сторона, заключившая договор, обязана исполнить его.", "дагавор, абавязаны", "абавязана"},
      {"Отказ, полученный заявителем, должен быть обжалован.", "заяўнікам, павінна быць",
       "павінен"},
      // "абавязаны" of a plural stays, and so does the word of a subject whose clause a noun of
      // another clause stands before.
      {"Источники информации обязаны представлять сведения.", "абавязаны прадстаўляць", ""},
      {"Лицо, нашедшее клад, содержащий драгоценные металлы, обязано сдать его.",
       "металы, абавязана", "абавязаны"},
      // A subject with a list of places in its phrase, and a word of duty before another verb.
      {"Отказ в постановке на учет по месту работы или месту учебы может быть обжалован в суд.",
       "можа быць абскарджаная", "абскарджаны"},
      {"Участие граждан в выборах не должно препятствовать работе.",
       "удзел грамадзян у выбарах "
       "не павінен перашкаджаць",
       "павінна"},
      {"Заключение экспертизы должно содержать выводы.", "павінна змяшчаць", "павінен"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAnAdjectiveAfterAPrepositionTheObliqueCaseOfItsFeminineNoun) {
  const Sense cases[] = {
      {"Комиссия выносит решение об отказе в такой замене.", "ў такой замене", "такі"},
      {"Автор вправе использовать произведение в любой форме.", "у любой форме", "любы форме"},
      {"По такой причине срок продлевается.", "па такой прычыне", ""},
      // A noun that may be a plural too agrees with no singular adjective in the nominative.
      {"В такой ситуации суд вправе отложить заседание.", "у такой сітуацыі", "такі"},
      {"Заказчик вправе требовать от специализированной службы исполнения договора.",
       "ад спецыялізаванай службы", "спецыялізаванае"},
      {"В такие ситуации вмешивается суд.", "у такія сітуацыі", "такой"},
      // A masculine noun keeps the masculine: "у такі тэрмін".
      {"Жалоба подается в такой срок.", "такі тэрмін", "такой тэрмін"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAWordOfAnObliqueCaseTheGenderOfItsBelarusianNoun) {
  const Sense cases[] = {
      // "адзін" and an adjective stressed on its ending end in "-ой" in the feminine.
      {"Срок задержания составляет не менее одного часа с момента доставления.",
       "не менш адной гадзіны", "аднаго"},
      {"Взыскание обращается на имущество одного лица.", "адной асобы", "аднаго"},
      {"Договор заключается на срок не менее одного года.", "аднаго года", "адной"},
      // Over a compound adjective, and over an adverb before the next adjective.
      {"Проверка проводится в муниципальном научно-исследовательском учреждении.",
       "муніцыпальнай навукова-", "муніцыпальным"},
      {"Договор составляется на любом заранее согласованном языке.",
       "на любой загадзя ўзгодненай мове", "любым"},
      // An adjective that the analyser lacks after the noun that owns its phrase, but no verb.
      {"Срок трудовой деятельности засчитывается в стаж.", "працоўнай дзейнасці", "працоўны"},
      {"Уполномоченный рассматривает жалобы граждан.", "разглядае скаргі", "разглядай"},
      // So does a known one after an oblique case of its owner.
      {"Срок исчисляется со дня такой регистрации.", "дня такой рэгістрацыі", "такі"},
      // A participle before its agent agrees with its own noun, one that the analyser lacks too.
      {"Работодателю запрещается требовать от работника выполнения работы, не обусловленной "
       "трудовым договором.",
       "работы, не абумоўленай працоўным", "абумоўленым"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, PutsAParticiplesPhraseAfterItsNounAsAClause) {
  const Sense cases[] = {
      // The "не" stays with the verb: a sentence that has not entered into force, not none at all.
      {"Если имеется не вступивший в законную силу приговор, дело приостанавливается.",
       "прыгавор, які не ўступіў у законную сілу,", "не які"},
      {"Суд отменяет не вступившее в силу решение.", "рашэнне, якое не ўступіла ў сілу.",
       "не якое"},
      {"Совершившее проступок лицо привлекается к ответственности.",
       "асоба, якая здзейсніла правіннасць, прыцягваецца", ""},
      {"Пособие выплачивается достигшим пенсионного возраста ветеранам.",
       "ветэранам, якія дасягнулі пенсіённага ўзросту.", ""},
      {"Общество отвечает всем принадлежащим ему имуществом.", "маёмасцю, якая належыць яму.",
       "якім"},
      {"Учреждения не вправе передавать находящиеся в их ведении земельные участки в аренду.",
       "зямельныя ўчасткі, якія знаходзяцца ў іх вядзенні, у арэнду", ""},
      // The first noun after a transitive participle is its object, and a preposition's noun is
      // the preposition's: neither is the participle's noun.
      {"Член кооператива, полностью внесший паевой взнос, приобретает право.", "паявы ўзнос,",
       "ўзнос, які"},
      {"Лица, несвоевременно внесшие плату за услуги, уплачивают пени.", "асобы, ",
       "паслугі, якія"},
      // A participle alone before its noun stays an adjective.
      {"Действующее законодательство применяется.", "дзейнае заканадаўства", ""},
      // Neither a genitive of a preposition's noun nor a second noun of a list is the
      // participle's: the workers disagree, not the commission, and all the property goes.
      {"Не согласившиеся с решением комиссии работники обращаются в суд.",
       "работнікі, якія не згадзіліся з рашэннем камісіі,", "камісіі, якія"},
      {"Обратившиеся за выдачей справки граждане получают ее.",
       "грамадзяне, якія звярнуліся за выдачай даведкі,", "даведкі, якія"},
      {"Оставшиеся после ликвидации имущество и средства передаются участникам.", "маёмасць і",
       "сродкі, якія"},
      {"Находящиеся в собственности государства земли и леса не отчуждаются.", "землі і",
       "землі, якія"},
      {"Решения обязательны для всех находящихся на территории лиц и могут быть обжалованы.",
       "асоб, якія знаходзяцца на тэрыторыі,", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, KeepsAParticipleThatNamesAPersonTheNounItIs) {
  const Sense cases[] = {
      // Before its predicate it is the subject, at the start and after a comma alike; no law
      // serves.
      {"Служащий обязан соблюдать закон.", "служачы абавязаны выконваць закон.", "які"},
      {"При увольнении, служащий вправе обжаловать приказ.", ", служачы ўправе", "які"},
      {"Служащий должен соблюдать закон.", "служачы павінен", "які"},
      {"Проверяющие обязаны предъявить удостоверение.", "правяраючыя абавязаны", ""},
      {"В случае отказа, трудящиеся вправе обратиться в суд.", ", працоўныя ўправе", ""},
      {"Отдыхающие обязаны соблюдать правила.", "адпачывальнікі абавязаны", ""},
      {"Права служащего охраняются.", "правы служачага", ""},
      {"Заведующий несет ответственность.", "загадчык нясе", ""},
      // A participle of something that serves stays a clause after its noun.
      {"Документы, служащие основанием для выплаты, представляются.",
       "дакументы, якія слугуюць падставай", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAPastVerbTheGenderOfItsBelarusianSubject) {
  const Sense cases[] = {
      // Russian neuter property is a Belarusian feminine.
      {"Имущество осталось у супруга.", "маёмасць асталася", "асталося"},
      {"Имущество перешло к наследнику.", "маёмасць перайшла", "перайшло"},
      // A subject of the same gender in both keeps the verb as it is.
      {"Решение осталось в силе.", "рашэнне асталося", ""},
      {"Собрание состоялось.", "сход састаяўся", ""},
      // A relative pronoun that takes its noun's gender takes the verb of its clause with it, and
      // one that keeps its gender keeps the verb.
      {"Сторона, которая получила претензию, обязана ответить.", "які атрымаў", "атрымала"},
      {"Лицо, которое подало жалобу, извещается.", "якая падала", ""},
      {"Решение органа, которое было принято, отменяется.", "якое было прынята", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesOneOfAWholeTheGenderOfTheWhole) {
  const Sense cases[] = {
      // "бок" is a masculine, where "сторона" is a feminine.
      {"Каждая из сторон вправе расторгнуть договор.", "кожны з бакоў", "кожная"},
      {"Любая из сторон может потребовать.", "любы з бакоў", "любая"},
      {"Каждая из организаций обязана.", "кожная з арганізацый", ""},
      // So is "one", whose forms are a table of their own.
      {"Одна из сторон вправе отказаться от договора.", "адзін з бакоў", "адна з"},
      {"Иск предъявлен одним из кредиторов.", "адным з крэдытораў", ""},
      {"Одно из заявлений подписано.", "адна з заяў", "адно з"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, ReadsANounAsAPluralWhereItsNeighboursShowOne) {
  // A Russian "-ния" is a genitive singular or a plural; a Belarusian "-нні" is the plural alone.
  const Sense cases[] = {
      // An adjective, a participle or "все" before it.
      {"Принятые решения судов обжалуются.", "прынятыя рашэнні судоў", ""},
      {"Все решения комиссии публикуются.", "усе рашэнні камісіі", "усё"},
      // A noun that a conjunction joins to a plural, or to the plural before its genitive.
      {"Суд исследует доказательства и объяснения сторон.", "доказы і тлумачэнні", ""},
      {"Суд оценивает показания свидетелей и заключения экспертов.", "і заключэнні экспертаў", ""},
      // A genitive that writes itself as a plural does begins a list of genitives.
      {"Рассматриваются вопросы назначения и освобождения судей.", "прызначэння і вызвалення",
       "вызваленні"},
      {"Инспектор проверяет документы и удостоверения водителей.", "і пасведчанні", ""},
      // A list after a verb, whose first noun the grammar reads as a plural.
      {"Суд выносит решения, определения и постановления.", "рашэнні, вызначэнні і пастановы", ""},
      {"Жалоба подается на решения или действия органа.", "на рашэнні ці дзеянні", ""},
      {"Показания свидетеля и объяснения сторон оцениваются судом.",
       "паказанні сведкі і тлумачэнні бакоў", ""},
      // A plural verb or short participle before it, whose subject it is; but a verb of the
      // genitive has its object there.
      {"Договором определяются обязательства сторон.", "вызначаюцца абавязацельствы", ""},
      {"Не допускаются изменения условий договора.", "змяненні ўмоў", "змянення"},
      {"Этим законом запрещены ограничения прав.", "абмежаванні праў", ""},
      {"Работники лишаются права на премию.", "пазбаўляюцца права", "правы"},
      // A noun after the genitive of the first noun that it does not fit is read as the first.
      {"Заявления граждан и предложения организаций рассматриваются комиссией.",
       "заявы грамадзян і прапановы", ""},
      // One joined to a genitive stays a genitive.
      {"Копии решения суда и определения судьи направляются сторонам.",
       "рашэння суда і вызначэння суддзі", ""},
      {"Копия заявления работника и требования профсоюза направляется.", "і патрабавання прафсаюза",
       ""},
      {"Отходы производства и потребления утилизируются.", "вытворчасці і спажывання", ""},
      {"Решения суда и постановления прокурора обжалуются.", "рашэнні суда і пастановы", ""},
      // A list that opens its sentence is one of subjects, but for a word held back before it.
      {"Жалобы, заявления и предложения осужденных, адресованные суду, цензуре не подлежат.",
       "заявы і прапановы", ""},
      {"Отходы производства и потребления подлежат учету.", "вытворчасці і спажывання", ""},
      // A numeral counts its noun over a word that the analyser lacks, and a genitive stays.
      {"Квота исчисляется за последние три репрезентативных года.", "тры рэпрэзентатыўных гады",
       "года"},
      {"Срок хранения составляет не менее трёх лет.", "не менш трох гадоў", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, PutsAnObjectAndAPhraseAfterAPrepositionInTheirCase) {
  // Russian masculines and neuters show no accusative; their feminine Belarusian nouns do.
  const Sense cases[] = {
      // An object after the phrase of a preposition, or over an adjective that the analyser lacks.
      {"Заявитель обязан представлять в суд отчет о расходах.", "у суд справаздачу", "справаздача"},
      {"Суд вправе передать в архив дело.", "у архіў справу", "справа."},
      {"Судья не вправе занимать иную оплачиваемую должность.", "іншую аплатную пасаду", ""},
      // The last noun of a list after a comma, which the analyser reads as a dative too.
      {"Исполнитель выполняет работу, услугу.", "выконвае работу, паслугу", "паслузе"},
      // A second noun that a conjunction joins to the first over the first one's genitives.
      {"Иск предъявляется по месту нахождения ответчика или месту исполнения договора.",
       "ці месцы выканання", "месцу"},
      {"Правила направлены к защите прав потребителей и развитию торговли.",
       "да абароны праў спажыўцоў і развіцця", "развіццю"},
      // The phrase that a preposition governs, a compound adjective's too, is no nominative.
      {"Несовершеннолетний может быть направлен в специальное учебно-воспитательное учреждение.",
       "спецыяльную вучэбна-выхаваўчую ўстанову", "спецыяльнае"},
      // "при" governs the prepositional alone, whose neuter Belarusian noun is no genitive.
      {"Завещание составлено при жизни наследодателя.", "пры жыцці", "пры жыцця"},
      // So does "о", over an adjective too.
      {"Сведения о медицинской помощи предоставляются.", "аб медыцынскай дапамозе", "дапамогі"},
      {"Покупатель уведомляется о полной стоимости товара.", "аб поўным кошце", "кошту"},
      // A genitive after the phrase is that phrase's, and a pronoun ends a phrase of its own.
      {"Инспектор сообщил о фактах нарушения закона.", "аб фактах парушэння", ""},
      {"Комиссия информирует об этом орган, который выдал лицензию.", "аб гэтым орган,", ""},
      {"Работник вправе требовать от работодателя выполнения условий.", "выканання ўмоў", ""},
      // So has an active participle that the stages see, which has no subject after it either.
      {"Организация, систематически нарушающая правила, исключается из реестра.", "правілы",
       "правіла,"},
      // An infinitive that the analyser takes for an intransitive has its object all the same.
      {"Свидетель обязан давать объяснения и показания суду.", "тлумачэнні і паказанні",
       "тлумачэння"},
      // A noun whose genitive Russian writes as its plural is that plural before a clause of
      // many, and so is the noun joined to it.
      {"Лица несут ответственность, а действия и решения, ограничивающие свободу, могут быть "
       "обжалованы.",
       "а дзеянні і рашэнні, якія", "рашэння"},
      // After a noun whose genitive it may be, the clause may be an earlier noun's.
      {"Документы для принятия решения, которые указаны в законе, представляются.",
       "прыняцця рашэння, якія", "рашэнні"},
      {"Собственник вправе предъявлять арендатору требования, которые вытекают из договора.",
       "патрабаванні, якія", "патрабавання"},
      // A Russian feminine after a noun is its genitive, whose Belarusian masculine shows it; but
      // not before a predicate whose subject it may be.
      {"Правила торговли утверждаются правительством.", "правілы гандлю", "гандлі"},
      {"Плата за пользование участком земли вносится ежегодно.", "ўчасткам зямлі", "землі"},
      {"В случае отказа стороны вправе обратиться в суд.", "адмовы бакі", "боку"},
      // Nor before a plural verb, one held back too, after a noun that could not own it, nor before
      // a number.
      {"Договором стороны могут предусмотреть иное.", "дагаворам бакі", "боку"},
      {"В договоре стороны указывают цену.", "бакі ўказваюць", "боку"},
      {"В настоящем Кодексе статьи 5 и 6 исключить.", "артыкулы 5 і 6", "артыкула"},
      // The numbers of a list after a noun name it, and count none of the nouns after them.
      {"Сроки установлены статьями 12 и 22 Налогового кодекса.", "падаткавага кодэкса", "кодэксы"},
      {"Нарушены требования частей 1 и 3 статьи 6 Закона.", "частак 1 і 3 артыкула 6", "артыкулы"},
      // A finite verb after a subject that is nothing but a nominative has its object, also one
      // that the analyser takes for intransitive; an object that comes first stays one.
      {"Свидетель дает показания суду.", "дае паказанні", "паказання"},
      {"Гражданин подает заявление в суд.", "падае заяву", "заява"},
      {"Заявление подает истец.", "падае", "ісца"},
      // An adjective that the stages do not see between a verb and its object opens the object.
      {"Сумма обязательств превышает установленный предел.", "ўстаноўленую мяжу", "мяжа"},
      {"Суд возвращает исковое заявление.", "іскавую заяву", "заява"},
      // A participle that "и" joins to a clause has its object too.
      {"Должность занимает гражданин, имеющий высшее образование и получивший дополнительное "
       "профессиональное образование.",
       "атрымаў дадатковую прафесійную адукацыю", "дадатковая"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, LeavesASubjectBeforeItsVerbInItsOwnGender) {
  // Belarusian verbs in "-ае" end as neuter adjectives do; the subject before one keeps its own
  // gender and case, whatever the object after it.
  const Sense cases[] = {
      {"Обвиняемый подает ходатайство.", "абвінавачаны падае", "абвінавачанае"},
      {"Следователь направляет дело прокурору.", "следчы накіроўвае", "следчую"},
      {"Осужденный отбывает наказание.", "асуджаны адбывае", "асуджанае"},
      // An adjective that opens its sentence before a verb or a predicate that the stages do not
      // see is no adjective of the object after them.
      {"Несовершеннолетний совершает сделку.", "непаўналетні здзяйсняе", "непаўналетняя"},
      {"Несовершеннолетний вправе совершать сделки.", "непаўналетні ўправе", "непаўналетнія"},
      {"Дежурный врач принимает решение.", "дзяжурны лекар", ""},
      // An adjective between them is still the noun's own.
      {"Несовершеннолетний может быть направлен в специальное учебно-воспитательное учреждение.",
       "спецыяльную вучэбна-выхаваўчую", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesALocativeOfAnUnknownNounItsOwnEnding) {
  // A masculine in "-т" softens it before the ending, as a feminine in "-та" does.
  const Sense cases[] = {
      {"Комиссия формируется в субъекте Российской Федерации.", "суб'екце", "суб'екты"},
      {"Данные о субъекте хранятся в архиве.", "аб суб'екце", "суб'екты"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, RendersADemonstrativeBeforeAVerbAsTheWhole) {
  const Sense cases[] = {
      {"Когда это входит в обязанности работника, он отвечает.", "калі гэта ўваходзіць", "гэтае"},
      {"Это не освобождает от ответственности.", "гэта не вызваляе", "гэтае"},
      {"Это влечет ответственность.", "гэта цягне", "гэтая"},
      {"Это решение обжалуется.", "гэтае рашэнне", ""},
      {"Эта норма применяется.", "гэтая норма", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAnAdjectiveBeforeAnotherTheGenderOfBoth) {
  const Sense cases[] = {
      {"Судья не вправе заниматься иной творческой деятельности.", "іншай творчай", "іншы"},
      {"Он использует чужой товарный знак.", "чужы таварны знак", "чужой"},
      // A word that nothing inflects before them takes their case: "любой" is "любы".
      {"Он вправе заниматься любой иной творческой деятельностью.", "любой іншай творчай", ""},
      {"Он обратился к любой иной организации.", "да любой іншай", "любы"},
      // A participle governs the phrase after it.
      {"Опекунами не назначаются лица, лишенные родительских прав.", "пазбаўленыя бацькоўскіх", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAFeminineParticipleAfterItsNounAndCommaTheNounsCase) {
  const Sense cases[] = {
      {"Сведения о продукции, полученной в результате переработки, представляются.",
       "аб прадукцыі, атрыманай", "атрыманае"},
      {"Требования к организации, созданной в форме учреждения, устанавливаются.",
       "да арганізацыі, створанай", "створанае"},
      {"Плата за продукцию, полученную от переработки, вносится.", "прадукцыю, атрыманую", ""},
      {"Размер полученной прибыли определяется.", "атрыманага прыбытку", ""},
      // A noun of another gender in Russian before the comma, which may be a plural too, and a
      // masculine for a Russian feminine; a second noun of a list keeps its own adjective.
      {"Заявление направляется в адрес должностного лица, уполномоченного на проверку.",
       "службовай асобы, упаўнаважанай", "упаўнаважанага"},
      {"Часть дохода, полученного от аренды, перечисляется в бюджет.", "даходу, атрыманага", ""},
      {"Налог исчисляется с прибыли, полученной от продажи акций.", "прыбытку, атрыманага",
       "атрыманай"},
      {"Проверяется наличие бумаг, надлежащего состояния зданий.", "належнага стан", "належнай"},
      // The instrumental after a participle is its agent, of no agreement with it.
      {"Налог взимается с прибыли, полученной организацией.", "прыбытку, атрыманага арганізацыяй",
       "атрыманай"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAnAdjectiveTheGenderOfItsNounOverTheWordsBetween) {
  const Sense cases[] = {
      // Over the words that depend on the participle or adjective.
      {"Причиненный государству вред возмещается виновным.", "прычыненая дзяржаве шкода",
       "прычынены"},
      {"Дети занимаются спортом в свободное от занятий время.", "у свабодны ад заняткаў час",
       "свабоднае"},
      // After a comma the word speaks of the noun before it, and a feminine whose case is unknown
      // stays.
      {"Вред, причиненный здоровью ребенка, возмещается.", "шкода, прычыненая", "прычыненае"},
      // Over another adjective joined by a conjunction.
      {"Иск подается по письменному или устному заявлению.", "па пісьмовай ці вуснай заяве",
       "пісьмовым"},
      {"Выдаются дипломы среднего специального и высшего образования.",
       "сярэдняй спецыяльнай і вышэйшай адукацыі", "спецыяльнага"},
      {"Договор заключается в письменном или электронном виде.", "ў пісьмовым ці электронным", ""},
      // Before an adjective that the analyser lacks.
      {"Сведения передаются в любой возможной форме.", "ў любой магчымай форме", "любы"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, ReadsAGenitivePluralInOvAsNoShortAdjective) {
  const Sense cases[] = {
      {"Утверждается перечень видов работ.", "пералік відаў работ", "відавы"},
      {"Создается ассоциация банков и страховщиков.", "асацыяцыя банкаў", "банкавы"},
      // Where the analyser gives two adjectives of the spelling.
      {"Поощряется изучение языков народов.", "вывучэнне моў народаў", "моўны"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, ReadsANeuterAfterItsOwnerAsAGenitive) {
  const Sense cases[] = {
      // After a noun that is an adverb too.
      {"Пеня начисляется со дня, следующего за днем вынесения решения.", "днём вынясення рашэння",
       "вынясенні"},
      {"Срок исчисляется со дня, следующего за днем вручения извещения.", "днём уручэння",
       "уручэнні"},
      {"Срок исчисляется с даты поступления письма.", "паступлення ліста", "лісты"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, PutsTheObjectOfAVerbOfTheDativeInTheDative) {
  const Sense cases[] = {
      {"Банк уведомляет клиента о списании.", "паведамляе кліенту", "кліента"},
      // The adjectives before the noun, in the gender of the Belarusian noun.
      {"Оператор уведомляет налоговый орган.", "падаткаваму органу", "падаткавы"},
      {"Сторона уведомляет другую сторону.", "іншаму боку", "іншай"},
      {"Суд обязан уведомить участников процесса.", "паведаміць удзельнікам", "удзельнікаў"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, KeepsAParticipleBeforeItsAgentInTheGenderOfItsOwnNoun) {
  const Sense cases[] = {
      {"Торговля ведется при наличии лицензии, выданной уполномоченным органом.",
       "ліцэнзіі, выдадзенай упаўнаважаным", "выдадзеным"},
      {"Суд оценивает содержание размещенной пользователем информации.",
       "размешчанай карыстальнікам", "размешчаным"},
      {"Заявление подается по форме, утвержденной правительством.", "форме, зацверджанай", ""},
      // A participle of a noun that changed its gender still takes the Belarusian one.
      {"Документ заверяется подписью, удостоверенной уполномоченным лицом.",
       "подпісам, засведчаным", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesANounOfTwoHomonymsTheGenitiveOfTheOneLegislationMeans) {
  const Sense cases[] = {
      {"Изменение численного состава работников утверждается приказом.", "колькаснага складу",
       "склада"},
      {"Сведения о составе учредителей вносятся в реестр.", "аб складзе заснавальнікаў", ""},
      {"Ухудшение состояния окружающей среды запрещается.", "пагаршэнне стану", "стана"},
      {"Органы регистрации актов гражданского состояния ведут учет.", "грамадзянскага стану",
       "стана"},
      // The adjective after the comma agrees with the genitive after it, not the noun before.
      {"Проверка сохранности, технического состояния и учета имущества.", "тэхнічнага стану",
       "тэхнічнай"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesANounWhoseDictionaryNamesItsCasesAskewTheFormOfEachCase) {
  const Sense cases[] = {
      {"Закон о правовом статусе иностранцев принят.", "аб прававым статусе", ""},
      {"Утрата статуса влечет последствия.", "страта статусу", "статусам"},
      {"Лицо, обладающее особым статусом, вправе.", "асаблівым статусам", ""},
      {"Придать статусу силу закона.", "статусу сілу", ""},
      {"О статусах и полномочиях.", "аб статусах", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, ReadsANounAfterAPluralThatTheAnalyserLacksAsItsGenitive) {
  const Sense cases[] = {
      {"Субъекты хозяйствования вправе обжаловать решение.", "суб'екты гаспадарання",
       "гаспадаранні"},
      {"Субъекты управления обязаны представить отчет.", "суб'екты ўпраўлення", "ўпраўленні"},
      {"Субъекты предпринимательства и органы власти вправе.", "суб'екты прадпрымальніцтва", ""},
      // A plural that the analyser knows keeps its own reading before a verb.
      {"В случае отказа стороны вправе обратиться в суд.", "бакі ўправе", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesAPronounThatOpensAClauseTheGenderOfTheSentencesSubject) {
  const Sense cases[] = {
      // A neuter nearer to the pronoun is none that it speaks of.
      {"Лицо, получившее сведения, не отвечает за их использование, если оно не знало об этом.",
       "калі яна не ведала", "калі яно"},
      {"Лицо, заключившее договор, несет ответственность за его исполнение, если оно не заявило "
       "об отказе.",
       "калі яна не заявіла", "калі яно"},
      // The owner of the main clause's phrase, not its subject, does not prove.
      {"Вред, причиненный имуществу, возмещается его владельцем, если он не докажет иное.",
       "калі ён не дакажа", "калі яна"},
      {"Общество, получившее заявление, если оно не исполнило обязанность, отвечает.",
       "калі яно не", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(TranslationAgreement, GivesThePredicateOfAnObjectOfDeclaringTheObjectsGender) {
  const Sense cases[] = {
      {"Признание лица недееспособным производится судом.", "асобы недзеяздольнай",
       "недзеяздольным"},
      {"Основанием для признания хозяйства необоснованным является решение.",
       "гаспадаркі неабгрунтаванай", ""},
      {"Признание договора недействительным производится судом.", "дагавору несапраўдным", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

}  // namespace
}  // namespace vrk::language
