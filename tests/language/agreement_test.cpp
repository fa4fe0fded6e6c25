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
  // A noun that the analyser lacks and a plural one are no one key of the clauses remembered.
  const Sense cases[] = {
      {"Инвалидам, получившим увечье, выплачивается пособие.", "атрымаў", ""},
      {"Гражданам, получившим увечье, выплачивается пособие.", "грамадзянам, якія атрымалі", ""},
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
      // The first noun after a transitive participle is its object, and a preposition's noun is
      // the preposition's: neither is the participle's noun.
      {"Член кооператива, полностью внесший паевой взнос, приобретает право.", "паявы ўзнос,",
       "ўзнос, які"},
      {"Лица, несвоевременно внесшие плату за услуги, уплачивают пени.", "асобы, ",
       "паслугі, якія"},
      // A participle alone before its noun stays an adjective.
      {"Действующее законодательство применяется.", "дзейнае заканадаўства", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

}  // namespace
}  // namespace vrk::language
