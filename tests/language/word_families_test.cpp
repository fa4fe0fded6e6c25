// Words that no dictionary holds whole reach the other language through a word that one holds: a
// compound through its rest, after a first part of its own, a reflexive verb through the verb
// without "-ся", and a noun through the adjective that it is made of. The sentences are none of the
// measured sets'.
#include <gtest/gtest.h>

#include "language/translated.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

struct Rendering {
  std::string sentence;
  std::string meant;      ///< what the translation holds, in lower case
  std::string not_meant;  ///< what it must not hold; empty for nothing
};

void ExpectRenderings(std::span<const Rendering> cases, Language from) {
  std::vector<std::string> sentences;
  for (const Rendering& rendering : cases) sentences.push_back(rendering.sentence);
  const std::vector<std::string> translations = Translated(sentences, from);
  for (size_t i = 0; i < cases.size(); ++i) {
    const std::string translation = ToUtf8(ToLower(FromUtf8(translations[i])));
    const bool unmeant = !cases[i].not_meant.empty() && Contains(translation, cases[i].not_meant);
    EXPECT_TRUE(Contains(translation, cases[i].meant) && !unmeant)
        << cases[i].sentence << " -> " << translations[i];
  }
}

TEST(WordFamilies, CarryACompoundThroughItsRest) {
  const Rendering cases[] = {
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
  ExpectRenderings(cases, Language::kRussian);
}

TEST(WordFamilies, CarryAReflexiveVerbThroughThePlainOne) {
  const Rendering into_belarusian[] = {
      {"Комиссии создаются при министерстве.", "камісіі ствараюцца", "создаются"},
      {"Разрешение аннулируется судом.", "анулюецца", "аннулир"},
      {"Сведения публикуются ежегодно.", "публікуюцца", "публикуются"},
  };
  ExpectRenderings(into_belarusian, Language::kRussian);
  const Rendering into_russian[] = {
      {"Дазвол анулюецца судом.", "аннулируется", "анулю"},
      {"Прадукцыя маркіруецца.", "маркируется", "маркіру"},
      // The plain verb keeps its form.
      {"Суд анулюе дазвол.", "аннулирует", "аннулируется"},
  };
  ExpectRenderings(into_russian, Language::kBelarusian);
}

TEST(WordFamilies, MakeANounOfTheAdjectiveThatADictionaryHolds) {
  const Rendering cases[] = {
      {"Обеспечивается открытость работы комиссии.", "забяспечваецца адкрытасць", "открытость"},
      {"Принцип подотчётности органа.", "падсправаздачнасці органа", "подотч"},
  };
  ExpectRenderings(cases, Language::kRussian);
}

// Words of legislation that the bilingual dictionary lacks come from the glossary in every form.
TEST(WordFamilies, TakeTheGlossarysWordInEveryForm) {
  const Rendering cases[] = {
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
  ExpectRenderings(cases, Language::kRussian);
}

}  // namespace
}  // namespace vrk::language
