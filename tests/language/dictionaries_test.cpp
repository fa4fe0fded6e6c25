// The shared language code, against the installed dictionaries.
#include <gmock/gmock.h>

#include "companions/language/language.h"
#include "language/translated.h"
#include "platform/cp1251.h"

namespace vrk::language {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> FormsOf(std::string_view utf8) {
  std::vector<std::string> forms = DictionaryForms(FromUtf8(utf8));
  for (std::string& form : forms) form = ToUtf8(form);
  return forms;
}

TEST(DictionaryForms, UniteBothDictionariesOfBothLanguages) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"трудовых", {"трудовой"}},       // only the speller knows it
      {"книжек", {"книжка"}},           // only the analyser connects it
      {"займов", {"заем"}},             // only the glossary does
      {"налогов", {"налог"}},           // no short form of "налоговый"
      {"истцов", {"истец", "истцов"}},  // found through its nominative plural
      {"стали", {"сталь", "стать"}},
      {"ГОДА", {"год"}},           // without a homograph mark
      {"беларуси", {"беларусь"}},  // a name in lower case
      {"учёта", {"учет"}},
      {"кніжак", {"кніжка"}},
      {"кнiжак", {"кніжка"}},  // with a Latin i
      {"ўлады", {"улада"}},
      {"жыллем", {"жыллё"}},
      {"сям’і", {"сям'я"}},
      {"бырмыр", {}},
      {"law", {}},
      {"12", {}},
      {"^закон$", {}},
      {"", {}},
  };
  for (const auto& [word, forms] : cases) EXPECT_EQ(FormsOf(word), forms) << word;
  EXPECT_TRUE(DictionaryForms(std::string(100'000, U'е'_cp)).empty());
}

TEST(TranslateSegments, KeepsSegmentsApartAndUsesLegalTerms) {
  EXPECT_THAT(Translated({"Закон о налогах", "", " \r\n", "ПОСТАНОВЛЕНИЕ СОВЕТА МИНИСТРОВ",
                          "Статья 5.", "сроки указаны", "ответственность при банкротстве"},
                         Language::kRussian),
              ElementsAre("Закон аб падатках", "", " \r\n", "ПАСТАНОВА САВЕТА МІНІСТРАЎ",
                          "Артыкул 5.", "тэрміны ўказаны", "адказнасць пры банкруцтве"));
  EXPECT_THAT(Translated({"Закон аб падатках i зборах Рэспублiкi"}, Language::kBelarusian),
              ElementsAre("Закон о налогах и сборах Республики"));
}

// A word that Apertium lacks is rendered by rule, or by the glossary's form where no rule serves,
// only in its own form and class; where neither gives that, it stays Russian.
TEST(TranslateSegments, RendersAWordThatApertiumLacksInItsOwnFormOrNotAtAll) {
  const std::pair<std::string, std::string> cases[] = {
      {"оно вынесено", "яно вынесена"},                      // not the noun "вынясенне"
      {"по инициативе", "па ініцыятыве"},                    // not the nominative
      {"система здравоохранения", "сістэма аховы здароўя"},  // nor "ахова", nor "аховаю"
      {"недоимка взыскивается", "нядоімка спаганяецца"},  // not the perfective "спаганіцца"
      {"не противоречит закону", "не супярэчыць закону"},  // not the plural "супярэчыце"
      {"имеют право", "маюць права"},                      // not "мецяць", of "меціць"
      {"имеет право", "мае права"},                        // not "меціць"
      {"пятидесяти дней", "пяцідзесяці дзён"},  // not the ordinal "пяцідзясяты"
      {"семидесяти дней", "сямідзесяці дзён"},
      {"двадцати дней", "дваццаці дзён"},  // of "дваццаць", in its case
      {"пятнадцати дней", "пятнаццаці дзён"},
      {"уплаты алиментов", "выплаты аліментаў"},        // a noun named by its plural
      {"рынок ценных бумаг", "рынак каштоўных папер"},  // a genitive plural without an ending
      {"пользование недрами", "карыстанне нетрамі"},    // not the thicket's "гушчамі"
      {"участком недр", "участкам нетраў"},
      {"подлежит маркировке", "падлягае маркіроўцы"},  // the dative's "ц", not the genitive
      {"при просрочке", "пры пратэрміноўцы"},
  };
  for (const auto& [russian, belarusian] : cases) {
    EXPECT_THAT(Translated({russian}, Language::kRussian), ElementsAre(belarusian)) << russian;
  }
  EXPECT_THAT(Translated({"рынак каштоўных папер", "выплата аліментаў", "участкам нетраў",
                          "падлягае маркіроўцы"},
                         Language::kBelarusian),
              ElementsAre("рынок ценных бумаг", "выплата алиментов", "участком недр",
                          "подлежит маркировке"));
}

// Where the dictionaries' choice gives a form that no Belarusian writes, another translation or
// the Russian word stands: a masculine noun of a person is no feminine in "-ка", a noun is no
// Russian stem with a Belarusian ending, and a present passive participle, which the generator
// makes of the wrong stem, is made of its verb's present before its noun.
TEST(TranslateSegments, WriteNoFormThatNeitherTheSpellerKnowsNorABelarusianWrites) {
  const std::pair<std::string, std::string> cases[] = {
      {"Сведения об абонентах.", "Звесткі аб абанентах."},  // not "абанентках"
      {"Абоненты обязаны.", "Абаненты абавязаны."},
      {"Представитель истца.", "Прадстаўнік ісца."},  // not "прадстаўніца"
      {"Права представителей.", "Правы прадстаўнікоў."},
      {"Подключение устройств.", "Падключэнне прылад."},  // not "устройстваў"
      {"Тайна передаваемых сообщений.", "Тайна перадаваемых паведамленняў."},  // "перадаваных"
      {"Информация о проводимых работах.", "Інфармацыя аб праводзімых работах."},
  };
  for (const auto& [russian, belarusian] : cases) {
    EXPECT_THAT(Translated({russian}, Language::kRussian), ElementsAre(belarusian)) << russian;
  }
}

// A word that no dictionary translates is found by how it sounds: of two Belarusian verbs that
// sound alike the one spelt nearer wins, Russian "-ывать" is often Belarusian "-ваць", and
// "-ировать" is "-аваць", which the Belarusian speller names by its first person, "прыватызую";
// "-фицировать" is "-фікаваць", and the adjectives in "-ионный" are "-ыйны".
TEST(TranslateSegments, FindACognateThroughTheRegularCorrespondences) {
  const std::pair<std::string, std::string> cases[] = {
      {"может переходить", "можа пераходзіць"},  // not "перахадзіць", nor left Russian
      {"выписывать сведения", "выпісваць звесткі"},
      {"он подписывает", "ён падпісвае"},
      {"можно приватизировать имущество", "можна прыватызаваць маёмасць"},
      {"Инвестиционный фонд.", "Інвестыцыйны фонд."},                // capitalised as it was
      {"Инвестиционной деятельности.", "Інвестыцыйнай дзейнасці."},  // no Latin "i" after it
      {"для инвестиционной деятельности", "для інвестыцыйнай дзейнасці"},
      {"можно идентифицировать", "можна ідэнтыфікаваць"},
      // On the way back "-овать" has "-у-" in the present, and "Яны" is no name.
      {"Они формируют бюджет.", "Яны фарміруюць бюджэт."},
  };
  for (const auto& [russian, belarusian] : cases) {
    EXPECT_THAT(Translated({russian}, Language::kRussian), ElementsAre(belarusian)) << russian;
    EXPECT_THAT(Translated({belarusian}, Language::kBelarusian), ElementsAre(russian))
        << belarusian;
  }
  // The Belarusian speller names "даказаць" by its first person "дакажу".
  EXPECT_THAT(Translated({"Ён не дакажа віну."}, Language::kBelarusian),
              ElementsAre("Он не докажет вину."));
  // Of two that sound alike, the one as long as the Russian word.
  EXPECT_THAT(Translated({"реализовать", "реализовывать"}, Language::kRussian),
              ElementsAre("рэалізаваць", "рэалізоўваць"));
}

// Where no ending follows a rule, the glossary gives the form or reads a phrase as one: "вправе"
// is "ўправе" and back, "мае права" is "имеет право", and "мае" stays "мои" elsewhere.
TEST(TranslateSegments, TakeTheGlossarysFormsAndPhrasesWhereNoRuleServes) {
  const std::pair<std::string, std::string> from_russian[] = {
      {"Работник имеет право на отпуск.", "Работнік мае права на водпуск."},
      {"Стороны имеют равные права.", "Бакі маюць роўныя правы."},
      {"Истец не вправе.", "Ісцец не ўправе."},
      {"Стороны вправе обжаловать решение.", "Бакі ўправе абскардзіць рашэнне."},
      {"Органы, осуществляющие контроль, вправе проводить проверки.",
       "Органы, якія ажыццяўляюць кантроль, управе праводзіць праверкі."},
      {"Нарушение влечет штраф.", "Парушэнне цягне штраф."},
      {"Подписывается истцом.", "Падпісваецца ісцом."},  // stressed after ц
      {"Имущество супругов.", "Маёмасць сужэнцаў."},     // without the "е" of "сужэнец"
      {"Без согласия арендодателя.", "Без згоды арэндадаўцы."},  // a form the speller lacks
      {"Вопреки воле доверителя.", "Насуперак волі даверніка."},  // a preposition, not "напоперак"
      {"Продавец обязуется передать вещь.", "Прадавец абавязваецца перадаць рэч."},
      {"Налагается штраф.", "Накладаецца штраф."},  // a form that the speller lacks
      // A participle that the law uses as a noun is the noun, but after its noun a clause.
      {"Обучающиеся имеют право.", "Навучэнцы маюць права."},
      {"Родители обучающихся.", "Бацькі навучэнцаў."},
      {"Законные интересы соседей.", "Законныя інтарэсы суседзяў."},  // not "цікавасці"
      {"Строительство сооружений.", "Будаўніцтва збудаванняў."},
      // The future of "быть" before a word that the stages do not see stays the future.
      {"Он будет работать.", "Ён будзе працаваць."},  // not "ёсць"
      {"Товары будут изъяты.", "Тавары будуць выняты."},
  };
  for (const auto& [russian, belarusian] : from_russian) {
    EXPECT_THAT(Translated({russian}, Language::kRussian), ElementsAre(belarusian)) << russian;
  }
  EXPECT_THAT(Translated({"Лица, обучающиеся в школе."}, Language::kRussian),
              ElementsAre(HasSubstr("Асобы, якія ")));
  const std::pair<std::string, std::string> from_belarusian[] = {
      {"Бакі маюць права абскардзіць рашэнне.", "Стороны имеют право обжаловать решение."},
      {"Бакі ўправе абскардзіць рашэнне.", "Стороны вправе обжаловать решение."},
      {"Кожны мае права на адпачынак.", "Каждый имеет право на отдых."},
      {"Ён мае права.", "Он имеет право."},
      {"Гэта мае правы і мае кнігі.", "Эта мои права и мои книги."},
      {"Парушэнне цягне штраф.", "Нарушение влечет штраф."},
      {"Пакаранне ў межах санкцыі.", "Наказание в пределах санкции."},
      {"Установы аховы здароўя.", "Учреждения здравоохранения."},
      {"Скарга падаецца ў суд.", "Жалоба подается в суд."},
      {"Сужэнцы і бацькі.", "Супруги и родители."},
      {"Навучэнцы маюць права.", "Обучающиеся имеют право."},
      // A participle before an infinitive takes the short form, in the subject's number and the
      // gender of its Russian noun.
      {"Адказчык абавязаны заплаціць.", "Ответчик обязан заплатить."},
      {"Бацькі абавязаны ўтрымліваць дзяцей.", "Родители обязаны содержать детей."},
      {"Асоба абавязана растлумачыць.", "Лицо обязано разъяснить."},
      // A verb's own entry holds over the one whose form the speller takes it for, "уключаць".
      {"Ён абавязаны ўключыць сігналізацыю.", "Он обязан включить сигнализацию."},
  };
  for (const auto& [belarusian, russian] : from_belarusian) {
    EXPECT_THAT(Translated({belarusian}, Language::kBelarusian), ElementsAre(russian))
        << belarusian;
  }
}

// The glossary's adjectives, adverbs and nouns hold over the dictionaries' choice, in the form that
// the dictionaries give, and the generator's second form of a word is dropped.
TEST(TranslateSegments, PreferTheGlossarysTermsInTheDictionariesForm) {
  EXPECT_THAT(
      Translated({"Взыскание денежной суммы.", "Таможенный орган.",
                  "Сделка, совершенная с нарушением закона.",
                  "Работник предупредил, предупредив нанимателя.", "Общественно опасное деяние."},
                 Language::kRussian),
      ElementsAre(
          "Спагнанне грашовай сумы.", "Мытны орган.", "Здзелка, здзейсненая з парушэннем закона.",
          "Работнік папярэдзіў, папярэдзіўшы наймальніка.", "Грамадска небяспечнае дзеянне."));
  // "причастный" in the law is involved, not the grammar's participle "дзеепрыметны".
  EXPECT_THAT(Translated({"Водитель, причастный к происшествию."}, Language::kRussian),
              ElementsAre(HasSubstr("Вадзіцель, датычны ")));
  // "справа" is a noun of the glossary before it is an adverb.
  EXPECT_THAT(Translated({"Справа разглядаецца судом."}, Language::kBelarusian),
              ElementsAre("Дело рассматривается судом."));
}

// A word takes the glossary's sense in the company of certain words that follow it, over an
// adjective or two, and in their gender; elsewhere it keeps its own.
TEST(TranslateSegments, TakeTheSenseThatTheFollowingWordGives) {
  const std::pair<std::string, std::string> from_russian[] = {
      {"Настоящий закон вступает в силу.", "Гэты закон уступае ў сілу."},
      {"Если иное не установлено настоящим Кодексом.", "Калі іншае не ўстаноўлена гэтым Кодэксам."},
      {"Согласно настоящей статье.", "Згодна гэтаму артыкулу."},  // of another gender
      {"Требования настоящего Федерального закона.", "Патрабаванні гэтага Федэральнага закона."},
      {"Настоящий паспорт.", "Сапраўдны пашпарт."},
      {"В настоящее время.", "У цяперашні час."},
      {"Разрешение спора в суде.", "Вырашэнне спрэчкі ў судзе."},
      {"Разрешение на строительство.", "Дазвол на будаўніцтва."},
      {"Документы о выдвижении кандидата.", "Дакументы аб вылучэнні кандыдата."},
      {"Выдвижение требований.", "Высоўванне патрабаванняў."},
  };
  for (const auto& [russian, belarusian] : from_russian) {
    EXPECT_THAT(Translated({russian}, Language::kRussian), ElementsAre(belarusian)) << russian;
  }
  const std::pair<std::string, std::string> from_belarusian[] = {
      {"Гэты закон уступае ў сілу.", "Настоящий закон вступает в силу."},
      {"У гэтым артыкуле.", "В настоящей статье."},
      {"Гэтыя правілы.", "Настоящие правила."},
      {"Гэты чалавек.", "Этот человек."},
      // Before a noun that is also no act or part of one, "гэты" is only "этот".
      {"Гэта частка маёмасці.", "Эта часть имущества."},
      {"Гэты населены пункт.", "Этот населённый пункт."},
      {"Суд адмяніў гэта рашэнне.", "Суд отменил это решение."},
      {"У гэтым парадку.", "В этом порядке."},
      {"Дакументы аб вылучэнні кандыдата.", "Документы о выдвижении кандидата."},
  };
  for (const auto& [belarusian, russian] : from_belarusian) {
    EXPECT_THAT(Translated({belarusian}, Language::kBelarusian), ElementsAre(russian))
        << belarusian;
  }
}

// A participle that follows its noun and that no dictionary renders becomes a clause in the gender
// of the Belarusian noun; before its noun it takes the endings of an adjective of the glossary.
TEST(TranslateSegments, RenderAParticipleAfterItsNounAsAClause) {
  const std::pair<std::string, std::string> cases[] = {
      {"Лицо, заявившее требование.", "Асоба, якая заявіла патрабаванне."},
      {"Товары, перемещаемые через границу.", "Тавары, якія перамяшчаюцца цераз мяжу."},
      {"Гражданина, являющегося стороной.", "Грамадзяніна, які з'яўляецца бокам."},
      {"На основании имеющихся сведений.", "На падставе наяўных звестак."},
      {"Взыскиваемой суммы.", "Спаганяемай сумы."},  // no clause before the noun
      {"Работники, сдавшие экзамен.", "Работнікі, якія здалі экзамен."},
      {"Лица, разгласившие тайну.", "Асобы, разгласившие тайну."},  // "разгласить" is unknown
      {"Орган, работающий постоянно.", "Орган, які працуе пастаянна."},  // "-аваць" has "-уе"
      // The pronoun goes before a "не" between the comma and the participle.
      {"Гражданин, не явившийся в суд.", "Грамадзянін, які не з'явіўся ў суд."},
      // A participle that the stages know too: the pronoun is the subject, in the nominative, and
      // the verb keeps its "-ся".
      {"Лицом, находящимся в состоянии опьянения.", "Асобай, якая знаходзіцца ў стане ап'янення."},
      {"Средств, находящихся на счетах.", "Сродкаў, якія знаходзяцца на рахунках."},
      // An adverb before the participle goes after the pronoun, as a "не" does.
      {"Лицо, незаконно использующее знак.", "Асоба, якая незаконна выкарыстоўвае знак."},
      {"Гражданин, временно пребывающий в стране.",
       "Грамадзянін, які часова знаходзіцца ў краіне."},
      {"Факты, затрагивающие деятельность.", "Факты, якія закранаюць дзейнасць."},
      // The participles of "идти" and its verbs have "-шедш-" for the "-шл-" of their past.
      {"Средства, не прошедшие регистрацию.", "Сродкі, якія не прайшлі рэгістрацыю."},
      // "и" and another participle continue the clause.
      {"Осужденный, отбывший срок и не имеющий взысканий.",
       "Асуджаны, які адбыў тэрмін і не мае спагнанняў."},
  };
  for (const auto& [russian, belarusian] : cases) {
    EXPECT_THAT(Translated({russian}, Language::kRussian), ElementsAre(belarusian)) << russian;
  }
  // The "не" keeps its place before the verb, which the translator's own clause did not.
  EXPECT_THAT(Translated({"Учреждение, не выполнившее требования."}, Language::kRussian),
              ElementsAre(HasSubstr("Установа, якая не выканала ")));
}

// The way back writes such a clause as the participle, in the case of the Belarusian noun, the
// number of the pronoun and the gender of the Russian noun; a clause whose noun is in doubt, whose
// verb takes an infinitive or whose pronoun is no subject stays a clause.
TEST(TranslateSegments, ReadAClauseAfterItsNounBackAsAParticiple) {
  const std::pair<std::string, std::string> cases[] = {
      // The verb that the Belarusian speller names by its first person.
      {"Грамадзяне, якія пражываюць разам.", "Граждане, проживающие вместе."},
      {"З дакументамі, якія пацвярджаюць наяўнасць.", "С документами, подтверждающими наличие."},
      {"Грамадзянін, які не з'явіўся ў суд.", "Гражданин, не явившийся в суд."},
      {"Асоба, якая з'явілася ў суд.", "Лицо, явившееся в суд."},  // "лицо" is neuter
      {"Сродкі, якія не прайшлі рэгістрацыю.", "Средства, не прошедшие регистрацию."},
      // A participle that the law uses as a noun counts as one, and "і" and another verb continue
      // the clause.
      {"Асуджаны, які адбыў тэрмін і не мае спагнанняў.",
       "Осуждённый, отбывший срок и не имеющий взысканий."},
      {"Грамадзяне, якія пражываюць разам і маюць дзяцей.",
       "Граждане, проживающие вместе и имеющие детей."},
      {"Асоба, якая знаходзіцца ў стане ап'янення.", "Лицо, находящееся в состоянии опьянения."},
      // An adverb stays before the participle; a reflexive verb with its agent is passive.
      {"Асоба, якая незаконна выкарыстоўвае знак.", "Лицо, незаконно использующее знак."},
      {"План, які штогод зацвярджаецца ўрадам.", "План, ежегодно утверждаемый правительством."},
      // The plot does not harvest: either noun may be the one meant.
      {"Арандатар участка, які ажыццяўляе нарыхтоўку.", "участка, который осуществляет"},
      {"Дзеянні, якія могуць прывесці да шкоды.", ", которые могут привести"},
      {"Акалічнасці, якія ён не мог прадухіліць.", ", которые он не мог предотвратить"},
  };
  for (const auto& [belarusian, russian] : cases) {
    EXPECT_THAT(Translated({belarusian}, Language::kBelarusian), ElementsAre(HasSubstr(russian)))
        << belarusian;
  }
}

// A passive participle that no dictionary translates is the participle of its verb's translation,
// in the case of the Russian one, and the glossary's verb holds over the dictionaries' for the
// participles that they know: "произведённое" is "ажыццёўленае", not "вырабленае".
TEST(TranslateSegments, RenderAPassiveParticipleThroughItsVerb) {
  const std::pair<std::string, std::string> cases[] = {
      {"Сумма налога, не уплаченная в срок.", "Сума падатку, не заплачаная ў тэрмін."},
      {"Сведения истребованы судом.", "Звесткі запатрабаваны судом."},  // a short form
      {"Право, закреплённое законом.", "Права, замацаванае законам."},
      {"Покупатель приватизированного предприятия.", "Пакупнік прыватызаванага прадпрыемства."},
      {"Решение, произведённое судом.", "Рашэнне, ажыццёўленае судом."},
      {"Работая на предприятии.", "Працуючы на прадпрыемстве."},  // a gerund in "-уючы"
      {"Лицо идентифицировано.", "Асоба ідэнтыфікавана."},        // of "-фицировать"
      {"Объект, возведенный без разрешения.", "Аб'ект, узведзены без дазволу."},  // of "-вести"
  };
  for (const auto& [russian, belarusian] : cases) {
    EXPECT_THAT(Translated({russian}, Language::kRussian), ElementsAre(belarusian)) << russian;
  }
  // The Belarusian speller holds a gerund as its own headword; the way back finds its verb.
  EXPECT_THAT(Translated({"Начиная с даты."}, Language::kRussian),
              ElementsAre("Пачынаючы з даты."));
  EXPECT_THAT(Translated({"Пачынаючы з даты."}, Language::kBelarusian),
              ElementsAre("Начиная с даты."));
  EXPECT_THAT(Translated({"Пакупнік прыватызаванага прадпрыемства."}, Language::kBelarusian),
              ElementsAre("Покупатель приватизированного предприятие."));
}

// An adjective that begins a sentence is read as in lower case, and one before its noun in the
// noun's gender, number and case, not as the noun or the comparative spelt like it; a short neuter
// form that is also an adverb is the adverb, whereas a participle keeps its long form.
TEST(TranslateSegments, ReadAnAdjectiveInTheFormOfItsNounAndAnAdverbAsAnAdverb) {
  const std::pair<std::string, std::string> cases[] = {
      {"Кассационной жалобы нет.", "Касацыйнай скаргі няма."},
      {"Случаи, предусмотренные настоящим Законом.", "Выпадкі, прадугледжаныя гэтым Законам."},
      {"По делам, указанным в настоящей статье.", "Па справах, указаных у гэтым артыкуле."},
      {"Субъект занимает доминирующее положение.", "Суб'ект займае дамінуючае становішча."},
      {"Он действует неправомерно.", "Ён дзейнічае неправамерна."},
      {"Решение принято.", "Рашэнне прынятае."},
      {"Если иное не установлено законом.", "Калі іншае не ўстаноўлена законам."},  // "іншы"
  };
  for (const auto& [russian, belarusian] : cases) {
    EXPECT_THAT(Translated({russian}, Language::kRussian), ElementsAre(belarusian)) << russian;
  }
  // In the case of its noun after the preposition, not in the instrumental; and a noun without a
  // preposition before it is in no locative.
  EXPECT_THAT(Translated({"У іншым парадку.", "Тавары, якія перамяшчаюцца.",
                          "Сума падатку вылічаецца.", "У належным стане."},
                         Language::kBelarusian),
              ElementsAre("В ином порядке.", "Товары, перемещающиеся.", "Сумма налога исчисляется.",
                          "В надлежащем состоянии."));
}

// An adjective or participle takes the gender of its noun in the language that it comes out in,
// before the noun or after the noun and its comma; a word after a clause of its own speaks of the
// noun before that clause, and one before an infinitive is a predicate.
TEST(TranslateSegments, PutAnAdjectiveInTheGenderOfItsNounInTheOtherLanguage) {
  const std::pair<std::string, std::string> from_russian[] = {
      {"Исковое заявление, поданное в суд.", "Іскавая заява, пададзеная ў суд."},
      {"Кража, совершенная группой лиц.", "Крадзеж, здзейснены групай асоб."},
      {"Вред, причиненный личности.", "Шкода, прычыненая"},
      {"Страховщик, получивший заявление, обязан.", ", абавязаны."},
      {"Капитан судна, получив сигнал, обязан следовать на помощь.", ", абавязаны "},
  };
  for (const auto& [russian, belarusian] : from_russian) {
    EXPECT_THAT(Translated({russian}, Language::kRussian), ElementsAre(HasSubstr(belarusian)))
        << russian;
  }
  const std::pair<std::string, std::string> from_belarusian[] = {
      {"Матываваная адмова.", "Мотивированный отказ."},
      {"Падзея, прадугледжаная дагаворам.", "Событие, предусмотренное договором."},
      {"Любы дакумент.", "Любой документ."},
  };
  for (const auto& [belarusian, russian] : from_belarusian) {
    EXPECT_THAT(Translated({belarusian}, Language::kBelarusian), ElementsAre(russian))
        << belarusian;
  }
}

// After a word that ends in a vowel, a word's "у" is "ў"; after a consonant or a sign it stays.
TEST(TranslateSegments, WriteTheShortUAfterAVowel) {
  EXPECT_THAT(Translated({"Контроль осуществляется в форме проверки.",
                          "Участок может быть предоставлен в собственность.",
                          "Декларация подается в установленный срок.", "Суд, в котором",
                          "Товары, ввозимые на территорию.",
                          "Гражданин признаётся уклоняющимся от призыва."},
                         Language::kRussian),
              ElementsAre("Кантроль ажыццяўляецца ў форме праверкі.",
                          "Участак можа быць нададзены ва ўласнасць.",
                          "Дэкларацыя падаецца ва ўстаноўлены тэрмін.", "Суд, у якім",
                          "Тавары, якія ўвозяцца на тэрыторыю.",  // unknown to the speller
                          // A Russian word that stays keeps its "у".
                          "Грамадзянін прызнаецца уклоняющимся ад прызыву."));
}

// Where the Belarusian speller holds a form with another stressed vowel than Apertium writes, the
// translation takes the speller's spelling, and the way back reads both.
TEST(TranslateSegments, WritesTheSpellersVariantOfAFormAndReadsItBack) {
  EXPECT_THAT(Translated({"Налоговый кодекс", "налоговым органом", "НАЛОГОВАЯ ПРОВЕРКА",
                          "мировое соглашение", "судовой журнал"},
                         Language::kRussian),
              ElementsAre("Падаткавы кодэкс", "падаткавым органам", "ПАДАТКАВАЯ ПРАВЕРКА",
                          "міравое пагадненне", "суднавы журнал"));
  EXPECT_THAT(Translated({"Падаткавы кодэкс", "падатковы кодэкс", "ПАДАТКАВАЯ ПРАВЕРКА"},
                         Language::kBelarusian),
              ElementsAre("Налоговый кодекс", "налоговый кодекс", "НАЛОГОВАЯ ПРОВЕРКА"));
}

TEST(TranslateSegments, LeavesUnknownWordsAndEverySignAsTheyAre) {
  std::string signs;
  for (int byte = 0; byte < 256; ++byte) {
    if (!IsLetter(static_cast<char>(byte))) signs += static_cast<char>(byte);
  }
  const std::string kept = ToUtf8(signs) + " [] [[x]] ^a/b<n>$ ~ убырмыр  Law iOS\t";
  EXPECT_THAT(Translated({kept + "налоги" + kept}, Language::kRussian),
              ElementsAre(kept + "падаткі" + kept));
  EXPECT_THAT(Translated({kept + "падаткі" + kept}, Language::kBelarusian),
              ElementsAre(kept + "налоги" + kept));
}

}  // namespace
}  // namespace vrk::language
