// ZIP archives, against Info-ZIP's programs, and the check of an installation.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "builder/text_volume.h"
#include "documents/archives/vrk_zip.h"
#include "platform/bytes.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/program.h"
#include "platform/text.h"
#include "support/installation.h"
#include "support/zip_headers.h"

namespace vrk::test {
namespace {

using builder::WriteZipArchive;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

std::string ZipBytes(const builder::Files& entries, const std::string& password) {
  WriteZipArchive("written.zip", entries, password);
  std::string bytes = GetFile("written.zip");
  RemoveFile("written.zip");
  return bytes;
}

std::string ZipToPipe(const std::string& file) {
  const Stage stages[] = {Command{"zip", "-q", "-", file}, Command{"cat"}};
  return RunPipeline(stages).value();
}

class Zip : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(MakeFolders("out")); }

  ScratchFolder scratch;
  CapturedMessages messages;
  const std::string text = std::string(200'000, 'x') + "end";
};

TEST_F(Zip, ExtractsFromInfoZipArchives) {
  PutFile("dir/Закон.txt"_cp, text);
  PutFile("empty", "");
  ASSERT_TRUE(RunProgram({"zip", "-P", "secret", "a.zip", "dir/Закон.txt", "empty"}));
  PutFile("out/empty", "old");
  EXPECT_EQ(::ExtrFileFromZip("a.zip", "out", "DIR\\закон.TXT"_cp.data(), "secret"), VRK_OK);
  EXPECT_EQ(::ExtrFileFromZip("a.zip", "out\\", "empty", "secret"), VRK_OK);
  EXPECT_THAT(ListFolder("out"), ElementsAre("empty", "Закон.txt"_cp));
  EXPECT_TRUE(GetFile("out/Закон.txt"_cp) == text);
  EXPECT_EQ(GetFile("out/empty"), "");

  EXPECT_EQ(::ExtrFileFromZip("a.zip", "nowhere", "empty", "secret"), VRK_EXTRACTION_FAILED);
  EXPECT_THAT(messages.lines(), ElementsAre("Error in Extract; Fatal DLL Exception in Main"));
}

TEST_F(Zip, WrongPasswordsAndDamageLeaveNoFile) {
  PutFile("a", text);
  ASSERT_TRUE(RunProgram({"zip", "-0", "-P", "secret", "a.zip", "a"}));
  // One wrong password in 256 passes the format's own check.
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(::ExtrFileFromZip("a.zip", "out", "a", std::to_string(i).c_str()), VRK_OK);
  }
  EXPECT_EQ(::ExtrFileFromZip("a.zip", "out", "a", nullptr), VRK_OK);
  EXPECT_EQ(::ExtrFileFromZip("a.zip", "out", "b", "secret"), VRK_OK);
  EditFile("a.zip", [](std::string& bytes) { bytes[150'000] ^= 1; });
  EXPECT_EQ(::ExtrFileFromZip("a.zip", "out", "a", "secret"), VRK_OK);
  EXPECT_THAT(ListFolder("out"), IsEmpty());
}

TEST_F(Zip, HeadersThatDisagreeOnAnEntryLeaveTheTargetAsItWas) {
  const std::string act = Concat("Reg_num: a1 | ", std::string(168, 'x'));
  PutFile("a", act);
  const struct {
    std::string_view writer;
    std::function<std::string()> write;
    const char* password;
  } archives[] = {
      {"libzip",
       [&] {
         return ZipBytes({{"a", act}}, "");
       },
       ""},
      {"libzip with a descriptor",
       [&] {
         return ZipBytes({{"a", act}}, "secret");
       },
       "secret"},
      // Written to a pipe, zip cannot go back to the local header to put the sizes in.
      {"zip to a pipe", [] { return ZipToPipe("a"); }, ""},
  };
  for (const auto& [writer, write, password] : archives) {
    const std::string sound = write();
    for (const ZipHeaderField& field : ZipSizeFields()) {
      std::string spoilt = sound;
      const Spoilt spoiling = SpoilZipHeader(spoilt, "a", field);
      if (spoiling == Spoilt::kAbsent) continue;
      PutFile("a.zip", spoilt);
      PutFile("out/a", "old");
      EXPECT_EQ(::ExtrFileFromZip("a.zip", "out", "a", password), VRK_OK);
      EXPECT_EQ(GetFile("out/a"), spoiling == Spoilt::kDamaged ? "old" : act)
          << writer << ", " << field.name;
    }
    PutFile("a.zip", sound);
    EXPECT_EQ(::ExtrFileFromZip("a.zip", "out", "a", password), VRK_OK);
    EXPECT_EQ(GetFile("out/a"), act) << writer;
  }
}

TEST_F(Zip, AnEntryThatYieldsMoreThanItStatesStopsThere) {
  constexpr uint32_t kStated = 100;
  const std::string bomb(1 << 20, '\0');
  // libzip writes a data descriptor after an encrypted entry, which states the size too.
  for (const std::string password : {"", "secret"}) {
    std::string archive = ZipBytes({{"a", bomb}}, password);
    StateZipSize(archive, "a", kStated);
    PutFile("a.zip", archive);
    uint64_t taken = 0;
    const auto count = [&](std::string_view block) {
      taken += block.size();
      return true;
    };
    EXPECT_FALSE(vrk::ExtrFileFromZip("a.zip", "a", password, count)) << password;
    EXPECT_LE(taken, kStated) << password;
    EXPECT_EQ(::ExtrFileFromZip("a.zip", "out", "a", password.c_str()), VRK_OK);
    EXPECT_THAT(ListFolder("out"), IsEmpty());
  }
}

TEST_F(Zip, AnArchiveWhoseDirectoriesDisagreeIsRefused) {
  const std::string genuine = ZipBytes({{"a", "genuine text"}, {"b", "other"}}, "secret");
  // libzip takes the first directory unless the other spans more data, and a stored entry of
  // ZIP files makes sure that it does not.
  const std::string forged =
      ZipBytes({{"a", "forged! text"}, {"padding.zip", std::string(500, 'p')}}, "secret");
  const std::string two = WithTwoDirectories(forged, genuine);
  PutFile("two.zip", two);
  EXPECT_EQ(::ExtrFileFromZip("two.zip", "out", "a", "secret"), VRK_BAD_ARCHIVE);
  EXPECT_EQ(UnpackLocalSprav("two.zip", "out"), VRK_NOT_UNPACKED);
  EXPECT_THAT(ListFolder("out"), IsEmpty());
  PutFile("base.1", two);
  EXPECT_EQ(GetZipEntryList("base").faulty, 1u);

  // A second end record in the comment that names the same directory agrees with the first.
  constexpr size_t kEndSize = 22;
  std::string echoed = genuine;
  Store<uint16_t>(&echoed[echoed.size() - sizeof(uint16_t)], kEndSize);
  echoed += genuine.substr(genuine.size() - kEndSize);
  PutFile("echoed.zip", echoed);
  EXPECT_EQ(::ExtrFileFromZip("echoed.zip", "out", "a", "secret"), VRK_OK);
  EXPECT_EQ(GetFile("out/a"), "genuine text");

  // An end record that names no records, of an empty ZIP file kept in the archive or in its
  // comment, names no entry to forge, whichever directory a reader takes.
  const std::string empty_zip = Concat("PK\5\6", std::string(18, '\0'));
  const std::string keeps_empty = ZipBytes({{"a", "genuine text"}, {"e.zip", empty_zip}}, "");
  std::string commented = genuine;
  Store<uint16_t>(&commented[commented.size() - sizeof(uint16_t)], empty_zip.size());
  commented += empty_zip;
  for (const auto& [archive, password] : {std::pair(keeps_empty, ""), {commented, "secret"}}) {
    PutFile("empty.zip", archive);
    RemoveFile("out/a");
    EXPECT_EQ(::ExtrFileFromZip("empty.zip", "out", "a", password), VRK_OK);
    EXPECT_EQ(GetFile("out/a"), "genuine text");
  }
}

/// An archive of `a` and then `count` empty entries, with a zip64 end record that counts them all
/// and an end record that counts 0xFFFF, as writers do when there are more.
std::string WithManyEntries(std::string_view a, uint32_t count) {
  const std::string one = ZipBytes({{"a", std::string(a)}}, "");
  constexpr size_t kEndSize = 22, kDirectoryAt = 16;
  const size_t end_at = one.size() - kEndSize;
  std::string data = one.substr(0, Load<uint32_t>(&one[end_at + kDirectoryAt]));
  std::string directory = one.substr(data.size(), end_at - data.size());
  const uint16_t version_needed = 20;
  const std::string version(BytesOf(version_needed)), none(20, '\0');
  for (uint32_t i = 0; i < count; ++i) {
    const std::string name = std::to_string(i);
    const uint16_t name_length = name.size();
    const std::string name_size(BytesOf(name_length));
    const uint32_t local_at = data.size();
    data += Concat("PK\3\4", version, none, name_size, std::string(2, '\0'), name);
    directory += Concat("PK\1\2", version, version, none, name_size, std::string(12, '\0'),
                        BytesOf(local_at), name);
  }
  const uint64_t entries = count + 1, sizes[] = {directory.size(), data.size()};
  const uint64_t end64_at = data.size() + directory.size();
  const std::string end64 =
      Concat("PK\6\6", BytesOf(uint64_t{44}), version, version, std::string(8, '\0'),
             BytesOf(entries), BytesOf(entries), BytesOf(sizes));
  const std::string locator =
      Concat("PK\6\7", std::string(4, '\0'), BytesOf(end64_at), BytesOf(uint32_t{1}));
  const std::string end = Concat("PK\5\6", std::string(4, '\0'), BytesOf(UINT32_MAX),
                                 BytesOf(static_cast<uint32_t>(sizes[0])),
                                 BytesOf(static_cast<uint32_t>(sizes[1])), std::string(2, '\0'));
  return Concat(data, directory, end64, locator, end);
}

TEST_F(Zip, AnArchiveOfMoreEntriesThanItsEndRecordCanCountOpens) {
  PutFile("many.zip", WithManyEntries("genuine text", 70'000));
  EXPECT_EQ(::ExtrFileFromZip("many.zip", "out", "a", nullptr), VRK_OK);
  EXPECT_EQ(GetFile("out/a"), "genuine text");
  EXPECT_EQ(::ExtrFileFromZip("many.zip", "out", "69999", nullptr), VRK_OK);
  EXPECT_EQ(GetFile("out/69999"), "");
}

TEST_F(Zip, AnUnknownCipherLeavesNoFileAndLeaksNothing) {
  WriteZipArchive("a.zip", {{"a", "text"}}, "secret");
  constexpr size_t kFlagsInDirectory = 8;
  constexpr char kStrongEncryption = 0x40;
  EditFile("a.zip", [](std::string& bytes) {
    bytes[bytes.rfind("PK\1\2") + kFlagsInDirectory] |= kStrongEncryption;
  });
  EXPECT_EQ(::ExtrFileFromZip("a.zip", "out", "a", "secret"), VRK_OK);
  EXPECT_THAT(ListFolder("out"), IsEmpty());
}

TEST_F(Zip, AnUnreadableArchiveTakesTheUpdateVolumesWithIt) {
  for (const int number : {1, 2, 3, 5, 10, 11, 13})
    PutFile("basa" + ZeroPadded(number, 3) + ".upd", "");
  PutFile("no.zip", "not an archive");
  EXPECT_EQ(UnpackLocalSprav("no.zip", "out"), VRK_NOT_UNPACKED);
  ASSERT_EQ(::mkfifo("out/pipe", 0600), 0);
  EXPECT_EQ(UnpackLocalSprav("out/pipe", "out"), VRK_NOT_UNPACKED);
  EXPECT_TRUE(FileExists("basa001.upd"));
  EXPECT_EQ(::ExtrFileFromZip("no.zip", "out", "a", nullptr), VRK_BAD_ARCHIVE);
  EXPECT_THAT(ListFolder(""), ElementsAre("basa005.upd", "basa013.upd", "no.zip", "out"));
}

TEST_F(Zip, AddsEntriesThatUnzipReads) {
  PutFile("in/a.txt", "old");
  PutFile("in/b.GIF", text);
  PutFile("in/c", "");
  EXPECT_EQ(::AddZipOne("in\\a.txt", "a.zip", "other", "gone"), VRK_OK);
  EXPECT_EQ(::AddZipOne("in\\b.GIF", "a.zip", nullptr, nullptr), VRK_OK);
  PutFile("in/a.txt", text);
  EXPECT_EQ(::AddZipOne("in\\a.txt", "a.zip", "secret", "a remark"), VRK_OK);
  EXPECT_EQ(::AddZipOne("in\\c", "a.zip", "secret", ""), VRK_OK);

  EXPECT_TRUE(RunProgram({"unzip", "-p", "-P", "secret", "a.zip"}) == text + text);
  EXPECT_FALSE(RunProgram({"unzip", "-p", "-P", "other", "a.zip", "a.txt"}));
  EXPECT_TRUE(RunProgram({"unzip", "-p", "-P", "other", "a.zip", "b.GIF"}) == text);
  const std::string listing = RunProgram({"unzip", "-v", "a.zip"}).value();
  EXPECT_THAT(listing, ContainsRegex("Stored[^\n]* b.GIF\n[^\n]*Defl[^\n]* a.txt\na remark\n"));
  EXPECT_THAT(listing, HasSubstr("3 files"));
}

TEST_F(Zip, AFailedAdditionSaysWhyAndChangesNothing) {
  PutFile("a", "not an archive");
  EXPECT_EQ(::AddZipOne("missing", "a.zip", nullptr, ""), VRK_FILE_MISSING);
  EXPECT_EQ(::AddZipOne("a", "a", nullptr, ""), VRK_BAD_ARCHIVE);
  EXPECT_EQ(::AddZipOne("a", "nowhere/a.zip", nullptr, ""), VRK_WRITE_FAILED);
  EXPECT_THAT(messages.lines(), SizeIs(3));
  EXPECT_THAT(ListFolder(""), ElementsAre("a", "out"));
  EXPECT_EQ(GetFile("a"), "not an archive");
}

TEST_F(Zip, UnpacksWithFoldersAndNeverOutside) {
  WriteZipArchive("a.zip", {{"a/b\\c", "deep"}, {"empty/", ""}, {"linked", "new"}}, "");
  PutFile("away/kept", "kept");
  std::filesystem::create_symlink("../away/kept", "out/linked");
  std::filesystem::create_symlink("../away", "out/door");
  EXPECT_EQ(UnpackLocalSprav("a.zip", "out"), VRK_OK);
  EXPECT_EQ(GetFile("out/a/b/c"), "deep");
  EXPECT_EQ(GetFile("out/linked"), "new");
  EXPECT_TRUE(FolderExists("out/empty"));

  for (const std::string& name : {std::string("../away/x"), std::string("a\\..\\..\\away\\x"),
                                  std::string("DOOR/x"), scratch.path() + "/away/x"}) {
    RemoveFile("b.zip");
    WriteZipArchive("b.zip", {{name, "bad"}, {"sound", name}}, "");
    EXPECT_EQ(UnpackLocalSprav("b.zip", "out"), VRK_NOT_UNPACKED) << name;
    EXPECT_EQ(GetFile("out/sound"), name);
    EXPECT_THAT(ListFolder("away"), ElementsAre("kept")) << name;
  }
  EXPECT_EQ(GetFile("away/kept"), "kept");

  WriteZipArchive("locked.zip", {{"locked", "x"}}, "secret");
  EXPECT_EQ(UnpackLocalSprav("locked.zip", "out"), VRK_NOT_UNPACKED);
}

TEST_F(Zip, ASeriesSkipsGapsAndStopsAtAnEmptyArchive) {
  const auto counts = [] {
    const VolumeSeries series = GetZipEntryList("base");
    return std::vector{series.text_count, series.volume_count, series.faulty};
  };
  WriteZipArchive("base.1", {{"a", ""}, {"a.ks", ""}, {"v.1/b", ""}}, "");
  WriteZipArchive("base.999", {{"c", ""}}, "");
  EXPECT_THAT(counts(), ElementsAre(3, 2, 0));
  PutFile("base.2", "PK\5\6" + std::string(18, '\0'));
  EXPECT_THAT(counts(), ElementsAre(2, 2, 2));
}

TEST(CheckBd, AnswersTheLastFaultFound) {
  const std::vector<std::string> acts(31, "| Text");
  Installation site{Db(0, acts, {.text_store = builder::TextStore::kZipArchives}), Db(1, acts)};
  const auto check = [&] { return VrkCheckBd(site.main_ini().c_str()); };
  constexpr size_t kRecordCountAt = 32;
  EXPECT_EQ(check(), VRK_OK);
  PatchFile(site.File(1, ".hdr"), kRecordCountAt, BytesOf(999));
  EXPECT_EQ(check(), VRK_OK);
  WriteZipArchive(site.File(0, ".2"), {{"stray", ""}}, "");
  EXPECT_EQ(check(), VRK_CHECK_TEXT_COUNT);
  RemoveFile(site.File(0, ".1"));
  EXPECT_EQ(check(), VRK_CHECK_ARCHIVE_COUNT);
  RemoveFile(site.File(0, ".dat"));
  EXPECT_EQ(check(), VRK_CHECK_BAD_STORE);
  PatchFile(site.File(1, ".hdr"), kRecordCountAt, BytesOf(30));
  EXPECT_EQ(check(), VRK_CHECK_RECORD_COUNT);

  RemoveFile(site.IniPath(0));
  PutFile(site.IniPath(1), "[PATHS]\n");
  EXPECT_EQ(check(), VRK_OK);
  EXPECT_EQ(VrkCheckBd("missing.ini"), VRK_CHECK_BAD_LIST);
}

TEST(CheckBd, CountsComponentLibrariesThatLieInTheDataFolder) {
  Installation site{Db(0, std::vector<std::string>(31, "| Text"))};
  for (const char* volume : {".1", ".2"}) {
    ASSERT_TRUE(RenameFile(site.Paths(0).text_folder + "b000" + volume, site.File(0, volume)));
  }
  const auto check_stating = [&](uint32_t texts, uint16_t volumes) {
    constexpr size_t kCountsAt = 555 + 47;
    PatchFile(site.File(0, ".hdr"), kCountsAt, Concat(BytesOf(texts), BytesOf(volumes)));
    return VrkCheckBd(site.main_ini().c_str());
  };
  EXPECT_EQ(check_stating(0, 0), VRK_OK);
  EXPECT_EQ(check_stating(31, 2), VRK_OK);
  EXPECT_EQ(check_stating(32, 2), VRK_CHECK_TEXT_COUNT);
  EXPECT_EQ(check_stating(31, 3), VRK_CHECK_ARCHIVE_COUNT);
  PutFile(site.File(0, ".2"), "damaged");
  EXPECT_EQ(check_stating(0, 0), VRK_CHECK_ARCHIVE_COUNT);
}

}  // namespace
}  // namespace vrk::test
