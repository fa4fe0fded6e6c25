// The status filter, form lists, registration numbers and court decisions.
#include <gmock/gmock.h>

#include "api/library.h"
#include "platform/file_system.h"
#include "search/answers.h"
#include "search/reg_numbers.h"
#include "search/status_filter.h"

namespace vrk {
namespace {

using namespace test;
using testing::ElementsAre;

// The day asked about is 15.06.2020. An act whose D_end is that same day has already lost force
// (document 2), while one ending on the 16th is still in force (3). Document 5, with D_vvod on the
// 16th, is both in force and not yet in force.
TEST(StatusFilter, JudgesByTheDay) {
  Installation site{CardDb(0, {"D_end: 14.06.2020", "D_end: 15.06.2020", "D_end: 16.06.2020",
                               "D_vvod: 15.06.2020", "D_vvod: 16.06.2020", "Deleted: 1", ""})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // The list goes in descending with 1 given twice, so the expected values also show that a real
  // filter sorts, drops the repeat and leaves out deleted document 6.
  const auto filter = [](uint16_t status) {
    return FilterByStatus(TheLibrary().search, *TheLibrary().engine.databases.current(),
                          {6, 5, 4, 3, 2, 1, 1}, status, PackDate("15.06.2020"))
        .value;
  };
  EXPECT_THAT(filter(VRK_LOST_FORCE), ElementsAre(1, 2));
  EXPECT_THAT(filter(VRK_IN_FORCE), ElementsAre(3, 4, 5));
  EXPECT_THAT(filter(VRK_NOT_YET_IN_FORCE), ElementsAre(5));
  // A status of 2 filters nothing: the list comes back in its own order, with the repeat and the
  // deleted document.
  EXPECT_THAT(filter(2), ElementsAre(6, 5, 4, 3, 2, 1, 1));
}

TEST(StatusFilter, GroupsByDatabaseAndReportsAFailure) {
  const std::vector<std::string> acts = {"", "D_end: 01.01.2001", "D_end: 01.01.2999"};
  Installation site{CardDb(5, acts), CardDb(0, acts)};
  ASSERT_EQ(site.Open(), VRK_OK);
  Answer out;
  auto list = Documents({{5, 3}, {0, 2}, {9, 1}, {0, 1}, {5, 1}});
  // Document 9:1 drops out because database 9 is not installed, and 0:2 because it ended in 2001.
  EXPECT_EQ(out(VrkSps_Status(VRK_IN_FORCE, list, out)), "0:1 5:1 5:3");
  EXPECT_EQ(out(VrkSps_Status(3, list, out)), "5:3 0:2 9:1 0:1 5:1");

  RemoveFile(site.File(0, "D_end"));
  // A missing index in database 0 gives code 7 but does not lose the documents of database 5.
  EXPECT_EQ(out(VrkSps_Status(VRK_IN_FORCE, list, out)), "code 7 5:1 5:3");
  // This form is answered from database 5 here: it succeeds while D_end is missing from database
  // 0, and fails once that of 5 is damaged.
  EXPECT_EQ(out(VrkSps_Status_One(VRK_LOST_FORCE, Numbers({1, 2}), out)), "2");
  DamageFirstPage(site.File(5, "D_end"));
  EXPECT_EQ(out(VrkSps_Status_One(VRK_LOST_FORCE, Numbers({1, 2}), out)), "code 7");
}

TEST(FormLists, NeedBothIndexesAndKeepDeletedDocuments) {
  Installation site{CardDb(0, {"Form: 1", "Ist_form: 1", "Form: 1 | Deleted: 1"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  Answer out;
  EXPECT_EQ(out(VrkSpsForm(VRK_FORMS, nullptr, out)), "1 3");
  EXPECT_EQ(out(VrkSpsForm(VRK_FORMS, Numbers({2, 3}), out)), "3");
  EXPECT_EQ(out(VrkSpsForm(VRK_FORM_SOURCES, nullptr, out)), "2");
  // An unknown kind of list gives an empty list and no error code.
  EXPECT_EQ(out(VrkSpsForm(3, nullptr, out)), "");
  RemoveFile(site.File(0, "ist_frm.id1"));
  EXPECT_EQ(out(VrkSpsForm(VRK_FORMS, nullptr, out)), "code 7");
}

TEST(RegistrationNumbers, GoToTheFirstDatabaseThatHoldsThem) {
  Installation site{CardDb(5, {"Reg_num: both", "Reg_num: gone | Deleted: 1"}),
                    CardDb(1, {"Reg_num: gone", "Reg_num: both", "Reg_num: abcdefghijklm"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  Answer out;
  // Each number takes exactly 13 bytes. Shorter ones are padded with the vector's zeros, and a
  // 13-character one has no terminator.
  const auto look_up = [&](const std::vector<std::string>& numbers) {
    std::vector<char> items(13 * numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i].copy(&items[13 * i], 13);
    return out(VrkGetNumZapFromRegNum_Sps(items.data(), numbers.size(), out));
  };
  // An earlier failure of the database has no bearing on a lookup.
  ASSERT_EQ(VrkGetRecBd({5, 9}), VRK_BAD_RECORD);
  // Case is ignored and a blank ends the number, so "BOTH x" finds 5:1. "gone" gives 0:0 because
  // database 5 holds it first, as a deleted document, and database 1 is then not asked.
  EXPECT_EQ(look_up({"BOTH x", "gone", "none", "abcdefghijklm"}), "5:1 0:0 0:0 1:3");
  // An empty number ends the list, so the third one gets no answer.
  EXPECT_EQ(look_up({"both", "", "both"}), "5:1");

  Engine& engine = TheLibrary().engine;
  EXPECT_EQ(GetNumZapFromRegNum(engine, *engine.databases.Find(1), "ABCDEFGHIJKLM").value, 3u);
  EXPECT_EQ(GetNumZapFromRegNum(engine, *engine.databases.Find(1), "abcdefghijklmn").value, 0u);

  DamageFirstPage(site.File(1, "Reg_num"));
  EXPECT_EQ(look_up({"none", "both"}), "code 7");
  RemoveFile(site.File(1, "Reg_num"));
  // The code is that of the last number. "none" has to go on to database 1 and meets the missing
  // index, while "both" is settled in database 5, so code 7 shows only when "none" comes last.
  EXPECT_EQ(look_up({"none", "both"}), "0:0 5:1");
  EXPECT_EQ(look_up({"both", "none"}), "code 7 5:1 0:0");
}

TEST(CourtDecisions, PairWithActsByTwelveCharacters) {
  Installation site{CardDb(7, {"Reg_num: abcdefghijklm", "Reg_num: short", "Reg_num: alone"}),
                    CardDb(0, {"Reg_num: short", "Reg_num: abcdefghijkl"}),
                    CardDb(5, {"Reg_num: short"})};
  ASSERT_EQ(site.Open(), VRK_OK);
  Answer out;
  auto list = Documents({{7, 3}, {7, 1}, {5, 1}, {0, 2}, {7, 2}, {7, 3}, {7, 4}});
  // 7:1 goes because its first 12 characters match 0:2, which is listed too. 7:2 stays: its pair
  // 0:1 is not in the list, and 5:1 does not count as one. The second 7:3 and the nonexistent 7:4
  // are dropped.
  EXPECT_EQ(out(DelDublNRForSud(list, out)), "7:3 5:1 0:2 7:2");
  // There is one answer for each entry, in the order given, with 0:0 where no pair is found.
  EXPECT_EQ(out(GetDublNRSud(list, out)), "0:0 0:2 0:0 0:0 0:1 0:0 0:0");
  EXPECT_EQ(out(GetDublNRSud(Documents({{0, 1}}), out)), "7:2");

  for (const auto spoil : {DamageFirstPage, DamageHeader}) {
    spoil(site.File(0, "Reg_num"));
    EXPECT_EQ(out(DelDublNRForSud(list, out)), "code 7");
    EXPECT_EQ(out(GetDublNRSud(list, out)), "code 7");
  }
  VrkCloseBd();
  EXPECT_EQ(out(DelDublNRForSud(list, out)), "code 83");
  EXPECT_EQ(out(GetDublNRSud(Documents({{0, 1}, {7, 1}}), out)), "code 83 0:0 0:0");
}

}  // namespace
}  // namespace vrk
