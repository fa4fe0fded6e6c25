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

}  // namespace
}  // namespace vrk::language
