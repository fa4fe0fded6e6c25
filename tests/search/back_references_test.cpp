/*
 * Tests the calls that find the documents linking to an act: as lists by type of link and
 * database, sorted, as registration numbers, and as a string of flags. It also tests the mapping
 * of registration numbers and records between databases. The tests share a fixture that builds and
 * opens six databases, some with an index of back references and one with a table. The library
 * keeps answers between calls, so the order of calls inside a test matters.
 */
#include <gmock/gmock.h>

#include "platform/file_system.h"
#include "support/installation.h"

namespace vrk {
namespace {

using test::Db;
using test::Numbers;
using test::ToVector;
using testing::ElementsAre;

class LinksToALaw : public testing::Test {
 protected:
  // Members are built before this body runs, so site_ is ready although it is declared last.
  LinksToALaw() { EXPECT_EQ(site_.Open(), VRK_OK); }

  DocumentList Find(NumberList types, NumberList databases, Code expected = VRK_OK) {
    // An array and not a literal, because the calls may write the number back: "LAW  " returns as
    // "law" in a test below.
    char reg_num[] = "law";
    SchalaE out;
    EXPECT_EQ(VrkGetBackSv(Numbers(types), reg_num, Numbers(databases), &out), expected);
    return ToVector(out);
  }

  std::string Flags(std::string flags, NumberList databases) {
    char reg_num[] = "law";
    // The call writes its flags into the string through this pointer, and the size tells it how
    // many there are.
    char* text = flags.data();
    EXPECT_EQ(VrkGetInfoBackSv(reg_num, &text, flags.size(), Numbers(databases)), VRK_OK);
    return flags;
  }

  static constexpr builder::DatabaseOptions kIndex = {.index_type = 2};
  static constexpr builder::DatabaseOptions kTable = {
      .index_type = 2, .back_references = builder::BackReferences::kTable};

  // In database 0, act 3 links to the law twice, act 4 is deleted, and act 5 names "law2", which
  // must not match. "twin" stands in databases 0 and 7, and "shared" is record 2 of 8 but record 1
  // of 80.
  test::Installation site_{
      Db(0,
         {"Reg_num: law", "Reg_num: twin | Akt_new: LAW | D_pr: 01.01.2005",
          "Akt_new: law | Otm_akt: law | D_pr: 01.01.2001", "Akt_new: law | Deleted: 1",
          "Akt_new: law2"},
         kIndex),
      Db(7,
         {"Reg_num: z | Akt_new: law", "Reg_num: twin | Akt_new: law", "Reg_num: b | Akt_new: law"},
         kTable),
      Db(50, {"Ots_dok: law | Priost: law"}, kIndex),
      Db(8, {"Reg_num: only8", "Reg_num: shared | Akt_new: law"}, kIndex),
      Db(80, {"Reg_num: shared", "Reg_num: only80"}, kIndex),
      Db(3, {"Reg_num: none"}, kIndex)};
};

TEST_F(LinksToALaw, AreFoundInBothFileFormsAndByTheRolesOfTheDatabases) {
  // Database 99 is not open and is passed over. For {0, 7} the documents of 0 come first; then 7
  // adds only b and z, ordered by Reg_num, since its twin was already found in 0. With {7, 0} the
  // twin of 7 stays and that of 0 is dropped.
  const struct {
    NumberList types, databases;
    DocumentList found;
  } cases[] = {
      {{VRK_LINK_AMENDS}, {0, 99}, {{0, 2}, {0, 3}}},
      {{VRK_LINK_REPEALS, 999}, {0, 7}, {{0, 3}}},
      {{VRK_LINK_AMENDS}, {7}, {{7, 1}, {7, 2}, {7, 3}}},
      {{VRK_LINK_AMENDS}, {0, 7}, {{0, 2}, {0, 3}, {7, 3}, {7, 1}}},
      {{VRK_LINK_AMENDS}, {7, 0}, {{7, 1}, {7, 2}, {7, 3}, {0, 3}}},
      {{VRK_LINK_REFERS_TO}, {50, 80}, {}},
      {{VRK_LINK_AMENDS}, {50, 80}, {}},
      {{VRK_LINK_REFERS_TO, VRK_LINK_REFERS_TO_APART}, {50, 80}, {{50, 1}}},
      {{VRK_LINK_AMENDS_IN_BASE}, {50, 80}, {{8, 2}}},
  };
  for (const auto& [types, databases, found] : cases) EXPECT_EQ(Find(types, databases), found);
}

TEST_F(LinksToALaw, ComeSortedAsNumbersAndFromOneDatabase) {
  char reg_num[] = "LAW  ";
  SchalaE sorted;
  ASSERT_EQ(VrkGetBackSv_AndSort(Numbers({30, 99}), reg_num, Numbers({80, 0}), &sorted,
                                 test::Words("D_pr").data(), VRK_ASCENDING),
            VRK_OK);
  // The two acts of database 0 come by ascending date, and the document of the base stands last
  // although 80 was asked for first.
  EXPECT_EQ(ToVector(sorted), (DocumentList{{0, 3}, {0, 2}, {8, 2}}));
  EXPECT_STREQ(reg_num, "law");

  // The base database keeps no cards, so its documents are left out, and that is no failure.
  char* numbers;
  ASSERT_EQ(VrkGetBackSvRN(Numbers({30, 99}), reg_num, Numbers({0, 80}), &numbers), VRK_OK);
  // The document left out still leaves its separator, hence the semicolon at the end. The same
  // call on database 0 alone has none.
  EXPECT_STREQ(numbers, "twin;d0r3;");

  Schala base;
  // The first list is both input and output: it keeps the ordinary documents, while those of the
  // base move to the second list as bare record numbers, {8, 2} becoming 2.
  ASSERT_EQ(Vrk_DifferBDZP(&sorted, &sorted, &base), VRK_OK);
  EXPECT_EQ(ToVector(sorted), (DocumentList{{0, 3}, {0, 2}}));
  EXPECT_THAT(ToVector(base), ElementsAre(2));

  ASSERT_EQ(VrkGetBackSvRN(Numbers({30}), reg_num, Numbers({0}), &numbers), VRK_OK);
  EXPECT_STREQ(numbers, "twin;d0r3");

  // Kept in a variable because the call rewrites the list: its first entry, 999, comes back as 3.
  auto types = Numbers({999, VRK_LINK_REPEALS});
  Schala records;
  ASSERT_EQ(VrkGetBackSv_One(types, reg_num, &records), VRK_OK);
  EXPECT_THAT(ToVector(*static_cast<Schala*>(types)), ElementsAre(3, VRK_LINK_REPEALS));
  uint32_t record;
  // Positions in the last answer count from 1. It holds one record, so position 2 is refused.
  EXPECT_EQ(VrkGetNumbListBd(1, &record), VRK_OK);
  EXPECT_EQ(record, 3u);
  EXPECT_EQ(VrkGetNumbListBd(2, &record), VRK_BAD_RECORD);
}

TEST_F(LinksToALaw, TheCacheKeepsOnlySoundAnswersOfTheOpenSet) {
  const std::string table = site_.File(7, ".tbl");
  const DocumentList all = Find({30}, {7, 0});
  ASSERT_TRUE(RenameFile(table, "away"));
  // The table is gone, so the full answer can only come from the cache.
  EXPECT_EQ(Find({30}, {7, 0}), all);

  VrkCloseBd();
  ASSERT_EQ(site_.Open(), VRK_OK);
  // Opening again has dropped the cache, and the answer now lacks database 7. It must not be kept:
  // once the table is back, the same question finds everything.
  EXPECT_EQ(Find({30}, {7, 0}), (DocumentList{{0, 2}, {0, 3}}));
  ASSERT_TRUE(RenameFile("away", table));
  EXPECT_EQ(Find({30}, {7, 0}), all);

  test::TruncateFile(site_.File(0, ".obr"), 30);
  // Database 0 alone has not been asked about yet in this test, so the cut index has to be read.
  EXPECT_EQ(Find({30}, {0}, VRK_INDEX_MISSING), DocumentList());
}

TEST_F(LinksToALaw, ABareHeaderDeletesNothingButACutIndexIsAFailure) {
  const std::string deleted = test::GetFile(site_.File(0, "del_c2.id1"));
  test::PutFile(site_.File(0, "del_c2.id1"), std::string(18, '\0'));
  // With a header and no pages no act counts as deleted, so act 4 appears.
  EXPECT_EQ(Find({VRK_LINK_AMENDS}, {0}), (DocumentList{{0, 2}, {0, 3}, {0, 4}}));
  test::PutFile(site_.File(0, "del_c2.id1"), deleted.substr(0, 30));
  // Asks for another type of link, so the answer above cannot be reused. A list of deleted acts
  // that is cut short fails the search instead of letting deleted acts through.
  EXPECT_EQ(Find({VRK_LINK_REPEALS}, {0}, VRK_INDEX_MISSING), DocumentList());
}

TEST_F(LinksToALaw, FlagsSpeakForTheFirstDatabaseAndNeverHideDocuments) {
  EXPECT_EQ(Flags("0000000000000", {3}), "0000000000000");
  EXPECT_EQ(Flags("0000000000000", {3, 7}), "1000000000000");
  // The ones passed in are overwritten. Position n, from 0, stands for link type n: database 0 has
  // links of types 1 and 3.
  EXPECT_EQ(Flags("111111111111111", {0, 50, 80}), "010100000000011");
  EXPECT_EQ(Flags("111111111111111", {50, 3}), "000001000000010");

  EXPECT_EQ(Flags("0100000000000", {3, 0}), "0000000000000");
  EXPECT_EQ(Find({VRK_LINK_AMENDS}, {3, 0}), (DocumentList{{0, 2}, {0, 3}}));
  // The same call gave zeros before the search. The flag passed in is kept only now that Find has
  // turned up documents.
  EXPECT_EQ(Flags("0100000000000", {3, 0}), "0100000000000");
}

TEST_F(LinksToALaw, RegistrationNumbersMapDocumentsBetweenDatabases) {
  char reg_num[] = "TWIN";
  SchalaE out;
  // The databases are tried in the order given: 99 is not open, 3 has no such act, 7 has it as
  // record 2. The twin in 0 is then not reported.
  ASSERT_EQ(VrkGetNumberFromRegNum(reg_num, &out, Numbers({99, 3, 7, 0})), VRK_OK);
  EXPECT_EQ(ToVector(out), (DocumentList{{7, 2}}));
  EXPECT_EQ(VrkGetNumberFromRegNum(reg_num, &out, Numbers({3, 99})), VRK_NOT_OPEN);

  const auto map = [](decltype(VrkGetNumZap_BDZP) call, uint32_t record) {
    // A value that no mapping here gives, to tell an untouched output from one set to 0.
    uint32_t mapped = 77;
    const Code code = call(record, &mapped);
    return std::pair<Code, int>(code, mapped);
  };
  EXPECT_EQ(map(VrkGetNumZap_BDZP, 1), std::pair(VRK_OK, 2));
  // Act "only80" has no partner, which is an error in this direction. The way from 8 to 80 reports
  // success with record 0 for "only8". A record past the end leaves the output alone.
  EXPECT_EQ(map(VrkGetNumZap_BDZP, 2), std::pair(VRK_REG_NUM_UNKNOWN, 0));
  EXPECT_EQ(map(VrkGetNumZap_BDZP, 3), std::pair(VRK_BAD_RECORD, 77));
  EXPECT_EQ(map(VrkGetNumZap_8To80, 2), std::pair(VRK_OK, 1));
  EXPECT_EQ(map(VrkGetNumZap_8To80, 1), std::pair(VRK_OK, 0));
}

}  // namespace
}  // namespace vrk
