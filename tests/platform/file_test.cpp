#include "platform/file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/program.h"
#include "support/scratch.h"

namespace vrk {
namespace {

using test::GetFile;
using test::PutFile;
using testing::ElementsAre;

class Files : public testing::Test {
  test::ScratchFolder scratch_;
};

TEST_F(Files, AreFoundInAnyCaseWithTheExactSpellingFirst) {
  PutFile("Базы/Dann/NPA.hdr"_cp, "capitals");
  EXPECT_EQ(NativePath("базы\\\\dann/npa.HDR"_cp), "Базы/Dann/NPA.hdr");
  EXPECT_EQ(NativePath("базы\\dann\\New.txt"_cp), "Базы/Dann/New.txt");
  EXPECT_EQ(ExactNativePath("\\\\базы//dann\\"_cp), "/базы/dann");
  EXPECT_EQ(FileSize("базы\\\\dann/npa.HDR"_cp), 8u)
      << "the spelling on disk, when not the exact one";
  EXPECT_EQ(FileSize("Базы/Dann/npa.HDR"_cp), 8u);

  std::filesystem::copy_file("Базы/Dann/NPA.hdr", "Базы/Dann/npa.hdr");
  EXPECT_EQ(NativePath("базы\\dann\\npa.hdr"_cp), "Базы/Dann/npa.hdr");
}

TEST(Path, FullPathResolvesDotSteps) {
  EXPECT_EQ(FullPath("..\\db\\main.ini", "/prog/bin"), "\\prog\\db\\main.ini");
  EXPECT_EQ(FullPath(".\\", "\\prog\\"), "\\prog\\");
  EXPECT_EQ(FullPath("/../a//b", "\\ignored"), "\\a\\b");
}

TEST_F(Files, APipeOrFolderInAFilesPlaceDoesNotOpen) {
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  EXPECT_FALSE(File::Open("pipe"));
  EXPECT_FALSE(File::Open("."));
}

TEST(DosTime, PacksLocalTimeInTwoSecondSteps) {
  std::tm local{.tm_sec = 59,
                .tm_min = 30,
                .tm_hour = 13,
                .tm_mday = 5,
                .tm_mon = 10,
                .tm_year = 104,
                .tm_isdst = -1};
  EXPECT_EQ(ToDosTime(std::mktime(&local)), DosTime{0x3165'6BDD});
}

TEST_F(Files, ATemporaryFileTakesNoOthersPlaceAndLeavesNothing) {
  PutFile("a.tmp", "someone's");
  PutFile("target", "old");
  EXPECT_TRUE(TemporaryFile::Create("a.tmp"));
  TemporaryFile replacement = TemporaryFile::Create("a.tmp").value();
  ASSERT_TRUE(replacement.file().Append("new") && replacement.Replace("TARGET"));
  EXPECT_THAT(ListFolder(""), ElementsAre("a.tmp", "target"));
  EXPECT_EQ(GetFile("a.tmp"), "someone's");
  EXPECT_EQ(GetFile("target"), "new");
}

TEST(Program, APipelineFailsWhenAnyStageDoes) {
  const std::string large(1 << 20, 'a');
  const auto run = [&](std::vector<Stage> stages) { return RunPipeline(stages, {.input = large}); };
  const Command cat = {"cat"}, fail = {"false"};
  const Filter to_upper = [](std::string_view piece) { return ToUpper(piece); };
  const Filter broken = [](std::string_view) -> std::string { throw std::bad_alloc(); };
  EXPECT_TRUE(run({cat, to_upper, Command{"tr", "A", "b"}}) == std::string(large.size(), 'b'));
  EXPECT_FALSE(run({fail, cat}));
  EXPECT_FALSE(run({cat, to_upper, fail}));
  EXPECT_FALSE(run({cat, broken, cat}));
  EXPECT_FALSE(run({cat, to_upper, Command{"no-such-program"}}));
  EXPECT_FALSE(RunProgram({"sleep", "60"}, {.time_limit = std::chrono::seconds(0)}));
}

}  // namespace
}  // namespace vrk
