// Texts as a host asks for them, from both kinds of store.
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "builder/error.h"
#include "builder/text_volume.h"
#include "documents/archives/zip_archive.h"
#include "documents/texts/dated_versions.h"
#include "platform/bytes.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"
#include "support/installation.h"
#include "support/zip_headers.h"

namespace vrk::test {
namespace {

using builder::TextStore;
using testing::ElementsAre;

constexpr char kVersions[] = "2001-01-01 a\r\n2003-05-10 b\r\n2999-01-01 c\r\n";

enum Record : uint32_t {
  kPlain = 1,
  kHidden,
  kOtherFormat,
  kDated,
  kDatedDayFirst,
  kStale,
  kForms,
  kUnmarked,
  kEscaping,
  kEmpty,
  kFar = 31
};

builder::Act With(builder::Act act, builder::Files attachments) {
  act.attachments = std::move(attachments);
  return act;
}

builder::Database Acts(TextStore store) {
  const builder::Files dated = {{".xml", "<first/>"}, {".sdt", kVersions}, {".ks", "<today/>"}};
  builder::Database database = {.options = {.text_store = store}};
  database.acts = {
      Act("Reg_num: plain || # Head | Body"),
      Act("| a{{b}}c{{d"),
      Act("| a{{b}}").Add("Slush", "\1-1"),
      With(Act("Reg_num: dated"), dated),
      With(Act("Reg_num: day | D_updT: | D_updT: | D_updT: | D_updT: | D_updT: 10.05.2003"), dated),
      With(Act("D_updT: | D_updT: | D_updT: | D_updT: | D_updT: 01.01.2001"), dated),
      With(Act("").Add("Slush", "\1---\15-\21"), {{".bi", {"bi\0\xBA", 4}}, {".bc", "calc"}}),
      Act("Slush: 0 || unmarked"),
      With(Act("Reg_num: ../up"), dated),
  };
  database.acts.resize(kFar - 1);
  // Both the span and the visible runs are longer than a block of a stream.
  const std::string run(100'000, 'v');
  database.acts.emplace_back().text = Concat(run, "{{", std::string(100'000, 'h'), "}}", run);
  return database;
}

struct Answer {
  Code code;
  uint16_t format;
  uint16_t flag;
  std::string target;

  bool operator==(const Answer&) const = default;
  friend void PrintTo(const Answer& a, std::ostream* out) {
    *out << a.code << " " << a.format << " " << a.flag << " " << a.target.substr(0, 40);
  }
};

class Texts : public testing::TestWithParam<TextStore> {
 protected:
  void SetUp() override { ASSERT_EQ(site.Open(), VRK_OK); }

  static Answer Get(uint32_t record, uint16_t format, uint16_t flag = 7,
                    decltype(&VrkGetText) get = VrkGetText) {
    PutFile("out/text", "old");
    const Code code = get({0, record}, "out\\text", &format, &flag);
    return {code, format, flag, GetFile("out/text")};
  }

  std::string FirstVolume() const { return site.Paths(0).text_folder + "b000.1"; }

  Installation site{Acts(GetParam())};
};

INSTANTIATE_TEST_SUITE_P(, Texts,
                         testing::Values(TextStore::kComponentLibraries, TextStore::kZipArchives),
                         [](const auto& test) {
                           return test.param == TextStore::kZipArchives ? "Zip" : "Library";
                         });

TEST_P(Texts, TheFormatWordChoosesWhatIsWritten) {
  const std::string binary("bi\0\xBA", 4), hidden = "aєbєcєd\n"_cp.data();
  const struct {
    uint32_t record;
    uint16_t format, flag;
    Answer answer;
  } cases[] = {
      {kPlain, 4, 7, {0, 4, 0, "Head\nBody\n"}},
      {kPlain, 33, 7, {0, 4, 0, "Head\nBody\n"}},
      {kPlain, 0, 7, {0, 0, 0, "Head\nBody\n"}},
      {kPlain, 12, 7, {0, 12, 0, "Head\nBody\n"}},
      {kHidden, 6, 7, {0, 4, 1, hidden}},
      {kHidden, 5, 7, {0, 4, 1, "ac"}},
      {kHidden, 9, 7, {3, 4, 1, "ac"}},
      {kFar, 5, 7, {0, 4, 1, std::string(200'000, 'v') + "\n"}},
      {kOtherFormat, 5, 7, {3, 8, 0, "aєbє\n"_cp.data()}},
      {kDated, 33, 7, {0, 64, 1, "<today/>"}},
      {kDated, 65, 7, {0, 64, 1, "<today/>"}},
      {kDated, 64, 7, {0, 64, 0, "<first/>"}},
      {kDated, 5, 7, {3, 64, 0, "<first/>"}},
      {kDatedDayFirst, 33, 7, {0, 64, 1, "<today/>"}},
      {kStale, 33, 7, {0, 64, 0, "<first/>"}},
      {kForms, 128, 7, {0, 128, 0, binary}},
      {kForms, 257, 0, {3, 128, 0, binary}},
      {kForms, 4096, 2, {0, 4096, 0, "calc"}},
      {kForms, 32, 2, {4, 32, 0, "old"}},
      {kPlain, 128, 0, {4, 128, 0, "old"}},
      {kUnmarked, 32, 7, {0, 4, 0, "unmarked\n"}},
      {kEmpty, 33, 7, {4, 33, 0, "old"}},
      {0, 32, 7, {4, 32, 0, "old"}},
      {kFar + 1, 256, 7, {4, 256, 0, "old"}},
  };
  for (const auto& [record, format, flag, answer] : cases) {
    EXPECT_EQ(Get(record, format, flag), answer) << "record " << record << ", format " << format;
  }
  EXPECT_EQ(Get(kDated, 33, 7, VrkGetText_DD_old), (Answer{0, 64, 0, "<first/>"}));
  EXPECT_EQ(Get(kForms, 32, 2, VrkGetText_BIN), (Answer{0, 4096, 0, "calc"}));
  EXPECT_EQ(GetFile("out/dated_dat.txt"), kVersions);
  EXPECT_THAT(ListFolder("out"), ElementsAre("dated_dat.txt", "day_dat.txt", "text"));
  EXPECT_THAT(ListFolder(""), ElementsAre("out", "root"));

  VrkCloseBd();
  EXPECT_EQ(Get(kPlain, 32), (Answer{VRK_NOT_OPEN, 32, 0, "old"}));
  EXPECT_EQ(Get(kForms, 128, 2), (Answer{VRK_NOT_OPEN, 128, 2, "old"}));
}

TEST_P(Texts, FormatsComeFromTheCard) {
  const struct {
    decltype(&VrkGetFormatText) ask;
    ENRec document;
    uint16_t format;
    std::pair<Code, uint16_t> answer;
  } cases[] = {
      {VrkGetFormatText, {0, kDated}, 33, {0, 64}},
      {VrkGetFormatText, {0, kOtherFormat}, 16, {3, 8}},
      {VrkGetFormatText, {0, kPlain}, 256, {0, 256}},
      {VrkGetFormatText, {0, kUnmarked}, 32, {4, 32}},
      {VrkGetFormatText, {0, kForms}, 32, {4, 32}},
      {VrkGetFormatText, {9, kPlain}, 32, {1, 32}},
      {VrkGetFormatText_Bin, {0, kForms}, 0, {3, 128}},
      {VrkGetFormatText_Bin, {0, kPlain}, 32, {4, 32}},
      {VrkGetFormatText_Calc, {0, kForms}, 32, {0, 4096}},
  };
  for (auto [ask, document, format, answer] : cases) {
    const Code code = ask(document, &format);
    EXPECT_EQ(std::pair(code, format), answer) << "record " << +document.record;
  }
}

TEST_P(Texts, OtherFilesAreNeitherDeliveredNorTouched) {
  PutFile("plain", "mine");
  PutFile("d0r10", "mine");
  PutFile("$$$$$.##1", "mine");
  uint16_t format = 32, flag = 0;
  EXPECT_EQ(VrkGetText({0, kPlain}, "here", &format, &flag), VRK_OK);
  EXPECT_EQ(Get(kPlain, 32).target, "Head\nBody\n");
  EXPECT_EQ(Get(kEmpty, 32).code, VRK_NO_TEXT);
  EXPECT_EQ(Get(kEscaping, 33).target, "<today/>");
  EXPECT_THAT(ListFolder(""), ElementsAre("$$$$$.##1", "d0r10", "here", "out", "plain", "root"));
  EXPECT_THAT(ListFolder("out"), ElementsAre("text", "up_dat.txt"));
  EXPECT_EQ(GetFile("plain") + GetFile("d0r10") + GetFile("$$$$$.##1"), "mineminemine");
}

TEST_P(Texts, AFailedWriteIsReportedAndChangesNothing) {
  ASSERT_TRUE(MakeFolders("out/dated_dat.txt"));
  EXPECT_EQ(Get(kDated, 33), (Answer{VRK_TEXT_NOT_WRITTEN, 33, 0, "old"}));
  for (const char* target : {"nowhere\\text", "out", ""}) {
    uint16_t format = 33, flag = 0;
    EXPECT_EQ(VrkGetText({0, kHidden}, target, &format, &flag), VRK_TEXT_NOT_WRITTEN) << target;
    EXPECT_EQ(VrkGetText({0, kDated}, target, &format, &flag), VRK_TEXT_NOT_WRITTEN) << target;
    EXPECT_EQ(VrkGetText({0, kEmpty}, target, &format, &flag), VRK_NO_TEXT) << target;
    EXPECT_EQ(format + flag, 33);
  }
  EXPECT_THAT(ListFolder("out"), ElementsAre("dated_dat.txt", "text"));
  EXPECT_THAT(ListFolder(""), ElementsAre("out", "root"));
}

TEST_P(Texts, ADamagedVolumeGivesTheWholeTextOrNone) {
  const std::string volume = GetFile(FirstVolume());
  const Answer none = {VRK_NO_TEXT, 32, 0, "old"}, whole = {VRK_OK, 4, 0, "Head\nBody\n"};
  for (size_t at = 0; at < volume.size(); at += 7) {
    PutFile(FirstVolume(), volume.substr(0, at));
    EXPECT_THAT(Get(kPlain, 32), testing::AnyOf(none, whole)) << "cut at " << at;
    std::string damaged = volume;
    damaged[at] ^= 0x41;
    PutFile(FirstVolume(), damaged);
    const Answer answer = Get(kPlain, 32);
    const bool unchecked = GetParam() == TextStore::kComponentLibraries && answer.code == VRK_OK;
    EXPECT_TRUE(answer == none || answer == whole || unchecked) << "damaged at " << at;
  }
  RemoveFile(FirstVolume());
  PutFile("basa001.upd", "");
  EXPECT_EQ(Get(kPlain, 32), none);
  EXPECT_THAT(ListFolder("out"), ElementsAre("text"));
  EXPECT_THAT(ListFolder(""), ElementsAre("basa001.upd", "out", "root"));
}

TEST(TextArchives, HeadersThatDisagreeOnTheSizesGiveNoText) {
  Installation site{Acts(TextStore::kZipArchives)};
  ASSERT_EQ(site.Open(), VRK_OK);
  const std::string volume = site.Paths(0).text_folder + "b000.1";
  const std::string sound = GetFile(volume);
  const auto get = [] {
    PutFile("text", "old");
    uint16_t format = 32, flag = 0;
    const Code code = VrkGetText({0, kPlain}, "text", &format, &flag);
    return std::pair(code, GetFile("text"));
  };
  const std::pair none(VRK_NO_TEXT, std::string("old")), whole(VRK_OK, std::string("Head\nBody\n"));
  for (const ZipHeaderField& field : ZipSizeFields()) {
    std::string spoilt = sound;
    const Spoilt spoiling = SpoilZipHeader(spoilt, "plain", field);
    PutFile(volume, spoilt);
    EXPECT_EQ(get(), spoiling == Spoilt::kDamaged ? none : whole) << field.name;
  }
  PutFile(volume, sound);
  EXPECT_EQ(get(), whole);
}

TEST(TextArchives, AVolumeWithAForgedSecondDirectoryGivesNoText) {
  Installation site{Acts(TextStore::kZipArchives)};
  ASSERT_EQ(site.Open(), VRK_OK);
  const std::string volume = site.Paths(0).text_folder + "b000.1";
  const std::string password =
      TIniFile::Read(site.main_ini()).ReadString("KEYS", "ArchivePassword");
  // The forged directory lists the same entries in the same order, as the builder writes them,
  // and a text of the same sizes.
  builder::Files entries;
  const std::optional<ZipArchive> genuine = ZipArchive::Open(volume);
  ASSERT_TRUE(genuine);
  for (uint64_t index = 0; index < genuine->Count(); ++index) {
    std::string& bytes = entries[genuine->NameAt(index)];
    ASSERT_TRUE(genuine->Extract(index, password, AppendTo(bytes)));
  }
  entries["plain"][0] ^= 0x20;  // a letter of the other case, which packs to the same size
  // libzip takes the first directory unless the other spans more data, and a stored entry of
  // ZIP files at the end makes sure that it does not.
  entries["~padding.zip"] = std::string(GetFile(volume).size(), 'p');
  builder::WriteZipArchive("forged.zip", entries, password);
  PutFile(volume, WithTwoDirectories(GetFile("forged.zip"), GetFile(volume)));
  PutFile("text", "old");
  uint16_t format = 32, flag = 0;
  EXPECT_EQ(VrkGetText({0, kPlain}, "text", &format, &flag), VRK_NO_TEXT);
  EXPECT_EQ(GetFile("text"), "old");
}

/// Puts a program of that name first on the search path while it lives.
class StandIn {
 public:
  StandIn(const std::string& name, std::string_view script)
      : folder_(std::filesystem::current_path() / "stand-ins"), path_(getenv("PATH")) {
    PutFile("stand-ins/" + name, Concat("#!/bin/sh\n", script, "\n"));
    std::filesystem::permissions(folder_ / name, std::filesystem::perms::owner_all);
    setenv("PATH", Concat(folder_.string(), ":", path_).c_str(), 1);
  }
  ~StandIn() { setenv("PATH", path_.c_str(), 1); }

 private:
  std::filesystem::path folder_;
  std::string path_;
};

/// Marks the entry of a component library whose component name is `name` as kept in arj.
void MarkAsArj(const std::string& library, std::string_view name) {
  EditFile(library, [&](std::string& bytes) {
    constexpr size_t kHeader = 124, kEntryHeader = 90, kSizeAt = 14, kArjAt = 26, kNamesAt = 30;
    for (size_t at = kHeader; at + kEntryHeader <= bytes.size();
         at += kEntryHeader + Load<uint32_t>(&bytes[at + kSizeAt])) {
      if (FieldText(std::string_view(bytes).substr(at + kNamesAt, 60)) == name) {
        Store<uint32_t>(&bytes[at + kArjAt], 1);
      }
    }
  });
}

TEST(TextLibraries, StopPEndsAnUnpackingByArj) {
  Installation site{Acts(TextStore::kComponentLibraries)};
  ASSERT_EQ(site.Open(), VRK_OK);
  MarkAsArj(site.Paths(0).text_folder + "b000.1", "plain");
  const auto get = [](uint32_t record) {
    uint16_t format = 32, flag = 0;
    return VrkGetText({0, record}, "text", &format, &flag);
  };
  const StandIn arj("arj", "exec sleep 60");
  const auto start = std::chrono::steady_clock::now();
  std::thread stop([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    StopP();
  });
  EXPECT_EQ(get(kPlain), VRK_CANCELLED);
  stop.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  // A cancel stops only the call that runs when it comes.
  EXPECT_EQ(get(kHidden), VRK_OK);
  EXPECT_EQ(GetFile("text"),
            "a\xBA"
            "b\xBA"
            "c\xBA"
            "d\n");
}

TEST(TextArchives, OpenWithThePasswordOfTheMainIniFileOnly) {
  Installation site({.databases = {Acts(TextStore::kZipArchives)},
                     .settings = {{"KEYS", {{"ArchivePassword", "sesame"}}}}});
  uint16_t format = 32, flag = 0;
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_EQ(VrkGetText({0, kPlain}, "text", &format, &flag), VRK_OK);
  EditFile(site.main_ini(), [](std::string& ini) { ReplaceFirst(ini, "sesame", ""); });
  ASSERT_EQ(site.Open(), VRK_OK);
  EXPECT_EQ(VrkGetText({0, kPlain}, "text", &format, &flag), VRK_NO_TEXT);
}

TEST(DatedVersions, TheLatestThatIsNotAfterTodayHolds) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {kVersions, "2003-05-10;b"},
      {"2010-06-15 today 2010-06-16 tomorrow 2001-01-01 early\n", "2010-06-15;today"},
      {"2010-06-16 a\n", "none"},
      {"", "none"},
      {"2003-05-10 b 2003-05-10 a 2003-05-10 A 2003-05-10\n", "2003-05-10;a;b"},
      {"stray 2001-01-01 a extra 2003-05-10\n", "2003-05-10"},
      {"2003-05-10x a\n", "2003-05-10x;a"},
      {"2001-01-01 a 2003-05-10 cut", "2003-05-10"},
      {"2001-01-01 a 2003-05-10", "2001-01-01;a"},
  };
  for (const auto& [list, version] : cases) {
    EXPECT_EQ(GetTextVersionToday(list, PackDate("15.06.2010")).value_or("none"), version) << list;
  }
}

TEST(TextSource, TheBuilderRefusesAttachmentsThatCouldNotBeDelivered) {
  for (const char* extension : {".pdf", ".sdt"}) {
    const builder::Database database = {
        .acts = {With(Act("Reg_num: a1"), {{extension, kVersions}})}};
    EXPECT_THAT([&] { Installation site{database}; },
                testing::ThrowsMessage<builder::BuildError>(testing::HasSubstr("act a1")));
  }
}

}  // namespace
}  // namespace vrk::test
