// The word dictionary, and through it which indexes are open.
#include <malloc.h>

#include <random>

#include "fulltext/host.h"
#include "platform/file_system.h"

namespace vrk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The search's own code becomes the result's code. The words then come one at a time through their
// numbers, converted to UTF-8 and kept in the order in which the search returned them.
Result<std::vector<std::string>> LookUp(std::string_view mask, const char* field = "Text",
                                        uint16_t flags = 0) {
  Schala numbers{};
  Result<std::vector<std::string>> result = {
      VrkSearchWd(Words(mask).data(), &flags, &numbers, field, 0)};
  for (const uint32_t number : ToVector(numbers)) {
    char buffer[VRK_WORD_SIZE];
    char* word = buffer;
    // The call takes the address of a pointer, so the buffer needs a named one; the word is read
    // back from the buffer itself.
    EXPECT_EQ(VrkGetTermNumWd(number, &word), VRK_OK);
    result.value.push_back(ToUtf8(buffer));
  }
  return result;
}

// The count starts at 99, so a call that succeeds without writing a count shows up as 99 and
// cannot be mistaken for a count of 0.
uint32_t CountBy(decltype(VrkGetCountWd) call, std::string_view mask) {
  uint32_t count = 99;
  EXPECT_EQ(call(Words(mask).data(), nullptr, &count, "Text"), VRK_OK);
  return count;
}

Code TermCode(int32_t number) {
  char buffer[VRK_WORD_SIZE];
  char* word = buffer;
  return VrkGetTermNumWd(number, &word);
}

// Words come out in lower case, database by database and sorted within each, so "налог" is listed
// twice. The one-letter word "и" is not listed, and the 24 letters of "высокопревосходительство"
// are cut to their first 20.
TEST(Dictionary, ListsAndCountsTheWordsOfEachDatabase) {
  Installation site{TextDb(0, {"Налоги и налог"}), TextDb(1, {"налог высокопревосходительство"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // The installation has no database 5, and the opening succeeds all the same with the other two.
  ASSERT_EQ(VrkOpenWd("Text", Numbers({0, 5, 1})), VRK_OK);
  EXPECT_THAT(LookUp("*").value, ElementsAre("налог", "налоги", "высокопревосходитель", "налог"));
  EXPECT_THAT(LookUp("налоги", "Text", VRK_WORD_EXACT).value, ElementsAre("налоги"));
  // Neither -1 nor 0 names a word, and after a look-up that found a single word, neither does 2.
  for (const int32_t number : {-1, 0, 2}) EXPECT_EQ(TermCode(number), VRK_NO_WORD_DICTIONARY);
  EXPECT_THAT(LookUp("").value, IsEmpty());

  EXPECT_EQ(CountBy(Vrk_IsWordInWd, "нал*"), 2);
  EXPECT_EQ(CountBy(Vrk_IsWordInWd, "выс*"), 1);
  // This count adds up the databases: "налог" and "налоги" in database 0 and "налог" in database 1
  // make 3, where Vrk_IsWordInWd gives 2 for the same mask.
  EXPECT_EQ(CountBy(VrkGetCountWd, "нал*"), 3);
  EXPECT_EQ(TermCode(3), VRK_OK);
  EXPECT_EQ(VrkCloseWd("Text"), VRK_OK);
  EXPECT_EQ(TermCode(1), VRK_NO_WORD_DICTIONARY);
  // Closing dropped the word numbers, yet a search still reaches the word that only database 1
  // has, without another VrkOpenWd.
  EXPECT_THAT(LookUp("выс*").value, testing::SizeIs(1));

  ASSERT_EQ(VrkOpenWd("Text", Numbers({0})), VRK_OK);
  EXPECT_EQ(CountBy(VrkGetCountWd, "нал*"), 2);
  // The numbers of the search above do not outlive the new opening, and counting two words does
  // not make number 1 valid.
  EXPECT_EQ(TermCode(1), VRK_NO_WORD_DICTIONARY);
}

TEST(Dictionary, SaysWhyItHasNoWords) {
  Installation site{TextDb(0, {"налог"}), TextDb(1, {"налог"})};
  RemoveFile(IndexFile(site, 1, "id6"));
  // One index file is gone and another is cut to 100 bytes, but opening the installation reports
  // neither. They come to light only in the dictionary calls below.
  TruncateFile(IndexFile(site, 0, "id8"), 100);
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_EQ(LookUp("*").code, VRK_NO_WORD_DICTIONARY);
  EXPECT_EQ(VrkCloseWd("Text"), VRK_OK);

  ASSERT_EQ(VrkOpenWd("Text", Numbers({})), VRK_OK);
  // A dictionary opened over no databases is no error, but the count is left as it was, at
  // CountBy's 99.
  EXPECT_EQ(CountBy(VrkGetCountWd, "*"), 99);
  EXPECT_EQ(VrkOpenWd("Nothing", Numbers({0})), VRK_TEXT_SEARCH_FAILED);
  EXPECT_EQ(VrkOpenWd("Code_akt", Numbers({0, 1})), VRK_INDEX_MISSING);
  EXPECT_EQ(LookUp("*", "Code_akt").code, VRK_NO_WORD_DICTIONARY);
  // Num_pr is read from the id8 index, which is cut short in database 0. The opening accepts it
  // and the look-up is what fails, although database 1 has its file whole.
  EXPECT_EQ(VrkOpenWd("Num_pr", Numbers({0, 1})), VRK_OK);
  EXPECT_EQ(LookUp("*", "Num_pr").code, VRK_INDEX_MISSING);

  VrkEnd();
  EXPECT_EQ(LookUp("*").code, VRK_NO_WORD_DICTIONARY);
}

TEST(Dictionary, ManyMasksTakeNoMoreMemoryThanTheBudgetOfWordLookUps) {
#ifdef __SANITIZE_ADDRESS__
  // The measurement below reads glibc's own malloc statistics, which say nothing of memory handed
  // out by another allocator.
  GTEST_SKIP() << "the sanitiser's allocator keeps accounts of its own";
#endif
  // Words that no dictionary knows, so that every mask fits about one in twenty of them.
  const std::string letters = FromUtf8("абвгдежзийклмнопрстуфхцчшщыэюя");
  // The seed is fixed and the generator's sequence is laid down by the standard, so each run
  // builds the same 200 texts of 500 words.
  std::mt19937 random(3);
  std::vector<std::string> texts;
  for (int act = 0; act < 200; ++act) {
    std::string& text = texts.emplace_back();
    for (int word = 0; word < 500; ++word) {
      // In the converted string each letter is one byte, so an index from 0 to 29 picks a whole
      // letter. Words are 6 to 10 letters long.
      for (int length = 6 + random() % 5; length > 0; --length) text += letters[random() % 30];
      text += ' ';
    }
    text = ToUtf8(text);
  }
  Installation site{TextDb(0, texts)};
  ASSERT_EQ(site.Open(), VRK_OK);
  ASSERT_EQ(VrkOpenWd("Text", Numbers({0})), VRK_OK);

  const auto in_use = [] { return static_cast<int64_t>(mallinfo2().uordblks); };
  // Taken after the dictionary is open, so that only what the look-ups add is measured. The values
  // are signed because the difference may be negative.
  const int64_t before = in_use();
  // 28 by 28 letters make 784 different masks, so no count repeats an earlier one and each can add
  // to what is remembered.
  for (const char x : letters.substr(0, 28)) {
    for (const char y : letters.substr(0, 28)) {
      const std::string mask = ToUtf8(Concat("*", std::string(1, x), "*", std::string(1, y), "*"));
      EXPECT_GT(CountBy(VrkGetCountWd, mask), 1000u) << mask;
    }
  }
  // The remembered look-ups of all indexes may take 32 MB together.
  EXPECT_LT(in_use() - before, int64_t{40} << 20);
}

TEST(Dictionary, NeedsFullTextIndexes) {
  Installation site{Db(0, {"Vid_akt: 1"}, {.index_type = 2})};
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_EQ(VrkOpenWd("Text", Numbers({0})), VRK_WRONG_INDEX_TYPE);
  EXPECT_EQ(LookUp("*").code, VRK_WRONG_INDEX_TYPE);
}

/// Whether the text index of a database is open although no dictionary has opened it.
bool IsWarm(uint32_t database) {
  // Opening the dictionary of another field chooses the database without opening its text index,
  // so the look-up in Text succeeds only if something else has opened that index.
  VrkOpenWd("Code_akt", Numbers({database}));
  return LookUp("*", "Text").ok();
}

TEST(WarmUp, OpensTheTextIndexesUntilTheirDatabasesCloseOrReopen) {
  Installation site{TextDb(0, {"национальный"}), TextDb(1, {"aa"}), TextDb(2, {"aa"})};
  RemoveFile(IndexFile(site, 1, "tcf"));
  ASSERT_EQ(site.Open(), VRK_OPENED_WITH_ERRORS);
  EXPECT_FALSE(IsWarm(0));
  EXPECT_EQ(OpenTxtSearch(0), VRK_OK);
  // The call opened the indexes of databases 0 and 2 and still answered VRK_OK, although database
  // 1 has lost a file of its text index.
  EXPECT_THAT((std::vector{IsWarm(0), IsWarm(1), IsWarm(2)}), ElementsAre(true, false, true));

  ASSERT_EQ(VrkOpenBd_One(site.IniPath(2).c_str()), VRK_OK);
  // Reopening one database closes its own text index and leaves that of database 0 open.
  EXPECT_THAT((std::vector{IsWarm(0), IsWarm(2)}), ElementsAre(true, false));
  VrkCloseBd();
  VrkOpenBd(site.main_ini().c_str());
  EXPECT_FALSE(IsWarm(0));
}

TEST(WarmUp, FollowsTheOpeningExceptInASiblingProgram) {
  // There is no early return here, so both programs run the body. In the copy RerunAs answers
  // false, sibling is true and the index must be closed; in the ordinary program it must be open.
  const bool sibling = !RerunAs("my-dudovadiz.exe");
  Installation site{TextDb(0, {"aa"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_NE(IsWarm(0), sibling);
}

}  // namespace
}  // namespace vrk::test
