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

}  // namespace
}  // namespace vrk::language
