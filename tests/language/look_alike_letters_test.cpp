// Latin letters that look Cyrillic come out as the Cyrillic letters of the word around them.
#include "companions/language/look_alike_letters.h"

#include <gtest/gtest.h>

#include <string>

#include "language/senses.h"
#include "language/translated.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {
namespace {

std::string Mended(std::string_view utf8, Language language) {
  return ToUtf8(WithCyrillicLookAlikes(FromUtf8(utf8), language));
}

TEST(LookAlikeLetters, BecomeCyrillicInsideCyrillicWordsAlone) {
  struct Case {
    std::string_view written;
    Language language;
    std::string_view mended;
  };
  // The Latin letters that the dictionaries write inside Cyrillic words, of each kind that they
  // hold: a Belarusian "a" and "i", a Russian "c" and "e", at the start, inside and at the end.
  const Case cases[] = {
      {"па aсобным галінам", Language::kBelarusian, "па асобным галінам"},
      {"не абводзaцца", Language::kBelarusian, "не абводзацца"},
      {"дзейнасцi і адукацыi", Language::kBelarusian, "дзейнасці і адукацыі"},
      {"Iнструкцыя", Language::kBelarusian, "Інструкцыя"},
      {"об агресcии и тeмноте", Language::kRussian, "об агрессии и темноте"},
      {"cближе", Language::kRussian, "сближе"},
      {"ПOРЯДOК", Language::kRussian, "ПОРЯДОК"},
      // Latin words keep their letters, and so does a word with a letter that looks like none.
      {"стандарт ISO и Wi-Fi", Language::kRussian, "стандарт ISO и Wi-Fi"},
      {"мурашекаFV", Language::kRussian, "мурашекаFV"},
      {"пункт 3a", Language::kRussian, "пункт 3a"},
      // Russian has no "і" to give a Latin "i".
      {"дiя", Language::kRussian, "дiя"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mended(c.written, c.language), c.mended) << c.written;
  }
}

TEST(LookAlikeLetters, LeaveNoLatinLetterInATranslatedWord) {
  // The generator writes the dative and the instrumental of "асобны" with a Latin "a"; the words
  // meant here are all Cyrillic.
  const Sense cases[] = {
      {"Государство оказывает поддержку отдельным предприятиям.", "асобным", ""},
      {"Льгота предоставляется отдельной категории граждан.", "асобнай", ""},
      {"Субсидия выдается отдельному заявителю.", "асобнаму", ""},
  };
  ExpectSenses(cases, Language::kRussian);
}

}  // namespace
}  // namespace vrk::language
