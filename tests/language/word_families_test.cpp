// Words that no dictionary holds whole reach the other language through a word that one holds: a
// compound through its rest, after a first part of its own, a reflexive verb through the verb
// without "-ся", and a noun through the adjective that it is made of. The sentences are none of the
// measured sets'.
#include <gtest/gtest.h>

#include "language/senses.h"

namespace vrk::language {
namespace {

TEST(WordFamilies, CarryACompoundThroughItsRest) {
  const Sense cases[] = {
      {"Туроператор заключает договор с туристом.", "тураператар заключае", "туроператор"},
      {"Учёт биоресурсов ведётся ежегодно.", "улік біярэсурсаў", "биоресурс"},
      {"Груз проходит фитосанитарный контроль.", "фітасанітарны кантроль", "фитосан"},
      {"Поставка виноматериалов из-за рубежа.", "пастаўка вінаматэрыялаў", "виноматер"},
      {"Межрегиональный центр.", "міжрэгіянальны цэнтр", "межрег"},
      // A rest that the glossary holds.
      {"Антикоррупционная экспертиза проектов.", "антыкарупцыйная экспертыза", "коррупц"},
      // "не" denies the rest.
      {"За непредставление отчёта налагается штраф.", "за непрадстаўленне", "непредставл"},
      // The speller reads the whole as a form of its rest, which is no other sense.
      {"Реестр негосударственных фондов.", "недзяржаўных", "негосударств"},
      // Unless the whole is a word of another sense: "неверагодны" is incredible, no unreliable.
      {"В заявлении указаны недостоверные данные.", "даныя", "неверагодн"},
      // A word that the dictionaries hold keeps their word.
      {"Неисполнение решения суда.", "невыкананне рашэння", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(WordFamilies, CarryAReflexiveVerbThroughThePlainOne) {
  const Sense into_belarusian[] = {
      {"Комиссии создаются при министерстве.", "камісіі ствараюцца", "создаются"},
      {"Разрешение аннулируется судом.", "анулюецца", "аннулир"},
      {"Сведения публикуются ежегодно.", "публікуюцца", "публикуются"},
  };
  ExpectSenses(into_belarusian, Language::kRussian);
  const Sense into_russian[] = {
      {"Дазвол анулюецца судом.", "аннулируется", "анулю"},
      {"Прадукцыя маркіруецца.", "маркируется", "маркіру"},
      // The plain verb keeps its form.
      {"Суд анулюе дазвол.", "аннулирует", "аннулируется"},
  };
  ExpectSenses(into_russian, Language::kBelarusian);
}

TEST(WordFamilies, MakeANounOfTheAdjectiveThatADictionaryHolds) {
  const Sense cases[] = {
      {"Обеспечивается открытость работы комиссии.", "забяспечваецца адкрытасць", "открытость"},
      {"Принцип подотчётности органа.", "падсправаздачнасці органа", "подотч"},
  };
  ExpectSenses(cases, Language::kRussian);
}

// Words of legislation that the bilingual dictionary lacks come from the glossary in every form.
TEST(WordFamilies, TakeTheGlossarysWordInEveryForm) {
  const Sense cases[] = {
      {"Представитель отсутствует на заседании.", "адсутнічае", "отсутств"},
      {"На заседании присутствовали свидетели.", "прысутнічалі", "присутств"},
      {"Это обстоятельство влияет на размер штрафа.", "уплывае", "влияет"},
      {"Приговор провозглашается в зале суда.", "абвяшчаецца", "провозгл"},
      {"Справка приобщается к материалам дела.", "далучаецца", "приобщ"},
      {"Возврат использованных средств.", "выкарыстаных сродкаў", "использ"},
      {"Погашение просроченной задолженности.", "пратэрмінаванай", "просроч"},
      {"Исполнение возложенных обязанностей.", "ўскладзеных абавязкаў", "возлож"},
      {"Превышен допустимый уровень шума.", "дапушчальны", "допустим"},
      {"Доступ к сети Интернет.", "інтэрнэт", "интернет"},
      {"Представитель сделал заявление.", "зрабіў заяву", "сделал"},
      {"Судебный исполнитель снимает арест.", "здымае арышт", "снимает"},
      // An adjective takes the gender of its Belarusian noun.
      {"Движимое имущество должника.", "рухомая маёмасць", "движим"},
  };
  ExpectSenses(cases, Language::kRussian);
}

}  // namespace
}  // namespace vrk::language
