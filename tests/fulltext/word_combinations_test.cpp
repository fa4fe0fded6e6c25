/*
 * Checks the search that ranks documents by how many of the query's words stand close together,
 * where a part of the words can be enough. Texts are built with words at chosen positions, and
 * answers are compared in order, because the order is the ranking. The search also depends on
 * earlier calls: a text condition can leave its words for it, and the current database decides
 * where its temporary file goes.
 */
#include <filesystem>
#include <map>

#include "api/library.h"
#include "engine/store_format.h"
#include "fulltext/host.h"
#include "fulltext/text_search.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace vrk::test {
namespace {

using testing::IsEmpty;

/// A text with the words at those positions, and filling between them.
std::string Placed(const std::map<int, std::string>& words) {
  // Positions count from 1 and the text ends at the last one given, so the map must not be empty.
  std::string text;
  for (int position = 1; position <= words.rbegin()->first; ++position) {
    text += (words.contains(position) ? words.at(position) : "zzz") + " ";
  }
  return text;
}

Result<DocumentList> Combine(std::string_view words, const NumberList& databases = {0},
                             const DocumentList& restriction = {}) {
  SchalaE hits;
  const Code code =
      VrkSearchTextBd_WComb(Words(words).data(), Numbers(databases), Documents(restriction), &hits);
  return {code, ToVector(hits)};
}

DocumentList OfFirst(std::initializer_list<uint32_t> records) {
  DocumentList documents;
  for (const uint32_t record : records) documents.push_back({0, record});
  return documents;
}

TEST(WordCombinations, RankByTheFirstRunThatIsEnough) {
  Installation site{TextDb(
      0,
      {Placed({{10, "aa"}, {14, "bb"}, {40, "cc"}}), Placed({{10, "aa"}, {17, "bb"}, {24, "cc"}}),
       Placed({{10, "cc"}, {16, "bb"}, {22, "aa"}}),
       Placed({{1, "aa"}, {2, "bb"}, {20, "aa"}, {21, "bb"}, {22, "cc"}}), "aa aa aa", "zzz"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  StopP();  // A request from before the call does not count.
  // Two of the three words are enough. Record 3 has all of them in steps of 6 and leads. Record 4
  // counts by its first pair, though a full run follows, and record 2 is out with steps of 7.
  EXPECT_EQ(Combine("aa bb cc").value, OfFirst({3, 1, 4}));
  EXPECT_EQ(Combine("aa bb cc", {0, 9, 0}, OfFirst({4, 2, 3})).value, OfFirst({3, 4}));
  EXPECT_EQ(Combine("aa bb").value, OfFirst({1, 2, 3, 4, 5}));
  EXPECT_EQ(Combine("d e f aa bb cc").value, OfFirst({2, 3, 4}));
  // Of these 16 words the texts have three, which is too few. With "cc" in place of "q" they have
  // four, which is enough, until a 17th word raises the need again.
  EXPECT_EQ(Combine("d e f g h j k l m n o p q aa bb zzz").value, DocumentList());
  EXPECT_EQ(Combine("d e f g h j k l m n o p cc aa bb zzz").value, OfFirst({1, 2, 3, 4}));
  EXPECT_EQ(Combine("d e f g h j k l m n o p q cc aa bb zzz").value, DocumentList());
  EXPECT_THAT(ListFolder(site.Paths(0).temp_folder),
              testing::Not(testing::Contains("SearchTxtIdx.tmp")));
}

TEST(WordCombinations, LeaveDeletedDocumentsOut) {
  builder::Database database = TextDb(0, {"aa bb", "aa bb"});
  database.acts[0].Add("Deleted", 1);
  Installation site{database};
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_EQ(Combine("aa bb").value, OfFirst({2}));
}

TEST(WordCombinations, TakeTheWordsOfTheLastTextCondition) {
  Installation site{
      TextDb(0, {"Министерство иностранных дел", "Министерство внутренних дел", "мид", "дело"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_EQ(Combine("мид").value, OfFirst({3}));
  InText("мид", 3);
  // The condition has left the full name behind: record 1 has its three words, record 2 two of
  // them, record 4 only one.
  EXPECT_EQ(Combine("мид").value, OfFirst({1, 2}));
  EXPECT_THAT(Records(TextQuery(&ZAPROS1::Text, "", 3)), testing::SizeIs(4));
  EXPECT_THAT(Combine("").value, IsEmpty());

  EXPECT_EQ(Combine("внутренних дел").value, OfFirst({1, 2, 4}));
  InText("внутренних дел", 3);
  EXPECT_EQ(Combine("внутренних дел").value, OfFirst({2}));
}

TEST(WordCombinations, KeepApartTheDocumentsOfOneGroupBeyondHalfAMillion) {
  std::vector<std::string> texts;
  DocumentList three, two;
  for (uint32_t record = 1; record <= 300; ++record) {
    texts.push_back(record % 3 == 0 ? "aa bb cc" : record % 3 == 1 ? "aa zzz cc" : "zzz bb");
    if (record % 3 != 2) (record % 3 == 0 ? three : two).push_back({1, record});
  }
  Installation site{TextDb(0, {"zzz"}), TextDb(1, texts)};
  // Counted on from 524,200, the 300 records of database 1 run past 524,288, which is 2 to the
  // 19th.
  EditFile(site.File(0, ".ptr"),
           [](std::string& bytes) { bytes.resize(524'200 * sizeof(RecordPointer)); });
  ASSERT_EQ(site.Open(), VRK_OK);
  // Documents with all three words come first, then those with two; "zzz bb" has too few.
  three.insert(three.end(), two.begin(), two.end());
  EXPECT_EQ(Combine("aa bb cc", {1, 0}).value, three);
}

TEST(WordCombinations, ReportWhatKeepsThemFromAWholeAnswer) {
  Installation site{TextDb(0, {"aa"}), TextDb(1, {"aa"}), TextDb(2, {"aa"})};
  std::filesystem::remove(NativePath(site.Paths(2).temp_folder));
  TruncateFile(IndexFile(site, 1, "tcf"), 100);
  ASSERT_EQ(site.Open(), VRK_OK);
  // One unreadable index empties the whole answer, even the hit in database 0.
  const auto [code, documents] = Combine("aa", {0, 1, 2});
  EXPECT_EQ(code, VRK_TEXT_INDEX_MISSING);
  EXPECT_THAT(documents, IsEmpty());

  StopP();  // The export would clear this, so the search is called as the staged search calls it.
  EXPECT_EQ(SearchWordCombinations(TheLibrary().full_text, Words("aa"), {0}, {}).code,
            VRK_CANCELLED);
  EXPECT_FALSE(FileExists(JoinPath(site.Paths(0).temp_folder, "SearchTxtIdx.tmp")));

  // This makes database 2 current, whose temporary folder was removed, so a search of database 0
  // now fails.
  ASSERT_EQ(VrkGetRecBd({2, 1}), VRK_OK);
  EXPECT_EQ(Combine("aa").code, VRK_TEMP_INDEX_FAILED);
}

}  // namespace
}  // namespace vrk::test
