/*
 * Tests the calls that store lists of documents in files, read them back, merge, rename and list
 * them. A test puts documents under the fixture's name_, then compares the file with bytes built
 * by Header and Plain or reads the documents back in the order the library gives. Many failure
 * tests take a snapshot of the current folder first and compare it afterwards, which also catches
 * stray files. Order matters within a test, since later calls work on the files that earlier ones
 * left.
 */
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <map>

#include "engine/field_index.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/write_failure.h"
#include "support/call_limit.h"
#include "support/installation.h"

namespace vrk {
namespace {

using namespace std::string_literals;
using test::Db;
using test::Documents;
using test::GetFile;
using test::PutFile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The text must not be longer than size: the subtraction is unsigned and would wrap to a huge
// length.
std::string Padded(std::string_view text, size_t size) {
  return Concat(text, std::string(size - text.size(), '\0'));
}

std::string Header(char count, std::string_view title = "", std::string_view base_path = "") {
  // The parts are 31 bytes of signature, 128 of base path, 4 of record count and 251 of title, 414
  // in all, so the count starts at 31 + 128 = 159. Only its low byte can be set here; tests that
  // need a larger count overwrite the four bytes at 159. The s suffix keeps the signature's
  // closing zero byte.
  return "VORSK 3.00 =VIB=DALT 1997 \xFE \r\n\0"s + Padded(base_path, 128) +
         Padded({&count, 1}, 4) + Padded(title, 251);
}

// A plain record takes 4 + 13 = 17 bytes: the database as decimal text, then the registration
// number, both filled up with zero bytes.
std::string Plain(std::string_view database, std::string_view reg_num) {
  return Padded(database, 4) + Padded(reg_num, 13);
}

vib_name Name(std::string_view path, std::string_view title = "") {
  vib_name name{};
  SetFieldText(name.path, path);
  SetFieldText(name.title, FromUtf8(title));
  return name;
}

std::vector<std::string> Titles(vib_sps table) {
  std::vector<std::string> titles;
  for (size_t i = 0; i < table.count; ++i) titles.push_back(ToUtf8(table.items[i]->title));
  return titles;
}

std::vector<std::string> Favourites() {
  vib_sps table;
  Vrk_RefreshVibFavor(&table);
  return Titles(table);
}

/// The files of the current folder.
std::map<std::string, std::string> FolderContent() {
  std::map<std::string, std::string> files;
  for (const std::string& name : ListFolder("")) {
    if (FileExists(name)) files[name] = GetFile(name);
  }
  return files;
}

void RestoreFolder(const std::map<std::string, std::string>& files) {
  for (const std::string& name : ListFolder("")) {
    if (FileExists(name) && !files.contains(name)) RemoveFile(name);
  }
  for (const auto& [name, bytes] : files) PutFile(name, bytes);
}

/// The names of the files that `change` creates in the current folder.
std::vector<std::string> CreatedBy(const std::function<void()>& change) {
  // The kernel queues the events while change runs. As the descriptor does not block, read answers
  // -1 once the queue is empty, which ends the loop instead of hanging it. IN_CREATE reports
  // neither a file renamed into place nor anything inside a subfolder.
  const int watch = ::inotify_init1(IN_NONBLOCK);
  EXPECT_GE(::inotify_add_watch(watch, ".", IN_CREATE), 0);
  change();
  std::vector<std::string> names;
  alignas(inotify_event) char events[4096];
  for (ssize_t size; (size = ::read(watch, events, sizeof events)) > 0;) {
    for (char* at = events; at < events + size;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      names.emplace_back(event->name);
      // len covers the name with its zero padding, so this step lands exactly on the next event.
      at += sizeof(inotify_event) + event->len;
    }
  }
  ::close(watch);
  return names;
}

class SelectionFiles : public testing::Test {
 protected:
  SelectionFiles() { EXPECT_EQ(site_.Open(), VRK_OK); }

  Code Put(DocumentList list, uint16_t mode) { return Vrk_VibPut(&name_, Documents(list), mode); }

  DocumentList Get(decltype(Vrk_VibGet) get = Vrk_VibGet) {
    SchalaE out;
    EXPECT_EQ(get(&name_, &out), VRK_OK);
    return test::ToVector(out);
  }

  std::string Records() { return GetFile(name_.path).substr(414); }

  static constexpr builder::DatabaseOptions kQuick = {.index_type = 2};
  // Some numbers clash by design: both is in databases 0 and 7, and z2 is in 8 and 80. a3 is
  // deleted. Documents count from 1 in the order listed, so {0, 2} is a2.
  test::Installation site_{
      Db(0,
         {"Reg_num: A1 | D_pr: 01.01.2003 | D_updT: 05.06.2020 | Num_updT: 1234567",
          "Reg_num: a2 | D_pr: 01.01.2001", "Reg_num: a3 | Deleted: 1", "Reg_num: both"},
         kQuick),
      Db(7, {"Reg_num: c1", "Reg_num: both"}, kQuick),
      Db(8, {"Reg_num: z1", "Reg_num: z2"}, kQuick),
      Db(80, {"Reg_num: z2"}, kQuick),
      Db(10012, {"Reg_num: w1 | Num_updT: 1234567"}, kQuick),
      Db(20000, {"Reg_num: x1"}, kQuick)};
  vib_name name_ = Name("vib1", "Мой");
};

// Six documents are put and five stored: {5, 1} is dropped, as the installation has no database 5.
// Records are grouped by database, 0 first and 8 last, while a2 and A1 keep the order of the call.
// Database 10012 is written as 12 and read back as 10012.
TEST_F(SelectionFiles, AreWrittenByteForByte) {
  ASSERT_EQ(Put({{10012, 1}, {8, 1}, {80, 1}, {0, 2}, {5, 1}, {0, 1}}, VRK_PUT_CREATE), VRK_OK);
  EXPECT_EQ(GetFile("vib1"), Header(5, "Мой"_cp, site_.Paths(0).base) + Plain("0", "a2") +
                                 Plain("0", "A1") + Plain("80", "z2") + Plain("12", "w1") +
                                 Plain("8", "z1"));
  EXPECT_EQ(Get(), (DocumentList{{0, 2}, {0, 1}, {80, 1}, {10012, 1}, {8, 1}}));

  ASSERT_EQ(Vrk_DKPut(&name_, Documents({{0, 1}, {10012, 1}}), VRK_PUT_CREATE), VRK_OK);
  // An update record takes 4 + 10 + 5 + 13 = 32 bytes: database, date, number and registration
  // number. Of Num_updT 1234567 the record of database 0 keeps the first five digits and that of
  // 10012 the last five. w1 has no date, which leaves ten zero bytes in its place.
  EXPECT_EQ(Records(), Padded("0", 4) + "05/06/202012345" + Padded("a1", 13) + Padded("12", 14) +
                           "34567" + Padded("w1", 13));
}

// The second put is given the path vib1, yet leaves that file alone and makes another. Its records
// have no database field, just 13 bytes for a number that lost two characters: both becomes bo and
// c1 becomes empty. Removing vib1 leaves the new file as the only one to list.
TEST_F(SelectionFiles, ShortRecordsOfAllDatabasesGoIntoOneNewFile) {
  ASSERT_EQ(Put({{0, 1}}, VRK_PUT_CREATE), VRK_OK);
  const std::string named = GetFile("vib1");
  ASSERT_EQ(Put({{0, 4}, {7, 1}}, VRK_PUT_CREATE_SHORT), VRK_OK);
  EXPECT_EQ(GetFile("vib1"), named);
  EXPECT_THAT(Favourites(), ElementsAre("Мой"));
  RemoveFile("vib1");
  vib_sps table;
  ASSERT_EQ(Vrk_VibGetSps("", &table), VRK_OK);
  ASSERT_EQ(+table.count, 1);
  EXPECT_EQ(GetFile(table.items[0]->path).substr(414), Padded("bo", 13) + Padded("", 13));
}

TEST_F(SelectionFiles, AForeignWritersFileGivesTheRecordsThatAreThere) {
  // Four whole records and five bytes of another follow the header. The upper-case number with
  // trailing spaces is found, an empty database field means 0, and the deleted a3 is skipped
  // without a report, unlike the unknown gone.
  std::string bytes = Header(0) + Plain("7", "C1  ") + Plain("0", "gone") + Plain("0", "a3") +
                      Plain("", "a2") + "0\0\0\0a"s;
  bytes.replace(159, 4, "\xFF\xFF\xFF\xFF");
  PutFile("vib1", bytes);
  EXPECT_EQ(Get(), (DocumentList{{0, 2}, {7, 1}}));
  EXPECT_EQ(GetFile("Vib_err.err"), "\r\nОтсутсвующие документы\r\n\r\ngone\r\n"_cp);

  // The append adds one to the four whole records, which gives the count of 5 below: the cut-off
  // tail is dropped, while gone and a3 still count although they are not read back.
  ASSERT_EQ(Put({{0, 1}}, VRK_PUT_APPEND), VRK_OK);
  Schala records;
  ASSERT_EQ(Vrk_VibGet_One(&name_, &records), VRK_OK);
  EXPECT_THAT(test::ToVector(records), ElementsAre(2, 1));
  ASSERT_EQ(Vrk_VibGetCount_One(&name_), VRK_OK);
  EXPECT_EQ(+name_.count, 5u);
}

// Each step works on what the one before it left, so the rows cannot be reordered. APPEND_NEW
// compares with the file, not within the call: {0, 1} and {7, 2} are skipped, yet {0, 4} goes in
// twice, and the remove then takes out both copies. Mode 6 answers VRK_OK and changes nothing. A
// replace with {80, 1} reads back as {8, 2}, which has the same number z2.
TEST_F(SelectionFiles, EachModeChangesWhatItShould) {
  const struct {
    uint16_t mode;
    DocumentList put, held;
  } steps[] = {
      {VRK_PUT_CREATE, {{0, 1}, {7, 2}}, {{0, 1}, {7, 2}}},
      {VRK_PUT_APPEND_NEW, {{0, 1}, {0, 4}, {0, 4}, {7, 2}}, {{0, 1}, {0, 4}, {0, 4}, {7, 2}}},
      {VRK_PUT_REMOVE, {{0, 4}}, {{0, 1}, {7, 2}}},
      {VRK_PUT_APPEND, {{0, 1}}, {{0, 1}, {0, 1}, {7, 2}}},
      {6, {{0, 2}, {7, 1}}, {{0, 1}, {0, 1}, {7, 2}}},
      {VRK_PUT_REPLACE, {{80, 1}}, {{8, 2}}},
      {VRK_PUT_APPEND_NEW, {{80, 1}, {8, 1}}, {{8, 2}, {8, 1}}},
      {VRK_PUT_REMOVE, {{8, 2}}, {{8, 1}}},
  };
  for (const auto& [mode, put, held] : steps) {
    ASSERT_EQ(Put(put, mode), VRK_OK);
    EXPECT_EQ(Get(), held) << "mode " << mode;
  }
  EXPECT_THAT(ListFolder(""), ElementsAre("root", "vib1"));
}

TEST_F(SelectionFiles, SortingLeavesTheBaseDatabaseLast) {
  ASSERT_EQ(Put({{8, 2}, {8, 1}, {0, 1}, {0, 2}}, VRK_PUT_CREATE), VRK_OK);
  SchalaE out;
  ASSERT_EQ(Vrk_VibGet_AndSort(&name_, &out, test::Words("D_pr").data(), VRK_ASCENDING), VRK_OK);
  EXPECT_EQ(test::ToVector(out), (DocumentList{{0, 2}, {0, 1}, {8, 2}, {8, 1}}));
}

TEST_F(SelectionFiles, TheBaseDatabaseMayBeOfAnySize) {
  constexpr uint32_t kLast = 0x7FFFF;
  BtToolbox btree;
  // Only the index of database 8 is replaced, with the single key far for document 524287, so a
  // large number is reached without making that many documents.
  btree.BtCreateIndex(site_.File(8, "Reg_num"), Field("Reg_num").key)->BtInsertKey("far", kLast);
  ASSERT_EQ(Put({{8, kLast}}, VRK_PUT_CREATE), VRK_OK);
  EXPECT_EQ(Get(), (DocumentList{{8, kLast}}));
  ASSERT_EQ(Put({{8, kLast}}, VRK_PUT_REMOVE), VRK_OK);
  EXPECT_THAT(Get(), IsEmpty());
}

TEST_F(SelectionFiles, NoFailureCostsTheUserASelection) {
  ASSERT_EQ(Put({{0, 1}, {0, 2}}, VRK_PUT_CREATE), VRK_OK);
  PutFile("vib1.###", "someone's");
  PutFile("vib1.id1", "someone's");
  const std::string before = GetFile("vib1");

  EXPECT_EQ(Put({{0, 4}, {20000, 1}}, VRK_PUT_REPLACE), VRK_WRITE_FAILED);
  EXPECT_EQ(Vrk_DKPut(&name_, Documents({{0, 4}}), VRK_PUT_APPEND), VRK_FILE_MISSING);

  rlimit unlimited;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  // With 420 bytes a write gets past the 414 byte header and fails within the first record; a file
  // of one plain record already needs 431. Only the soft limit is lowered, so that it can be
  // raised again.
  const rlimit full_disk = {420, unlimited.rlim_max};
  // At its default action this signal would end the process at the limit; ignored, it lets the
  // write fail with an error.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<Code> codes;
  ::setrlimit(RLIMIT_FSIZE, &full_disk);
  for (const uint16_t mode : {0, 1, 2, 3, 4, 5}) codes.push_back(Put({{0, 1}, {7, 1}}, mode));
  ::setrlimit(RLIMIT_FSIZE, &unlimited);

  EXPECT_THAT(codes, testing::Each(VRK_WRITE_FAILED));
  EXPECT_EQ(GetFile("vib1"), before);
  EXPECT_EQ(GetFile("vib1.###") + GetFile("vib1.id1"), "someone'ssomeone's");
  EXPECT_THAT(ListFolder(""), ElementsAre("root", "vib1", "vib1.###", "vib1.id1"));
}

// 20000 is installed and 30000 is not, but both make the put fail, whereas a document of the
// absent database 5 is merely dropped. The list with {0, 2} shows that the valid part is not
// stored alone.
TEST_F(SelectionFiles, ADatabaseThatNoRecordCanNameFailsThePutWhole) {
  ASSERT_EQ(Put({{0, 1}}, VRK_PUT_CREATE), VRK_OK);
  const auto before = FolderContent();
  using PutCall = decltype(Vrk_VibPut);
  for (PutCall* put : {Vrk_VibPut, Vrk_DKPut, Vrk_RabPut}) {
    for (const uint16_t mode : {0, 1, 2, 4, 5}) {
      for (const DocumentList& list :
           {DocumentList{{20000, 1}}, {{0, 2}, {20000, 1}}, {{30000, 1}}}) {
        vib_name name = Name(mode == VRK_PUT_CREATE ? "" : "vib1");
        const Code code = put(&name, Documents(list), mode);
        // Modes above VRK_PUT_REPLACE leave a working list as it is, so Vrk_RabPut has nothing to
        // refuse there and answers VRK_OK.
        EXPECT_EQ(code, put == Vrk_RabPut && mode > VRK_PUT_REPLACE ? VRK_OK : VRK_WRITE_FAILED)
            << "mode " << mode << ", " << list.size() << " documents";
      }
    }
  }
  EXPECT_TRUE(FolderContent() == before);
  // Bare numbers name no database.
  EXPECT_EQ(Put({{20000, 1}}, VRK_PUT_CREATE_SHORT), VRK_OK);
}

TEST_F(SelectionFiles, AProtectedOrBusyFileIsRefusedAndLeftAsItWas) {
  PutFile("vib1", Header(2) + Plain("0", "gone") + Plain("0", "a2"));
  PutFile("Vib_err.err", "kept");
  ::chmod("Vib_err.err", 0444);
  ::chmod("vib1", 0444);
  const auto before = FolderContent();
  vib_name renamed = Name("vib1", "Другой");
  // Whoever runs this, the superuser too, as a read-only file is refused on any system.
  EXPECT_EQ(Put({{7, 1}}, VRK_PUT_APPEND), VRK_FILE_MISSING);
  EXPECT_EQ(Put({{7, 1}}, VRK_PUT_CREATE), VRK_FILE_MISSING);
  EXPECT_EQ(Vrk_VibRename(&renamed), VRK_FILE_MISSING);
  EXPECT_EQ(Get(), (DocumentList{{0, 2}})) << "a report that cannot be written keeps no one out";
  EXPECT_TRUE(FolderContent() == before);

  ::chmod("vib1", 0644);
  // The lock stops a put even from the process that holds it, and held must stay alive until that
  // put has run.
  const WriteLock held = WriteLock::Take("vib1");
  ASSERT_EQ(held.status(), WriteLock::Status::kHeld);
  EXPECT_EQ(Put({{7, 1}}, VRK_PUT_APPEND), VRK_FILE_BUSY);
  EXPECT_TRUE(FolderContent() == before);
}

TEST_F(SelectionFiles, AnEarlyFailureIsReportedAndOtherFilesAreLeftAlone) {
  RemoveFile(site_.File(0, "Reg_num"));
  EXPECT_EQ(Put({{0, 1}}, VRK_PUT_CREATE), VRK_INDEX_MISSING);
  EXPECT_THAT(Favourites(), IsEmpty());
  EXPECT_EQ(Put({{0, 1}, {7, 1}}, VRK_PUT_CREATE), VRK_INDEX_MISSING);
  EXPECT_FALSE(FileExists("vib1"));

  PutFile("vib1", "a letter");
  SchalaE out;
  EXPECT_EQ(Vrk_VibGet(&name_, &out), VRK_FILE_MISSING);
  EXPECT_EQ(Put({{7, 1}}, VRK_PUT_REPLACE), VRK_FILE_MISSING);
  EXPECT_EQ(Vrk_VibRename(&name_), VRK_FILE_MISSING);
  EXPECT_EQ(GetFile("vib1"), "a letter");
}

TEST_F(SelectionFiles, AHugeCountIsReadOnlyAsFarAsTheFileGoesAndAHugeFileIsRefusedUntouched) {
  std::string bytes = Header(0, "Мой"_cp) + Plain("0", "a2") + Plain("7", "c1");
  bytes.replace(159, 4, "\xFF\xFF\xFF\xFF");
  PutFile("vib1", bytes);
  EXPECT_EQ(Get(), (DocumentList{{0, 2}, {7, 1}}));

  // Zero bytes after the header are records, of database 0 and without a number.
  test::ResizeFile("vib1", test::kHugeFileSize);
  // Each 17 zero bytes now pass for a record, and the read answers an empty result rather than the
  // part of the list that it could hold.
  SchalaE out{};
  EXPECT_EQ(Vrk_VibGet(&name_, &out), VRK_NO_MEMORY);
  EXPECT_EQ(out.count, 0u);
  EXPECT_EQ(Vrk_DKGet(&name_, &out, nullptr, VRK_SIDE_DATES), VRK_NO_MEMORY);
  EXPECT_EQ(Vrk_RabGet(&name_, &out), VRK_NO_MEMORY);
  for (const uint16_t mode : {VRK_PUT_APPEND_NEW, VRK_PUT_REPLACE, VRK_PUT_APPEND, VRK_PUT_REMOVE})
    EXPECT_EQ(Put({{0, 1}}, mode), VRK_FILE_MISSING) << "mode " << mode;
  EXPECT_EQ(Vrk_VibRename(&name_), VRK_NO_MEMORY);
  std::string start(bytes.size(), '\0');
  ASSERT_TRUE(File::Open("vib1")->ReadAt(0, start));
  EXPECT_EQ(start, bytes);
  EXPECT_EQ(FileSize("vib1"), test::kHugeFileSize);
  EXPECT_THAT(ListFolder(""), ElementsAre("root", "vib1"));

  // A header's count that the file's records stay within is read, whatever follows them.
  bytes.replace(159, 4, "\x02\0\0\0"s);
  ASSERT_TRUE(File::Open("vib1", File::Mode::kReadWrite)->WriteAt(0, bytes));
  EXPECT_EQ(Get(), (DocumentList{{0, 2}, {7, 1}}));
}

TEST_F(SelectionFiles, AFailedWriteLeavesEveryFileAsItWas) {
  ASSERT_EQ(Put({{0, 1}, {7, 1}, {8, 1}}, VRK_PUT_CREATE), VRK_OK);
  vib_name updates = Name("dk1"), more_updates = Name("dk2"), renamed = Name("vib1", "Другой");
  ASSERT_EQ(Vrk_DKPut(&updates, Documents({{0, 2}, {7, 1}}), VRK_PUT_CREATE), VRK_OK);
  ASSERT_EQ(Vrk_DKPut(&more_updates, Documents({{0, 1}, {7, 2}}), VRK_PUT_CREATE), VRK_OK);
  const auto before = FolderContent();

  const DocumentList more = {{0, 2}, {7, 2}, {8, 2}, {80, 1}};
  const std::pair<const char*, std::function<Code()>> changes[] = {
      {"create over", [&] { return Put(more, VRK_PUT_CREATE); }},
      {"append new", [&] { return Put(more, VRK_PUT_APPEND_NEW); }},
      {"replace", [&] { return Put(more, VRK_PUT_REPLACE); }},
      {"append", [&] { return Put(more, VRK_PUT_APPEND); }},
      {"remove",
       [&] {
         return Put({{0, 1}, {7, 1}, {8, 1}}, VRK_PUT_REMOVE);
       }},
      {"update list", [&] { return Vrk_DKPut(&updates, Documents(more), VRK_PUT_APPEND_NEW); }},
      {"merge", [&] { return Vrk_DKMerge("dk1", "dk2"); }},
      {"working list", [&] { return Vrk_RabPut(&name_, Documents(more), VRK_PUT_APPEND_NEW); }},
      {"ordered list", [&] { return Vrk_RabPut(&name_, Documents(more), VRK_PUT_REPLACE); }},
      {"rename", [&] { return Vrk_VibRename(&renamed); }},
  };
  // The first run, without a failure, records what success looks like. Further runs start from the
  // same folder and let the first write fail, then the second and so on, until a change finishes
  // before its failing write is reached. A change must therefore give the same bytes each time.
  for (const auto& [what, change] : changes) {
    ASSERT_EQ(change(), VRK_OK) << what;
    const auto after = FolderContent();
    ASSERT_NE(after, before) << what;
    for (uint64_t n = 1;; ++n) {
      RestoreFolder(before);
      FailNthWrite(n);
      const Code code = change();
      if (!DisarmWriteFailure()) break;
      // VRK_OK is accepted despite a failed write, but only with the complete new state; any other
      // code demands the old one.
      EXPECT_TRUE(FolderContent() == (code == VRK_OK ? after : before))
          << what << ", write " << n << ", code " << code;
      ASSERT_LT(n, 100u) << what;
    }
    RestoreFolder(before);
  }

  // The index by which a put finds what a file holds is built where no user looks.
  EXPECT_THAT(CreatedBy([&] { Put(more, VRK_PUT_APPEND_NEW); }),
              ElementsAre(TemporaryFile::StagedNameOf("vib1")));
}

TEST_F(SelectionFiles, AWorkingListKeepsItsOrderAcrossDatabases) {
  const DocumentList list = {{7, 2}, {0, 1}, {8, 2}, {0, 4}, {7, 1}, {0, 1}};
  ASSERT_EQ(Vrk_RabPut(&name_, Documents({{0, 2}}), VRK_PUT_CREATE), VRK_OK);
  ASSERT_EQ(Vrk_RabPut(&name_, Documents(list), VRK_PUT_REPLACE), VRK_OK);
  ASSERT_EQ(Vrk_RabPut(&name_, Documents(list), VRK_PUT_APPEND), VRK_OK);
  // The file holds the list backwards: it starts with the last document put, {0, 1}, then the one
  // before it, {7, 1}, and Vrk_RabGet turns it round again. The append changed nothing, or the
  // list would come back longer.
  EXPECT_THAT(Records(), StartsWith(Plain("0", "A1") + Plain("7", "c1")));
  EXPECT_EQ(Get(Vrk_RabGet), list);
}

TEST_F(SelectionFiles, AWorkingListGivesBackWhatWasPut) {
  const struct {
    uint16_t mode;
    DocumentList put;
  } cases[] = {
      {VRK_PUT_CREATE, {{80, 1}}},
      {VRK_PUT_APPEND_NEW, {{80, 1}}},
      {VRK_PUT_REPLACE, {{0, 1}, {80, 1}, {8, 1}}},
      {VRK_PUT_REPLACE, {{80, 1}, {8, 2}, {0, 1}}},
  };
  for (const auto& [mode, put] : cases) {
    ASSERT_EQ(Vrk_RabPut(&name_, Documents(put), mode), VRK_OK);
    EXPECT_EQ(Get(Vrk_RabGet), put) << "mode " << mode;
  }
}

TEST_F(SelectionFiles, UpdateListsMergeAndFillTheSideTable) {
  vib_name other = Name("vib2");
  ASSERT_EQ(Vrk_DKPut(&name_, Documents({{0, 2}, {0, 3}}), VRK_PUT_CREATE), VRK_OK);
  ASSERT_EQ(Vrk_DKPut(&other, Documents({{0, 2}, {0, 1}}), VRK_PUT_CREATE), VRK_OK);
  ASSERT_EQ(Vrk_DKMerge("vib1", "vib2"), VRK_OK);
  ASSERT_EQ(Vrk_DKMerge("vib1", "absent"), VRK_OK);

  SchalaE out;
  char* side;
  ASSERT_EQ(Vrk_DKGet(&name_, &out, &side, VRK_SIDE_DATES), VRK_OK);
  EXPECT_EQ(test::ToVector(out), (DocumentList{{0, 2}, {0, 1}}));
  // a2 has no date and gives zeros, A1 gives 05/06/2020. More zeros fill the string up to 3 * 22 -
  // 1 = 65 characters: 20 of dates and 45 of filler.
  EXPECT_EQ(side, "00/00/000005/06/2020" + std::string(3 * 22 - 21, '0'));
  ASSERT_EQ(Vrk_DKPut(&name_, Documents({{0, 2}}), VRK_PUT_REMOVE), VRK_OK);
  ASSERT_EQ(Vrk_DKGet(&name_, &out, &side, VRK_SIDE_NUMBERS), VRK_OK);
  EXPECT_THAT(side, StartsWith("123450"));
}

TEST_F(SelectionFiles, FavouritesAreOrderedByTitleAndFollowTheFiles) {
  PutFile("my/Favorites/vibration.txt", "no selection");
  PutFile("my/Favorites/vib.d/file", "in a folder");
  vib_sps table;
  for (const char* title :
       {"жыллё", "Ёлка", "ўлада", "закон б", "Закон", "x#@FN$=y#@Kol$=", "Іск"}) {
    vib_name name = Name("my\\favorites", title);
    ASSERT_EQ(Vrk_VibPutEmpty(&name, &table), VRK_OK);
  }
  ASSERT_EQ(Vrk_VibGetSps("my\\FAVORITES\\", &table), VRK_OK);
  EXPECT_THAT(Titles(table),
              ElementsAre("x#@FN$=y#@Kol$=", "Ёлка", "жыллё", "Закон", "закон б", "Іск", "ўлада"));

  // The table closes up after each deletion, so index 1 names the next title each time. The five
  // from Ёлка to Іск go; the first and the last stay.
  for (int i = 0; i < 5; ++i) Vrk_VibDel(table.items[1]);
  name_ = Name("my/Favorites", "новое");
  ASSERT_EQ(Put({{0, 1}, {7, 1}}, VRK_PUT_CREATE), VRK_OK);
  EXPECT_THAT(name_.path, StartsWith("my/Favorites\\vib"));
  // The upper-case path still finds the file. A rename moves the title to the end of the
  // favourites without sorting them, while Vrk_VibGetSps below sorts afresh.
  name_ = Name(ToUpper(name_.path), "иное");
  ASSERT_EQ(Vrk_VibRename(&name_), VRK_OK);
  EXPECT_EQ(+name_.count, 2u);
  EXPECT_THAT(Favourites(), ElementsAre("x#@FN$=y#@Kol$=", "ўлада", "иное"));

  ASSERT_EQ(Vrk_VibGetSps("my/Favorites/", &table), VRK_OK);
  EXPECT_THAT(Titles(table), ElementsAre("x#@FN$=y#@Kol$=", "иное", "ўлада"));
  name_ = Name("absent");
  EXPECT_EQ(Vrk_VibPutEmpty(&name_, &table), VRK_FAILED);
}

TEST_F(SelectionFiles, AListingHasALimit) {
  const std::string folder = site_.Paths(8).update_folder;
  // 1024 files just fit the table. One more makes the listing fail with an empty table, not a
  // shortened one, while Vrk_VibGetCount still counts all 1025.
  for (int i = 0; i < 1024; ++i) PutFile(folder + "VIB" + std::to_string(i), Header(0));
  vib_sps table;
  ASSERT_EQ(VrkGetSpsUpdInfo(8, &table), VRK_OK);
  EXPECT_EQ(+table.count, 1024);
  EXPECT_EQ(VrkGetSpsUpdInfo(5, &table), VRK_NOT_OPEN);

  PutFile(folder + "vib.last", Header(0));
  EXPECT_EQ(Vrk_VibGetSps(folder.c_str(), &table), VRK_NO_MEMORY);
  EXPECT_EQ(+table.count, 0);
  uint32_t count;
  ASSERT_EQ(Vrk_VibGetCount(folder.c_str(), &count), VRK_OK);
  EXPECT_EQ(count, 1025u);
}

}  // namespace
}  // namespace vrk
