// Terms of legislation whose sense its company shows, and words that the dictionaries carry over
// wrongly or leave in the other language. The sentences are none of the measured sets'.
#include <gtest/gtest.h>

#include "language/senses.h"
#include "language/translated.h"

namespace vrk::language {
namespace {

TEST(LegalTerms, KeepTheSenseThatChangesTheRule) {
  const Sense cases[] = {
      // One stays in a place; piercing sounds alike.
      {"Иностранцы вправе пребывать в пограничной зоне.", "знаходзіцца", "прабіва"},
      {"Он пребывал в санатории две недели.", "знаходзіўся", "прабіва"},
      {"Делегация пребывала в столице.", "знаходзілася", "прабіва"},
      // A dispute is resolved wherever the sentence names it; what is permitted stays so.
      {"Споры участников фонда о распределении прибыли разрешаются арбитражным судом.",
       "вырашаюцца", "дазваляюцца"},
      {"Разногласия по проекту бюджета разрешаются согласительной комиссией.", "вырашаюцца",
       "дазваляюцца"},
      {"Въезд транспорта на стоянку разрешается с семи часов.", "дазваляецца", "вырашаецца"},
      // Society at large beside the state and the citizens; a company elsewhere.
      {"Депутат отвечает перед избирателями, государством и обществом.", "грамадствам",
       "таварыствам"},
      {"Институты гражданского общества участвуют в обсуждении.", "грамадзянскага грамадства",
       "таварыства"},
      {"Акции общества размещаются по подписке.", "таварыства", "грамадства"},
      // Trees and shrubs are removed, no moving away.
      {"Арендатор, самовольно удаливший кустарники, уплачивает штраф.", "выдаліў", "аддалі"},
      {"Собственник участка вправе удалить сухие деревья.", "выдаліць", "аддаліць"},
      // Capacity, no strength; felling, communities and insolvency.
      {"Генерирующие мощности станции вводятся в эксплуатацию.", "магутнасці", "моцнасц"},
      {"Порядок проведения санитарных рубок утверждается министерством.", "высечак", "рубок"},
      {"Охране подлежат редкие растительные сообщества.", "супольнасці", "супольніцтв"},
      {"Суд признал предприятие несостоятельным.", "неплацежаздольным", "неўгрунтаван"},
      // Valuables are released from a reserve; a leave stays a leave.
      {"Отпуск материальных ценностей производится по распоряжению.", "адпуск матэрыяльных",
       "водпуск"},
      {"Работнику предоставляется ежегодный отпуск.", "водпуск", "адпуск"},
  };
  ExpectSenses(cases, Language::kRussian);
}

TEST(LegalTerms, KeepTheirSenseOnTheWayBack) {
  const Sense cases[] = {
      // "выдалі" is the past of "выдаць", no command to remove.
      {"Банкі, якія выдалі крэдыты, паведамляюць аб гэтым.", "выдавшие", "удал"},
      {"Лясніцтва выдаліла сухія дрэвы.", "удалил", ""},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

}  // namespace
}  // namespace vrk::language
