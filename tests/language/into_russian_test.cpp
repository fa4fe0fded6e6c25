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
      {"Мае патрабаванні выкладзены ў заяве.", "мои требования", "имеет"},
      {"Мае правы парушаны адказчыкам.", "мои права", "имеет"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

}  // namespace
}  // namespace vrk::language
