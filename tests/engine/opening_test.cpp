// The lifecycle, the open set and the information calls, driven as a host drives them.
#include <gmock/gmock.h>

#include "api/library.h"
#include "engine/field_index.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "support/installation.h"

namespace vrk {
namespace {

using test::Db;
using test::Installation;

// Only the full-text databases have their missing or aged index files excused in the damage table
// further down, so the two kinds are kept apart.
constexpr builder::DatabaseOptions kWordsInBTrees = {.index_type = 2};
constexpr builder::DatabaseOptions kFullText = {.index_type = 1};

// Pairs each refused or faulty database number with its code, in the DocumentList form, so that a
// test can compare the whole list at once.
DocumentList OpenErrors() {
  SchalaE errors;
  VrkGetErrOpenHuzk(&errors);
  return test::ToVector(errors);
}

// The status is checked here so that callers compare the number alone. The count starts at 0
// because a failed call need not write it.
uint32_t CountAll() {
  uint32_t count = 0;
  EXPECT_EQ(VrkRecCountAll(&count), VRK_OK);
  return count;
}

/// Lists the ini files of the installation's databases under other numbers.
void Relist(const Installation& site,
            const std::vector<std::pair<std::string, std::string>>& list) {
  // The root folder ends in a backslash, and the keys count from 1 while the list counts from 0:
  // two entries give countbd=2, then path1, num1, path2 and num2.
  std::string ini = Concat("[root]\nrootdir=", site.root(),
                           "\\\n[databases]\ncountbd=", std::to_string(list.size()), "\n");
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    ini += Concat("path", n, "=", list[i].first, "\nnum", n, "=", list[i].second, "\n");
  }
  test::PutFile(site.main_ini(), ini);
}

TEST(Opening, AnswersAboutTheOpenDatabases) {
  const Installation site{Db(5, {"Vid_akt: 2 | Code_akt: О труде", "Deleted: 1"},
                             {.index_type = 2,
                              .update_number = 9,
                              .date = "02.03.2020",
                              .last_update_date = "04.05.2021"}),
                          Db(0, {"", "", ""}, kWordsInBTrees)};
  ASSERT_EQ(site.Open(), VRK_OK);
  ENRec current;
  VrkGetCurRec(&current);
  // The first listed database is the current one, and record 0 says that none of its records has
  // been read yet.
  EXPECT_EQ(current, (ENRec{5, 0}));
  // Database 5 holds two records, one of them marked deleted, and database 0 holds three, so 1 + 3
  // = 4 are counted. For database 5 alone the ini count below is likewise 1, while
  // VrkNumberRecNumBd includes the deleted record and gives 2.
  EXPECT_EQ(CountAll(), 4u);

  // The upper-case path shows that an open database is found by its ini file whatever the case of
  // the letters.
  const std::string ini = ToUpper(site.IniPath(5));
  uint32_t count;
  EXPECT_TRUE(VrkRecCountIniBd(ini.c_str(), &count) == VRK_OK && count == 1);
  EXPECT_TRUE(VrkNumberRecNumBd(5, &count) == VRK_OK && count == 2);
  // The count still holds 2 from the call before, so the 0 shows that a failed call writes it as
  // well.
  EXPECT_TRUE(VrkNumberRecNumBd(6, &count) == VRK_NOT_OPEN && count == 0);

  VrkDatabaseInfo info;
  EXPECT_TRUE(VrkGetInfoBdN(5, &info) == VRK_OK && info.update_number == 9);
  EXPECT_STREQ(info.date, "02/03/2020");
  EXPECT_EQ(VrkGetInfoLastUpdBdI(ini.c_str(), &info), VRK_OK);
  EXPECT_STREQ(info.date, "04/05/2021");
  EXPECT_EQ(VrkGetInfoBdI("absent.ini", &info), VRK_FAILED);
  EXPECT_EQ(VrkGetInfoLastUpdBdN(6, &info), VRK_FAILED);

  const VrkCard* card;
  VrkGetAdrRec(&card);
  ASSERT_EQ(VrkGetRecBd({5, 1}), VRK_OK);
  EXPECT_EQ(card->Code_akt, "О труде"_cp);
  // The number -1 asks for record 1 with its leading fields alone: Vid_akt is 2, as in that
  // record, and the title read just before is gone from the card.
  ASSERT_EQ(VrkGetRecBd({5, static_cast<uint32_t>(-1)}), VRK_OK);
  EXPECT_TRUE(card->Vid_akt == 2 && card->Code_akt[0] == '\0');
  EXPECT_EQ(VrkGetRecBd({6, 1}), VRK_NOT_OPEN);
  EXPECT_EQ(VrkOpenBd_One(ini.c_str()), VRK_OK);
  EXPECT_EQ(VrkCheckWrite(site.main_ini().c_str()), VRK_OK);
}

// Each case spoils one file of database 1 and leaves database 2 sound. The damage must be reported
// under the right number and code, and must not keep database 2 from opening.
TEST(Opening, JudgesEachDatabaseByItsFiles) {
  constexpr size_t kFieldIndexUpdate = 555 + 29, kTextIndexUpdate = 555 + 33;
  enum Damage { kRemove, kAge, kCut };
  enum Excuse { kNone, kUpdateNumbers, kExcuseFile };
  const struct {
    builder::DatabaseOptions options;
    Damage damage;
    const char* file;
    Excuse excuse;
    uint32_t code;
  } cases[] = {
      {kWordsInBTrees, kRemove, ".dat", kNone, VRK_BAD_STORE},
      {kWordsInBTrees, kCut, "D_pr", kNone, VRK_INDEX_MISSING},
      {kWordsInBTrees, kAge, "D_pr", kUpdateNumbers, VRK_INDEX_OUTDATED},
      {kFullText, kAge, "D_pr", kNone, VRK_INDEX_OUTDATED},
      {kFullText, kAge, "D_pr", kUpdateNumbers, VRK_OK},
      {kFullText, kAge, "D_pr", kExcuseFile, VRK_OK},
      {kFullText, kRemove, "D_pr", kUpdateNumbers, VRK_INDEX_MISSING},
      {kFullText, kRemove, "Komb_vod", kExcuseFile, VRK_INDEX_MISSING},
      {kFullText, kRemove, "Komb_vod", kUpdateNumbers, VRK_OK},
      {kFullText, kRemove, "ForPPrakt", kExcuseFile, VRK_OK},
      {kFullText, kRemove, "b001_6cf.ti1", kUpdateNumbers, VRK_INDEX_MISSING},
      {kFullText, kRemove, "b001_tcf.ti2", kUpdateNumbers, VRK_TEXT_INDEX_MISSING},
      {kFullText, kAge, "b001_tcf.ti0", kNone, VRK_TEXT_INDEX_OUTDATED},
      {kFullText, kAge, "b001_tcf.ti0", kUpdateNumbers, VRK_OK},
  };
  for (const auto& [options, damage, file, excuse, code] : cases) {
    SCOPED_TRACE(file);
    const Installation site{Db(1, {""}, options), Db(2, {""}, kWordsInBTrees)};
    const std::string path = site.File(1, file);
    // All branches of a conditional expression must be void if one is, hence the cast that drops
    // RemoveFile's result.
    damage == kAge   ? test::AgeFile(path)
    : damage == kCut ? test::TruncateFile(path, 9)
                     : void(RemoveFile(path));
    // Both numbers are written in every case, so that a case without this excuse cannot pass by a
    // number that happens to fit: 1 excuses an index, 7 does not.
    for (const size_t offset : {kFieldIndexUpdate, kTextIndexUpdate}) {
      test::PatchFile(site.File(1, ".hdr"), offset, excuse == kUpdateNumbers ? "\1" : "\7");
    }
    // The file is written empty, so in these cases its presence alone is the excuse.
    if (excuse == kExcuseFile) test::PutFile(site.File(1, "1.bik"), "");

    EXPECT_EQ(site.Open(), code == VRK_OK ? VRK_OK : VRK_OPENED_WITH_ERRORS);
    EXPECT_EQ(OpenErrors(), code == VRK_OK ? DocumentList() : (DocumentList{{1, code}}));
    // A database reported with code 10 or 11 stays open and its act is counted, giving 1 + 1 = 2.
    // With the other error codes only the act of database 2 is left.
    EXPECT_EQ(CountAll(), code == VRK_OK || code == 10 || code == 11 ? 2u : 1u);
    EXPECT_EQ(VrkGetRecBd({2, 1}), VRK_OK);
  }
}

TEST(Opening, RefusesAStoreOfMoreRecordsThanAnIndexCanName) {
  // Another program's store: its later pointers repeat the last record, as if it had been written
  // by a builder that knows no bound.
  constexpr uint32_t kMostRecords = (1u << kRecordBits) - 1;
  // The largest number that fits in kRecordBits and the one right after it pin the bound from both
  // sides; the million is a count well beyond a near miss.
  for (const uint32_t records : {kMostRecords, kMostRecords + 1, 1'000'000u}) {
    SCOPED_TRACE(records);
    const Installation site{Db(1, {"", ""}, kWordsInBTrees), Db(2, {""}, kWordsInBTrees)};
    test::EditFile(site.File(1, ".ptr"), [&](std::string& pointers) {
      // The last pointer is copied before the loop, since appending may move the string's buffer.
      // Each copy leads to the same data, so even the record numbered kMostRecords can be read
      // when the store is accepted.
      const std::string last = pointers.substr(pointers.size() - sizeof(RecordPointer));
      while (pointers.size() < records * last.size()) pointers += last;
    });
    const bool refused = records > kMostRecords;
    EXPECT_EQ(site.Open(), refused ? VRK_OPENED_WITH_ERRORS : VRK_OK);
    EXPECT_EQ(OpenErrors(), refused ? (DocumentList{{1, VRK_BAD_STORE}}) : DocumentList());
    EXPECT_EQ(VrkGetRecBd({1, kMostRecords}), refused ? VRK_NOT_OPEN : VRK_OK);
    // Opening one database answers with its own code, where opening the list answers
    // VRK_OPENED_WITH_ERRORS and leaves the code to the error list.
    EXPECT_EQ(VrkOpenBd_One(site.IniPath(1).c_str()), refused ? VRK_BAD_STORE : VRK_OK);
  }
}

// The first entry of each list is sound, so a count of 0 shows that the whole list is judged
// before its first database is opened.
TEST(Opening, RefusesABadListBeforeOpeningAnything) {
  const Installation site{Db(1, {""}, kWordsInBTrees)};
  const std::pair<std::string, std::string> sound = {site.IniPath(1), "1"};
  // An empty, a negative and a non-numeric text, and 65536, which is one more than a 16-bit number
  // can hold.
  for (const char* number : {"", "-1", "x", "65536"}) {
    Relist(site, {sound, {"other.ini", number}});
    EXPECT_EQ(site.Open(), VRK_BAD_DATABASE_LIST) << number;
    EXPECT_EQ(CountAll(), 0u);
  }
  // Each of the 513 entries would do by itself; the list is refused as a whole.
  Relist(site, std::vector(513, sound));
  EXPECT_EQ(site.Open(), VRK_BAD_DATABASE_LIST);
  Relist(site, {sound});
  // The list is sound again by now, so the renamed folder is the one thing left to fail on.
  ASSERT_TRUE(RenameFile(LinguisticFolder(site.root()), "away"));
  EXPECT_EQ(site.Open(), VRK_NO_LINGUISTIC_FOLDER);
}

TEST(Opening, ARefusedListLeavesTheSettingsOfTheOpenSet) {
  const Installation site{Db(1, {""}, kWordsInBTrees)};
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_EQ(VrkOpenBd("absent.ini"), VRK_BAD_DATABASE_LIST);
  // The engine must still name the ini file of the open set, which lists one database, and not the
  // absent file of the refused call.
  EXPECT_EQ(ReadDatabaseList(TheLibrary().engine.main_ini).size(), 1u);
}

TEST(Opening, PairsOneDatabase80WithTheBaseAlsoWhenRepeated) {
  const Installation site{Db(8, {""}, kWordsInBTrees), Db(80, {""}, kWordsInBTrees),
                          Db(1, {"", ""}, kWordsInBTrees)};
  const std::string base = site.IniPath(8), on_base = site.IniPath(80), other = site.IniPath(1);
  // The missing base is reported once, under the 80 that depends on it, and not a second time
  // under 8.
  Relist(site, {{on_base, "80"}, {"absent.ini", "8"}});
  EXPECT_EQ(site.Open(), VRK_OPENED_WITH_ERRORS);
  EXPECT_EQ(OpenErrors(), (DocumentList{{80, VRK_FILE_MISSING}}));

  // The list holds one ini file under two numbers and the number 80 for two files. One pairing
  // stands and the other 80 is reported; the count of 1 shows that the two acts of `other` are not
  // in the set.
  Relist(site, {{on_base, "80"}, {on_base, "9"}, {other, "80"}, {base, "8"}});
  // The second round opens the same list over the set that is already open, and must neither add
  // to the count nor lose the pairing.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(VrkOpenBd(site.main_ini().c_str()), VRK_OPENED_WITH_ERRORS);
    EXPECT_EQ(OpenErrors(), (DocumentList{{80, VRK_FILE_MISSING}}));
    EXPECT_TRUE(TheLibrary().engine.databases.IsBasePaired());
    EXPECT_EQ(CountAll(), 1u);
  }
}

TEST(Opening, ListsADatabaseThatFindsNoSlot) {
  const Installation site{Db(1, {""}, kWordsInBTrees)};
  Engine& engine = TheLibrary().engine;
  for (uint16_t i = 0; i < kMaxDatabases; ++i) {
    // The slots are taken directly by databases that were never opened. All have the number 7, but
    // each has a name of its own, "0", "1" and so on.
    engine.databases.Add({std::make_unique<Db_NPA>(engine.cards), 7, std::to_string(i)});
  }
  // Opening adds to the set and does not empty it first, so the listed database finds all
  // kMaxDatabases slots taken.
  EXPECT_EQ(VrkOpenBd(site.main_ini().c_str()), VRK_OPENED_WITH_ERRORS);
  EXPECT_EQ(OpenErrors(), (DocumentList{{1, VRK_NO_SLOT}}));
}

TEST(Opening, ALaterDatabaseMayHaveMoreFields) {
  const std::string title(1000, 'x');
  const Installation site{Db(1, {""}, {.index_type = 2, .packed = false, .field_count = 3}),
                          Db(2, {"Code_akt: " + title}, {.index_type = 2, .packed = false})};
  ASSERT_EQ(site.Open(), VRK_OK);
  const VrkCard* card;
  VrkGetAdrRec(&card);
  // The order of the reads matters: the long title of database 2 is in the shared card when
  // database 1 is read. Three fields do not reach as far as Code_akt, so that read has to clear
  // it. The card's address, fetched once, serves for both.
  EXPECT_TRUE(VrkGetRecBd({2, 1}) == VRK_OK && card->Code_akt == title);
  EXPECT_TRUE(VrkGetRecBd({1, 1}) == VRK_OK && card->Code_akt[0] == '\0');
}

TEST(Opening, CallsOutOfOrderAreSafeAndTheEngineStartsAgain) {
  const Installation site{Db(1, {"Country: 1026405"}, kWordsInBTrees)};
  // The second round repeats each early call after a complete shutdown, so nothing of the first
  // round may linger.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(VrkGetRecBd({1, 1}), VRK_NOT_OPEN);
    EXPECT_EQ(VrkOpenBd_One("any.ini"), VRK_NO_CURRENT_DATABASE);
    EXPECT_EQ(VrkInit(nullptr), VRK_BAD_ARGUMENT);
    EXPECT_EQ(VrkCheckWrite(site.main_ini().c_str()), VRK_OK);
    ASSERT_EQ(site.Open(), VRK_OK);
    Engine& engine = TheLibrary().engine;
    // The packed date in Country is 2004 * 512 + 11 * 32 + 5 = 1026405.
    EXPECT_EQ(DateByRecNo(engine.btree, *engine.databases.current(), 1).value, "05/11/2004");
    // The operands of | may be evaluated in any order, so freeing, ending twice and closing have
    // to succeed in whatever order they come.
    EXPECT_EQ(VrkFreeMem() | VrkEnd() | VrkEnd() | VrkCloseBd(), VRK_OK);
  }
  // The section and key are written in another case than Relist writes them, and the root they
  // name does not exist, which makes the check fail.
  test::PutFile("other.ini", "[ROOT]\nRootDir=.\\absent");
  EXPECT_EQ(VrkCheckWrite("other.ini"), VRK_WRITE_FAILED);
}

}  // namespace
}  // namespace vrk
