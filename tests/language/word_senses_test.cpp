// A word of legislation takes the sense that the law means where its neighbours show it, keeps its
// other senses elsewhere, and comes out Belarusian where the dictionaries lack it. The sentences
// are none of the measured sets'.
#include <gtest/gtest.h>

#include "language/senses.h"

namespace vrk::language {
namespace {

TEST(WordSenses, TakeTheSenseThatTheNeighboursShow) {
  const Sense cases[] = {
      // The fauna is a world, "свет", as the flora is; peace stays "мір".
      {"Объекты животного мира охраняются законом.", "жывёльнага свету", "міру"},
      {"Договор о мире подписан сторонами.", "міры", "свет"},
      // What a product or a body is made of is its "склад", also after "о"; a train is "састаў".
      {"На упаковке указываются сведения о составе продукции.", "аб складзе", "саставе"},
      {"Комиссия принимает решение в полном составе.", "складзе", "саставе"},
      // A work is reproduced, "узнаўленне"; no record is played.
      {"Воспроизведение произведения допускается с согласия автора.", "знаўленне", "прайграв"},
      {"Запрещается воспроизведение государственного герба в искаженном виде.", "знаўленне",
       "прайграв"},
      // A state of health is morbid, "хваравіты"; a treatment may still be painful.
      {"Лицо с болезненными проявлениями осматривается врачом.", "хваравітымі", "балюч"},
      {"Больной испытывает болезненные ощущения.", "балюч", "хваравіт"},
      {"До полного выздоровления работник освобождается от работы.", "выздараўлення", "попраўк"},
      // Military honours are rendered, "аддача воінскіх пачэсцяў".
      {"Похороны проводятся с отданием воинских почестей.", "з аддачай воінскіх пачэсцяў",
       "отдани"},
      // Peoples are few in number, "малалікія"; "малаколькасны" is no Belarusian word.
      {"Права коренных малочисленных народов гарантируются.", "малалікіх", "малаколькасн"},
      // A dispute is resolved, "вырашаецца"; what is permitted stays "дазваляецца".
      {"Споры разрешаются в судебном порядке.", "спрэчкі вырашаюцца", "дазваля"},
      {"Спор разрешается судом.", "вырашаецца", "дазваля"},
      {"Курение разрешается в отведенных местах.", "дазваляецца", "вырашаецца"},
      // Exceptions that a law makes are "выключэнні"; what is seized stays "выманне".
      {"Закон применяется с изъятиями, предусмотренными настоящей статьей.", "з выключэннямі",
       "выманн"},
      {"Обыск производится с изъятием документов.", "выманнем", "выключэнн"},
      // A thing used for its purpose is used "па прызначэнні".
      {"Земельный участок используется по назначению.", "па прызначэнні", "назначэнн"},
      // Old age stays old where the stages read the word.
      {"Суд учитывает преклонный возраст подсудимого.", "пажылы ўзрост", "праклеен"},
      {"Лица преклонного возраста имеют право на льготы.", "пажылога ўзросту", "праклеен"},
  };
  ExpectSenses(cases, Language::kRussian);
}

}  // namespace
}  // namespace vrk::language
