// The language libraries as the engine loads and calls them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "fulltext/ipklotunit.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "support/scratch.h"

namespace vrk {
namespace {

class Libraries : public testing::Test {
 protected:
  /// The query translator's answer for a UTF-8 word, in UTF-8.
  std::string AnswerFor(const std::string& word, DetectedLanguage query = DetectedLanguage::kNone) {
    return ToUtf8(libraries.RQCreateQuery(folder, FromUtf8(word), query));
  }

  test::ScratchFolder scratch;
  const std::string folder = scratch.path();
  LanguageLibraries libraries;
};

/// A query word and the two dictionary forms that the translator gives for it.
struct QueryWord {
  std::string word, russian, belarusian;

  std::string Answer() const { return russian + "_\r\n " + belarusian + "_"; }
};

TEST_F(Libraries, GiveAQueryWordItsRussianAndBelarusianForm) {
  const QueryWord cases[] = {
      {"книжек", "книжка", "кніжка"},
      {"Налог", "налог", "падатак"},
      {"языках", "язык", "мова"},  // a legal term, though Belarusian has the word too
      {"кніжак", "книжка", "кніжка"},
      {"трудовых", "трудовой", "працоўны"},          // from the glossary
      {"нормативных", "нормативный", "нарматыўны"},  // a cognate
      {"інструкцыі", "инструкция", "інструкцыя"},
      {"добавленную", "добавленный", "дабаўлены"},  // the form that leads to the verb as well
      {"стали", "стали", "сталь"},                  // neither of its forms finds the other
      {"час", "час", "час"},                        // a word of both is translated for neither
      {"ндс", "ндс", "ндс"},
      {"бакоў", "сторона", "бакі"},        // parties
      {"пазоўніка", "истец", "пазоўнік"},  // from the glossary's own forms
  };
  for (const QueryWord& expected : cases) {
    EXPECT_EQ(AnswerFor(expected.word), expected.Answer());
  }
  for (const std::string_view word : {"бырмыр"_cp, "налог*"_cp, "2004"_cp, ""_cp}) {
    EXPECT_EQ(libraries.RQCreateQuery(folder, word), "") << ToUtf8(word);
  }
}

TEST_F(Libraries, ReadAWordThatBothLanguagesSpellAsBelarusianInABelarusianQuery) {
  const QueryWord cases[] = {
      {"бок", "сторона", "бок"},
      {"справа", "дело", "справа"},
      {"закон", "закон", "закон"},
      {"налог", "налог", "падатак"},  // Belarusian lacks the word
  };
  // Asked first in a Russian query, the word keeps its Russian reading there alone.
  EXPECT_EQ(AnswerFor("справа"), "справа_\r\n справа_");
  for (const QueryWord& expected : cases) {
    EXPECT_EQ(AnswerFor(expected.word, DetectedLanguage::kBelarusian), expected.Answer());
  }
  EXPECT_EQ(AnswerFor("бок"), "бок_\r\n бок_");
}

TEST_F(Libraries, StartTheQueryTranslatorOnlyWithItsFolderAndAgainAfterARelease) {
  EXPECT_EQ(libraries.RQCreateQuery("missing", "налог"_cp), "");
  EXPECT_NE(libraries.RQCreateQuery(folder, "налог"_cp), "");
  EXPECT_NE(libraries.RQCreateQuery("missing", "налог"_cp), "");
  libraries.Release();
  EXPECT_EQ(libraries.RQCreateQuery("missing", "налог"_cp), "");
  EXPECT_NE(libraries.RQCreateQuery(folder, "налог"_cp), "");
}

TEST_F(Libraries, DetectALanguageOnlyWhenSure) {
  using enum DetectedLanguage;
  const std::pair<std::string, DetectedLanguage> cases[] = {
      {"трудовая книжка ", kRussian},
      {"закон о труде ", kRussian},
      {"закон аб працы ", kBelarusian},
      {"кнiжка ", kBelarusian},
      {"закон ", kNone},
      {"книжка кніжка ", kNone},
      {"бырмыр 2004 iso ", kNone},
      {"", kNone},
  };
  for (const auto& [text, language] : cases) {
    EXPECT_EQ(libraries.DetectLanguage(folder, FromUtf8(text)), language) << text;
  }
}

TEST_F(Libraries, TranslateABufferInTheDetectedDirectionAndCutWhatDoesNotFit) {
  char buffer[16];
  FillField(buffer, "аб падатках"_cp);
  int32_t direction = LanguageLibraries::kDetectDirection;
  ASSERT_EQ(libraries.TranslateBuffer(buffer, direction, folder), VRK_OK);
  EXPECT_EQ(direction, LanguageLibraries::kBelarusianToRussian);
  EXPECT_EQ(std::string(buffer, 16), Concat("о налогах"_cp, std::string(7, '\0')));

  char full[5];
  FillField(full, "налог"_cp);
  direction = LanguageLibraries::kRussianToBelarusian;
  ASSERT_EQ(libraries.TranslateBuffer(full, direction, folder), VRK_OK);
  EXPECT_EQ(FieldText(full), "пада"_cp);
}

TEST_F(Libraries, LeaveTheTextWhenTheyCannotTranslate) {
  char buffer[16];
  FillField(buffer, "налог"_cp);
  int32_t direction = 7;
  EXPECT_EQ(libraries.TranslateBuffer(buffer, direction, folder), 1);

  const std::string search_path = std::getenv("PATH");
  ::setenv("PATH", folder.c_str(), 1);
  direction = LanguageLibraries::kRussianToBelarusian;
  EXPECT_EQ(libraries.TranslateBuffer(buffer, direction, folder), 1);
  ::setenv("PATH", search_path.c_str(), 1);
  EXPECT_EQ(FieldText(buffer), "налог"_cp);

  EXPECT_EQ(libraries.TranslateFile("missing.txt", "out.txt", folder), 1);
  EXPECT_FALSE(FileExists("out.txt"));
}

TEST_F(Libraries, WriteAFileWholeAndPadded) {
  test::PutFile("in.txt", "налог"_cp);
  ASSERT_EQ(libraries.TranslateFile("in.txt", "out.txt", folder), VRK_OK);
  EXPECT_EQ(test::GetFile("out.txt"), Concat("падатак"_cp, std::string(5 + 1024 - 7, '\0')));

  std::string text, translation;
  for (int line = 0; line < 600; ++line) {
    text += "налог\r\n"_cp;
    translation += "падатак\r\n"_cp;
  }
  test::PutFile("in.txt", text);
  ASSERT_EQ(libraries.TranslateFile("in.txt", "out.txt", folder), VRK_OK);
  EXPECT_EQ(test::GetFile("out.txt"), translation + '\0');
}

}  // namespace
}  // namespace vrk
