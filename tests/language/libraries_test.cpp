// The language libraries as the engine loads and calls them.
#include <gtest/gtest.h>

#include <signal.h>
#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "fulltext/ipklotunit.h"
#include "language/lines.h"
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

// A Belarusian term of the law is searched in Russian texts by the Russian term, in whatever query:
// "пазоўная заява" finds "исковое заявление", and "шкода" "вред", though Russian has a rare
// "шкода" of its own.
TEST_F(Libraries, SearchABelarusianLegalTermByItsRussianTerm) {
  const QueryWord cases[] = {
      {"пазоўная", "исковой", "пазоўны"}, {"пазоўнай", "исковой", "пазоўны"},
      {"заява", "заявление", "заява"},    {"пазбаўленне", "лишение", "пазбаўленне"},
      {"шкода", "вред", "шкода"},         {"шкоды", "вред", "шкода"},
      {"исковое", "исковой", "іскавы"},
  };
  for (const DetectedLanguage query : {DetectedLanguage::kNone, DetectedLanguage::kBelarusian}) {
    for (const QueryWord& expected : cases) {
      EXPECT_EQ(AnswerFor(expected.word, query), expected.Answer()) << expected.word;
    }
  }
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

/// Translates a text through the engine's loader in a buffer with room to spare.
std::string TranslatedBuffer(LanguageLibraries& libraries, std::string_view text, int32_t direction,
                             const std::string& folder) {
  std::string buffer(text.size() * 3 + 1024, '\0');
  std::ranges::copy(text, buffer.begin());
  EXPECT_EQ(libraries.TranslateBuffer(buffer, direction, folder), VRK_OK);
  return std::string(FieldText(buffer));
}

// A line break ends a sentence as a host's text has it: the first noun after it is no genitive of
// the line before ("Суд." over "Решения суда" is "Рашэнні", not "Рашэння"), whatever the line ends.
TEST_F(Libraries, TranslateATextWholeAsItsLinesAlone) {
  std::vector<std::string> russian = {
      "Суд.", "Решения суда обжалуются.", "",
      "  ",   "Статья 12. Сроки",         "Жалоба подается в течение месяца."};
  for (const std::string& line : language::LinesOf(VRK_THIRD_LEGAL_SENTENCES)) {
    russian.push_back(line);
  }
  std::vector<std::string> alone;
  for (const std::string& line : russian) {
    alone.push_back(TranslatedBuffer(libraries, FromUtf8(line), 0, folder));
  }
  EXPECT_TRUE(ToUtf8(alone[1]).starts_with("Рашэнні суда ")) << ToUtf8(alone[1]);
  std::vector<std::string> belarusian_alone;
  for (const std::string& line : alone) {
    belarusian_alone.push_back(TranslatedBuffer(libraries, line, 1, folder));
  }
  for (const std::string_view end : {"\n", "\r\n"}) {
    for (const auto& [lines, translations, direction] :
         {std::tuple{std::vector<std::string>(), &alone, 0}, {alone, &belarusian_alone, 1}}) {
      std::string text, expected;
      for (size_t i = 0; i < russian.size(); ++i) {
        text += Concat(direction == 0 ? FromUtf8(russian[i]) : lines[i], end);
        expected += Concat((*translations)[i], end);
      }
      const std::string whole = TranslatedBuffer(libraries, text, direction, folder);
      EXPECT_EQ(ToUtf8(whole), ToUtf8(expected))
          << direction << (end.size() == 2 ? " CRLF" : " LF");
    }
  }
}

/// The processes that this one has started and not yet reaped.
std::vector<pid_t> Children() {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::string stat;
    std::getline(std::ifstream(entry.path() / "stat"), stat);
    // "pid (name) state ppid ...", where the name may hold blanks and brackets of its own.
    std::istringstream after_name(stat.substr(stat.rfind(')') + 1));
    std::string state;
    pid_t parent = 0;
    if (after_name >> state >> parent && parent == ::getpid()) {
      children.push_back(std::stoi(entry.path().filename().string()));
    }
  }
  return children;
}

// The translator's programs start with the first text, serve the texts after it, start again
// when they are killed, and end when the engine lets go of the library.
TEST_F(Libraries, KeepTheTranslatorRunningFromTextToTextUntilTheRelease) {
  ASSERT_TRUE(Children().empty());
  const std::string first = TranslatedBuffer(libraries, "Решения суда обжалуются."_cp, 0, folder);
  const std::vector<pid_t> running = Children();
  EXPECT_GT(running.size(), 5u);
  EXPECT_EQ(TranslatedBuffer(libraries, "налог"_cp, 0, folder), "падатак"_cp);
  EXPECT_EQ(Children(), running);
  for (const pid_t child : running) ::kill(child, SIGKILL);
  EXPECT_EQ(TranslatedBuffer(libraries, "Решения суда обжалуются."_cp, 0, folder), first);
  EXPECT_EQ(TranslatedBuffer(libraries, "аб падатках"_cp, 1, folder), "о налогах"_cp);
  EXPECT_FALSE(Children().empty());
  // A long text is shared out between more stages, which the release ends too.
  std::string lines, expected;
  for (int i = 0; i < 1000; ++i) {
    lines += "Решения суда обжалуются.\n"_cp;
    expected += first + "\n";
  }
  EXPECT_EQ(TranslatedBuffer(libraries, lines, 0, folder), expected);
  EXPECT_GT(Children().size(), running.size());
  libraries.Release();
  EXPECT_TRUE(Children().empty());
}

/// Bytes drawn from a fixed seed, mostly letters of both languages with their signs.
class RandomBytes {
 public:
  std::string Word(size_t most) {
    std::string word(Below(most + 1), '\0');
    for (char& letter : word) letter = Letter();
    return word;
  }

  size_t Below(size_t bound) {
    return std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
  }

 private:
  char Letter() {
    constexpr std::string_view kFrequent = "уўіиаяоыеё ,.-'\\/|_"_cp;
    if (Below(3) == 0) return kFrequent[Below(kFrequent.size())];
    return static_cast<char>(Below(3) == 0 ? Below(255) + 1 : 0xC0 + Below(64));
  }

  std::mt19937 random_{15};
};

TEST_F(Libraries, AnswerRandomWordsAndBuffersWithinTheirBounds) {
  RandomBytes random;
  constexpr DetectedLanguage kQueries[] = {DetectedLanguage::kNone, DetectedLanguage::kRussian,
                                           DetectedLanguage::kBelarusian};
  for (int i = 0; i < 3'000; ++i) {
    const std::string word = random.Word(i % 10 == 0 ? 100 : 12);
    const std::string answer = libraries.RQCreateQuery(folder, word, kQueries[i % 3]);
    EXPECT_TRUE(answer.empty() || answer.ends_with("_")) << ToUtf8(word);
  }
  // A buffer of exactly its size, with no zero byte to end its text.
  constexpr int32_t kDirections[] = {LanguageLibraries::kDetectDirection,
                                     LanguageLibraries::kRussianToBelarusian,
                                     LanguageLibraries::kBelarusianToRussian, 7};
  for (int i = 0; i < 300; ++i) {
    std::string text = random.Word(i % 10 == 0 ? 2'000 : 80);
    std::ranges::replace(text, '\0', ' ');
    if (text.empty()) continue;
    const auto buffer = std::make_unique<char[]>(text.size());
    std::ranges::copy(text, buffer.get());
    int32_t direction = kDirections[i % 4];
    const Code code = libraries.TranslateBuffer({buffer.get(), text.size()}, direction, folder);
    EXPECT_TRUE(code == VRK_OK || code == 1) << ToUtf8(text);
  }
}

}  // namespace
}  // namespace vrk
