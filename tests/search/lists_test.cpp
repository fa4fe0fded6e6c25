// List operations, sorting and the act-type histogram.
#include <gmock/gmock.h>

#include <filesystem>

#include "api/library.h"
#include "builder/index_writer.h"
#include "engine/field_table.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "search/answers.h"

namespace vrk {
namespace {

using namespace test;
using testing::ElementsAre;

// The site is opened in SetUp because a fatal assertion returns from its function, which a
// constructor does not allow.
class Lists : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(site.Open(), VRK_OK); }

  // The temporary made by Words lives until the whole statement ends, so its data stays valid
  // through the call.
  std::string Sort(std::string_view keys, uint16_t order = VRK_ASCENDING) {
    return out(VrkSortBd(all, out, Words(keys).data(), order));
  }

  // Documents 5:3 and 0:1 agree on the first three fields and differ only in D_pr, and 0:2 has no
  // values, which gives the sorts below both ties and gaps to settle.
  Installation site{CardDb(5, {"Vid_akt: 5 | Org_pr: 1 | Ur_s_org: 9 | D_pr: 01.01.2003",
                               "Vid_akt: 2 | Org_pr: 3 | Ur_s_org: 1 | D_pr: 01.01.2002",
                               "Vid_akt: 5 | Org_pr: 2 | Ur_s_org: 2"}),
                    CardDb(0, {"Vid_akt: 5 | Org_pr: 2 | Ur_s_org: 2 | D_pr: 01.01.2001", ""})};
  HostList<SchalaE, DocumentList> all = Documents({{0, 2}, {0, 1}, {5, 3}, {5, 2}, {5, 1}});
  Answer out;
};

TEST_F(Lists, CombineInGlobalOrderAndDropWhatDoesNotExist) {
  auto a = Documents({{0, 1}, {5, 2}, {8, 1}, {5, 4}});
  auto b = Documents({{0, 2}, {0, 1}, {0, 0}, {0, 2}, {0, 3}});
  // Results follow the order of installation, 5 before 0, and not the order of the numbers.
  EXPECT_EQ(out(VrkCombSps(VRK_OR, a, b, out)), "5:2 0:1 0:2");
  EXPECT_EQ(out(VrkCombSps(VRK_AND, a, b, out)), "0:1");
  // "And not" keeps what the second list has and the first lacks: 0:2 and 0:1 less 0:1 leave 0:2.
  // With three lists, the middle one loses what either of the others holds.
  EXPECT_EQ(out(VrkCombSps(VRK_AND_NOT, a, b, out)), "0:2");
  EXPECT_EQ(out(VrkCombSps(VRK_OR_NOT, a, b, out)), "0:2 0:1 0:0 0:2 0:3");
  EXPECT_EQ(out(VrkCombSps3(VRK_AND_NOT, a, all, b, out)), "5:1 5:3");
  EXPECT_EQ(out(VrkCombSps_AndSort(VRK_OR, a, b, out, Words("D_pr").data(), 0)), "0:2 0:1 5:2");
  EXPECT_EQ(out(DelDubl_ENRec(b, out)), "0:2 0:1");
  EXPECT_EQ(out(VrkCombSps_One(VRK_OR, Numbers({3, 0}), Numbers({4, 1}), out)), "1 3");
  EXPECT_EQ(out(VrkCombSps_One(VRK_AND_NOT, Numbers({3}), Numbers({3, 1}), out)), "1");
}

TEST_F(Lists, AreNarrowedAndCountedByDatabase) {
  auto list = Documents({{7, 1}, {5, 3}, {0, 4}, {7, 2}});
  // 65536 must not wrap round to 0, or 0:4 would be kept. Database 7 is not installed, yet its
  // documents stay, as only the numbers are compared.
  EXPECT_EQ(out(VrkGetSchFromSch(Numbers({5, 7, 7, 65536}), list, out)), "7:1 5:3 7:2");
  EXPECT_EQ(out(VrkGetNumBdFromSch(list, out)), "0 5 7");
  uint32_t count = 0;
  EXPECT_EQ(VrkGetCountSch(list, 7, &count), VRK_OK);
  EXPECT_EQ(count, 2u);
}

TEST_F(Lists, ThatTheEngineHandedOutMayBeHandedBack) {
  ASSERT_EQ(VrkCombSps(VRK_OR, all, all, out), VRK_OK);
  // The same buffer is both input and output here, so the input has to be read before the result
  // overwrites it.
  EXPECT_EQ(out(VrkCombSps(VRK_AND, out, out, out)), "5:1 5:2 5:3 0:1 0:2");
  // Descending is the ascending list reversed, ties included: 0:2 and 5:3 have no date and come
  // out in reverse of their database order.
  EXPECT_EQ(out(VrkSortBd(out, out, Words("D_pr").data(), VRK_DESCENDING)), "5:1 5:2 0:1 0:2 5:3");
  EXPECT_THAT(TheLibrary().engine.results.numbers, ElementsAre(0, 5));
  EXPECT_EQ(out(VrkSps_Status(VRK_IN_FORCE, out, out)), "0:1 0:2 5:1 5:2 5:3");

  // None of these replaces the buffer.
  SchalaE other;
  EXPECT_EQ(DelDubl_ENRec(Documents({}), &other), VRK_OK);
  EXPECT_EQ(other.count, 0u);
  EXPECT_EQ(VrkGetVidAkt_Schala(Documents({}), out), VRK_OK);
  EXPECT_EQ(out(VrkSortBd(nullptr, out, nullptr, 0)), "0:1 0:2 5:1 5:2 5:3");

  // The pairs are act type and count: one act of type 2 and three of type 5. Document 0:2 has no
  // type and is not counted.
  EXPECT_EQ(out(VrkGetVidAkt_Schala(out, out)), "2:1 5:3");
}

TEST_F(Lists, SortKeys) {
  // Without keys the list keeps its order, whatever direction is asked for.
  EXPECT_EQ(out(VrkSortBd(all, out, nullptr, VRK_DESCENDING)), "0:2 0:1 5:3 5:2 5:1");
  EXPECT_EQ(Sort("D_pr d_pr"), "code 41");
  EXPECT_EQ(out(VrkSortBd(Documents({{5, 4}, {9, 1}, {5, 1}}), out, Words("D_pr").data(), 0)),
            "5:1");

  // The seventh key gives the thousands of its rank only, and the eighth nothing.
  EXPECT_EQ(Sort("Term Term Term Term Term Org_pr D_pr Reg_num"), "5:1 0:2 5:3 0:1 5:2");

  RemoveFile(site.File(0, "Ur_s"));
  // A sort index missing from one database does not fail the sort. Ur_s_org ties 0:2, which has no
  // value, with 5:2, and D_pr then puts 0:2 first.
  EXPECT_EQ(Sort("Ur_s Ur_s_org D_pr"), "0:2 5:2 5:3 0:1 5:1");
  EXPECT_EQ(Sort("Ur_s Ur_s_org D_pr Term"), "0:2 5:2 0:1 5:3 5:1");
  TheLibrary().engine.sort_index_fault = true;
  EXPECT_EQ(Sort("Ur_s Ur_s_org D_pr"), "0:2 0:1 5:2 5:1 5:3");
}

TEST_F(Lists, ADocumentWithSeveralSortValuesIsListedOnce) {
  // The index is written by hand: document 1 stands under 1 and 9, document 2 under 4 and 5, and 7
  // leads to a document 4 that does not exist.
  builder::IndexWriter index(Field("Term").key);
  for (const auto& [term, record] : {std::pair(1u, 1), {9, 1}, {4, 2}, {5, 2}, {7, 4}}) {
    index.Add(BytesOf(term), record);
  }
  index.Write(site.File(5, "Term"));
  // A single ascending key ranks a document by its lowest value (1 before 4), and a descending one
  // by its highest (9 before 5). With a second key the highest counts even when ascending, so 5:2
  // comes before 5:1.
  EXPECT_EQ(Sort("Term"), "5:3 0:1 0:2 5:1 5:2");
  EXPECT_EQ(Sort("Term", VRK_DESCENDING), "5:1 5:2 0:2 0:1 5:3");
  EXPECT_EQ(Sort("Term Status"), "5:3 0:1 0:2 5:2 5:1");
}

TEST_F(Lists, AFailedSortGivesNoListAndLeavesNoFile) {
  const std::string temp_folder = site.Paths(5).temp_folder;
  const std::string anothers = JoinPath(temp_folder, "sort_idx.tmp");
  // A file of this name already in the folder must be neither overwritten nor removed by a sort.
  PutFile(anothers, "in use");
  EXPECT_EQ(Sort("Vid_akt D_pr"), "0:2 5:2 5:3 0:1 5:1");
  for (const auto spoil : {DamageFirstPage, DamageHeader}) {
    spoil(site.File(0, "Vid_akt"));
    EXPECT_EQ(Sort("Vid_akt"), "code 41");
    EXPECT_EQ(Sort("D_pr Vid_akt"), "code 41");
    EXPECT_EQ(out(VrkGetVidAkt_Schala(all, out)), "code 41");
  }
  EXPECT_THAT(ListFolder(temp_folder), ElementsAre("sort_idx.tmp"));
  EXPECT_EQ(GetFile(anothers), "in use");

  // Even a sort by one key needs the temporary folder.
  std::filesystem::remove_all(NativePath(temp_folder));
  EXPECT_EQ(Sort("D_pr"), "code 41");
}

TEST(ManyDatabases, KeepTheirDocumentsThroughASort) {
  builder::Installation model;
  // The loop makes 257 databases, so the last slot, 256, does not fit in a byte and would be
  // confused with slot 0. Vid_akt falls from 300 to 44, which puts database 356 before 100.
  for (uint16_t slot = 0; slot <= 256; ++slot) {
    model.databases.push_back(CardDb(100 + slot, {"Vid_akt: " + std::to_string(300 - slot)}));
  }
  const Installation site(std::move(model));
  ASSERT_EQ(site.Open(), VRK_OK);
  Answer out;
  EXPECT_EQ(out(VrkSortBd(Documents({{100, 1}, {356, 1}}), out, Words("Vid_akt D_pr").data(), 0)),
            "356:1 100:1");
}

}  // namespace
}  // namespace vrk
