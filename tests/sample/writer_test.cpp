// What the builder writes, read back through the engine.
#include <gmock/gmock.h>

#include "api/library.h"
#include "builder/error.h"
#include "engine/field_index.h"
#include "engine/link_types.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "support/installation.h"

namespace vrk::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

/// The items of an index in their order, each as "key record", and "/n" for the bits above it.
std::vector<std::string> Items(const std::string& path, BtKeyFormat format) {
  // Declared before the index, so it is destroyed after it.
  BtToolbox btree;
  const std::unique_ptr<BtIndex> index = btree.BtOpenIndex(path, format);
  // Returned as an item, so an index that does not open also fails a test that expects no items.
  if (!index) return {"does not open"};
  std::vector<std::string> items;
  while (const std::optional<BtItem> item = index->BtNextKey()) {
    // A reference holds the record number in its low kRecordBits bits and a tag above them. Key 2
    // of record 1 with tag 32 is spelled "2 1/32"; a tag of zero is left out.
    const uint32_t high = item->reference >> kRecordBits;
    items.push_back(Concat(format.type == BtKeyType::kString ? ToUtf8(FieldText(item->key))
                                                             : std::to_string(item->NumericKey()),
                           " ", std::to_string(RecordOf(item->reference)),
                           high ? "/" + std::to_string(high) : ""));
  }
  return items;
}

std::vector<std::string> Items(const Installation& site, std::string_view field) {
  return Items(site.File(0, field), FindField(field)->key);
}

// The same act is record 2 of three databases: packed, unpacked, and with records of only six
// fields. Fields that the short records lack must read as zero or empty, not as remains of the
// card read before.
TEST(Writer, CardsComeBackFromPackedPlainAndShortRecords) {
  const std::string act =
      "Reg_num: ABCDEFGHIJKLM | Vid_akt: 4000000000 | Org_pr: 5 | Org_pr: 7 | D_pr: 29.02.2004 |"
      "Code_akt: Аб працы | Idx_ryb: 12.300.1 | Kol_page: 9 | CReserv: last";
  Installation site{Db(0, {"", act}), Db(1, {"", act}, {.packed = false}),
                    Db(2, {"", act}, {.field_count = 6})};
  ASSERT_EQ(site.Open(), VRK_OK);
  // One card is shared by the whole loop: VrkGetRecBd refills it, so the reference stays good
  // while its contents change.
  const VrkCard& card = TheLibrary().engine.cards.card();
  for (const uint16_t database : {0, 1, 2}) {
    SCOPED_TRACE(database);
    const bool whole = database != 2;
    ASSERT_EQ(VrkGetRecBd({database, 2}), VRK_OK);
    EXPECT_EQ(FieldText(card.Reg_num), "ABCDEFGHIJKLM");
    EXPECT_EQ(+card.Vid_akt, 4000000000u);
    EXPECT_EQ(+card.Org_pr[1], 7u);
    EXPECT_EQ(FieldText(card.D_pr[0]), "29/02/2004");
    EXPECT_EQ(FieldText(card.Code_akt), "Аб працы"_cp);
    EXPECT_EQ(+card.Idx_ryb[0][1], whole ? 300 : 0);
    EXPECT_EQ(+card.Kol_page, whole ? 9 : 0);
    // The act gives no D_end. A full record then holds the first day of 1800, while the short
    // record has no such field and reads as empty.
    EXPECT_EQ(FieldText(card.D_end), whole ? "01/01/1800" : "");
    EXPECT_EQ(FieldText(card.CReserv), whole ? "last" : "");
  }
}

TEST(Writer, IndexesHoldEachKeyOnceAndTagAllButTheFirst) {
  const Installation site{
      Db(0, {"Reg_num: Б1 | Org_pr: 300 | Org_pr: 2 | Org_pr: 300 | Code_akt: Труд, учёт-1: ТРУД",
             "Reg_num: a2 | Org_pr: 2 | D_end: 02.01.2000 | Deleted: 1 | Form: 1",
             "Reg_num: a3 | D_end: | ForPPrakt: 1 | Form: 1"})};
  EXPECT_THAT(Items(site, "Reg_num"), ElementsAre("a2 2", "a3 3", "б1 1"));
  // Act 1 gives 300, 2, 300: the first key has no tag, the second gets 32, the repeat is dropped.
  // Among equal keys the untagged reference is the smaller number, so act 2 stands before act 1.
  EXPECT_THAT(Items(site, "Org_pr"), ElementsAre("2 2", "2 1/32", "300 1"));
  // A word with a hyphen is stored whole and in its parts. Only the first word, "труд", is
  // untagged, and its repeat in capitals adds nothing.
  EXPECT_THAT(Items(site, "Code_akt"), ElementsAre("1 1/32", "труд 1", "учёт 1/32", "учёт-1 1/32"));
  // The key is year * 512 + month * 32 + day: 2000 * 512 + 32 + 2 = 1024034. Act 1 has no D_end
  // and is keyed by the first day of 1800; act 3 gives an empty one and has no key.
  EXPECT_THAT(Items(site, "D_end"), ElementsAre("921633 1", "1024034 2"));
  EXPECT_THAT(Items(site, "ForPPrakt"), ElementsAre("0 1", "0 2", "1 3"));
  EXPECT_THAT(Items(site.File(0, "del_c2.id1"), kRecordListKey), ElementsAre("2 2"));
  EXPECT_THAT(Items(site.File(0, "frm.id1"), kRecordListKey), ElementsAre("2 2", "3 3"));
  // Must open and hold nothing, since Items would return an item for an index that does not open.
  EXPECT_THAT(Items(site.File(0, "ist_frm.id1"), kRecordListKey), IsEmpty());
}

TEST(Writer, CombinedKeySortsByForceThenIssuerThenDate) {
  const Installation site{Db(
      0,
      {"Vid_akt: 16 | Org_pr: 1 | D_pr: 01.01.1990", "Vid_akt: 10 | Org_pr: 16 | D_pr: 01.01.1990",
       "Vid_akt: 10 | Org_pr: 9 | D_pr: 01.01.2001", "Vid_akt: 10 | Org_pr: 9 | D_pr: 31.12.2000",
       "Vid_akt: 99 | Ur_s: 1"})};
  std::string records;
  // The last character of an item is the last digit of its record, as long as the reference
  // carries no tag.
  for (const std::string& item : Items(site, "Komb_vod")) records += item.back();
  // Act 5 leads by its Ur_s in spite of Vid_akt 99. Act 4 precedes 3 by date, 3 precedes 2 because
  // issuer 9 is below 16, and 2 precedes 1 because type 10 is below 16.
  EXPECT_EQ(records, "54321");
}

TEST(Writer, TextWordsGoIntoVolumesOfAThousandRecords) {
  std::vector<std::string> acts(1001);
  // Index 999 is record 1000, the last of the first volume; index 1000 is record 1001, the first
  // of the second.
  acts[999] = "| # Глава | Налогообложение";
  acts[1000] = "| Глава";
  const Installation site{Db(0, acts, {.index_type = 2})};
  const BtKeyFormat key = Field("Text").key;
  // Keys are cut to ten letters, and the heading mark is no word. Records keep their number in the
  // whole database, so the second volume starts at 1001, not at 1.
  EXPECT_THAT(Items(site.File(0, ".t01"), key), ElementsAre("глава 1000", "налогообло 1000/32"));
  EXPECT_THAT(Items(site.File(0, ".t02"), key), ElementsAre("глава 1001"));
}

TEST(Writer, WritesEitherFormOfBackReferencesAndNoLeftoverOfTheOther) {
  const Installation site{Db(0, {"Otm_akt: X1 | DopInf: x1", "Akt_new: x1 | Akt_new: x1"})};
  // Here the tag is the type of link: 1 for Akt_new, 3 for Otm_akt, 12 for DopInf. The doubled
  // Akt_new gives one item, and X1 is stored in lower case.
  EXPECT_THAT(Items(site.File(0, ".obr"), Field("Back_sv").key),
              ElementsAre("x1 2/1", "x1 1/3", "x1 1/12"));

  builder::Installation model = site.model();
  model.databases[0].acts.pop_back();
  model.databases[0].options.back_references = builder::BackReferences::kTable;
  builder::WriteInstallation(model, site.root());
  EXPECT_FALSE(FileExists(site.File(0, ".obr")));
  // In this form the references are rows of the table, not acts: the one act left has two links
  // and so takes rows 1 and 2.
  EXPECT_THAT(Items(site, "Back_sv"), ElementsAre("x1 1", "x1 2"));
  std::optional<BtFile> table = BtFile::Open(site.File(0, ".tbl"), BtAccess::kReadOnly);
  std::string row(table.value().record_size(), '\0');
  ASSERT_TRUE(table->BtReadRecord(2, row));
  EXPECT_EQ(Load<uint32_t>(row.data()), 65u);
  // The row names the linking act by its Reg_num, here the one given to an act of the test that
  // states none.
  EXPECT_STREQ(&row[15], "d0r1");
}

TEST(Writer, PairsTheBaseDatabaseAndOpensAnEmptyOne) {
  Installation site{Db(80, {"Reg_num: a2"}), Db(8, {"Reg_num: a1", "Reg_num: a2"}), Db(3, {})};
  ASSERT_EQ(site.Open(), VRK_OK);
  Engine& engine = TheLibrary().engine;
  ASSERT_TRUE(engine.databases.IsBasePaired());
  // The act a2 is record 2 of database 8 but record 1 of database 80, so the answer shows that 8
  // is the base.
  EXPECT_EQ(RecNoByRegNum(engine.btree, *engine.databases.base(), "a2").value, 2u);
}

TEST(Writer, RefusesAModelThatTheEngineCouldNotRead) {
  const ScratchFolder folder;
  // A plain file stands where the last case wants its root folder, so writing there must fail.
  PutFile("file", "");
  const struct {
    std::vector<builder::Database> databases;
    std::string root, complaint;
  } cases[] = {
      {{}, "root", "needs a database"},
      {{Db(4, {"Reg_num: A", "Reg_num: a"})}, "root", "database 4: \"a\" is given to two acts"},
      {{Db(4, {"Reg_num: a", "Vid_akt: 1"})}, "root", "record 2 has no Reg_num"},
      {{Db(4, {}), Db(4, {})}, "root", "name of its own"},
      {{Db(4, {}, {.name = "..\\up"})}, "root", "plain name"},
      {{Db(4, {}, {.field_count = 56})}, "root", "no more than 55 fields"},
      {{Db(4, {})}, "file", "cannot write"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { builder::WriteInstallation({bad.databases}, bad.root); },
                ThrowsMessage<builder::BuildError>(HasSubstr(bad.complaint)));
  }
}

TEST(Writer, NamesTheFirstActWhoseFilesCannotBeStoredWhileVolumesAreWrittenSideBySide) {
  std::vector<std::string> acts;
  for (int record = 1; record <= 100; ++record)
    acts.push_back("Reg_num: r" + std::to_string(record));
  builder::Database database = Db(4, acts);
  // In the second and the fourth volume; a later one may well fail first.
  for (const int record : {40, 95}) database.acts[record - 1].attachments[".bad"] = "x";
  const ScratchFolder folder;
  // Both acts fail for the same reason, so the error must be chosen by the order of the records
  // and not by which volume failed first.
  EXPECT_THAT([&] { builder::WriteInstallation({{database}}, "root"); },
              ThrowsMessage<builder::BuildError>(
                  AllOf(HasSubstr("act r40"), HasSubstr("no file of the kind .bad"))));
}

}  // namespace
}  // namespace vrk::test
