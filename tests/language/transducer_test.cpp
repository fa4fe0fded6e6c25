// The walks that several spellings of one word share must find what a walk for each finds.
#include "companions/language/transducer.h"

#include <gtest/gtest.h>

#include "companions/language/spelling.h"
#include "language/lines.h"
#include "language/translated.h"
#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::language {

bool operator==(const Reading& a, const Reading& b) {
  return a.headword == b.headword && a.output == b.output;
}

namespace {

std::string DataFile(std::string_view direction, std::string_view kind) {
  return Concat(VRK_APERTIUM_FOLDER, "/", direction, ".", kind, ".bin");
}

/// Words of legislation in the language, in the code page, each with its spellings, and a few
/// spellings that part late, early or not at all.
std::vector<std::vector<std::string>> SpellingsToTry(Language language) {
  std::vector<std::vector<std::string>> cases = {
      {},
      {FromUtf8("закон")},
      {FromUtf8("закон"), FromUtf8("зак"), FromUtf8("законы"), FromUtf8("закон"), ""},
      {"", FromUtf8("закон")}};
  std::vector<std::string> texts;
  for (const char* file : {VRK_LEGAL_SENTENCES, VRK_SEVENTH_LEGAL_SENTENCES}) {
    for (std::string& line : LinesOf(file)) texts.push_back(std::move(line));
  }
  if (language == Language::kBelarusian) texts = Translated(texts, Language::kRussian);
  for (const std::string& utf8 : texts) {
    const std::string text = FromUtf8(utf8);
    for (const std::string_view word : WordsOf(text)) {
      cases.push_back(DictionarySpellings(PlainSpelling(word), language));
    }
  }
  return cases;
}

TEST(Transducer, FindsForEachSpellingWhatAWalkOfItsOwnFinds) {
  for (const auto& [direction, language] :
       {std::pair{"rus-bel", Language::kRussian}, std::pair{"bel-rus", Language::kBelarusian}}) {
    const Transducer analyser(DataFile(direction, "automorf"));
    const Transducer bilingual(DataFile(direction, "autobil"));
    size_t readings = 0;
    for (const std::vector<std::string>& spellings : SpellingsToTry(language)) {
      const auto analysed = analyser.AnalyseEach(spellings);
      const auto translated = bilingual.TranslateEach(spellings);
      ASSERT_EQ(analysed.size(), spellings.size());
      ASSERT_EQ(translated.size(), spellings.size());
      for (size_t i = 0; i < spellings.size(); ++i) {
        EXPECT_EQ(analysed[i], analyser.Analyse(spellings[i])) << ToUtf8(spellings[i]);
        EXPECT_EQ(translated[i], bilingual.Translate(spellings[i])) << ToUtf8(spellings[i]);
        readings += analysed[i].size();
      }
    }
    EXPECT_GT(readings, 1000u) << direction;  // the dictionaries were read
  }
}

}  // namespace
}  // namespace vrk::language
