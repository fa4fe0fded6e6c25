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

// A passive predicate is the Russian short form, and it and its auxiliary agree with the Russian
// subject, whose gender may differ from the Belarusian one's.
TEST(IntoRussian, AgreesAPassivePredicateWithItsRussianSubject) {
  const Sense cases[] = {
      {"У заяве павінны быць выкладзены патрабаванні заяўніка.", "должны быть изложены",
       "изложенный"},
      {"Адмова ў рэгістрацыі павінна быць выкладзена ў пісьмовай форме.",
       "отказ в регистрации должен быть изложен", "должна"},
      {"Пастанова павінна быць матываванай.", "должно быть мотивированным", "должна"},
      {"Заява была пададзена ў суд.", "заявление было подано", "была"},
      {"Заява можа быць пададзена ў электронным выглядзе.", "может быть подано", "подана"},
      {"Рэшткі маёмасці будуць перададзены ўласніку.", "будут переданы", "переданный"},
      {"Дагавор можа быць скасаваны судом.", "может быть", "отмененный"},
      {"Дакументы павінны быць падпісаны кіраўніком.", "должны быть подписаны", "подписанный"},
      // A feminine subject keeps its own.
      {"Скарга павінна быць пададзена ў тэрмін.", "жалоба должна быть подана", "подано"},
  };
  ExpectSenses(cases, Language::kBelarusian);
}

}  // namespace
}  // namespace vrk::language
