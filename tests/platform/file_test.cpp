/*
 * Exercises file lookup, path resolution, temporary files and folders, write locks and program
 * pipelines against the real file system and real processes. The fixture tests work in a scratch
 * folder, so a relative name means a file there and listing "" shows whatever a call left behind.
 * Crashes are played by forked children that stage a file or make a folder, report through a pipe
 * and wait for SIGKILL, which runs no destructor. The report has to arrive before the parent looks
 * at the folder, and the child has to be reaped before its leftovers are expected to go.
 */
#include "platform/file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/temporary.h"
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
  // "New.txt" is not on disk, so the last step keeps the caller's spelling, while the folders
  // before it take theirs from the disk.
  EXPECT_EQ(NativePath("базы\\dann\\New.txt"_cp), "Базы/Dann/New.txt");
  EXPECT_EQ(ExactNativePath("\\\\базы//dann\\"_cp), "/базы/dann");
  EXPECT_EQ(FileSize("базы\\\\dann/npa.HDR"_cp), 8u)
      << "the spelling on disk, when not the exact one";
  EXPECT_EQ(FileSize("Базы/Dann/npa.HDR"_cp), 8u);

  // Two names now differ only in case, which needs a case-sensitive file system. The lookup must
  // prefer the exact one over the first match in another case.
  std::filesystem::copy_file("Базы/Dann/NPA.hdr", "Базы/Dann/npa.hdr");
  EXPECT_EQ(NativePath("базы\\dann\\npa.hdr"_cp), "Базы/Dann/npa.hdr");
}

TEST(Path, FullPathResolvesDotSteps) {
  EXPECT_EQ(FullPath("..\\db\\main.ini", "/prog/bin"), "\\prog\\db\\main.ini");
  EXPECT_EQ(FullPath(".\\", "\\prog\\"), "\\prog\\");
  // A ".." at the root stays at the root, and a path that starts with a separator takes nothing
  // from the base folder.
  EXPECT_EQ(FullPath("/../a//b", "\\ignored"), "\\a\\b");
}

TEST_F(Files, APipeOrFolderInAFilesPlaceDoesNotOpen) {
  // A plain open of a pipe for reading blocks until a writer comes, so the refusal must also come
  // without waiting.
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
  // The high half is the date: (2004 - 1980) << 9 | 11 << 5 | 5 = 0x3165. The low half is the
  // time: 13 << 11 | 30 << 5 | 59 / 2 = 0x6BDD, where second 59 is stored as 29 and so reads back
  // as 58.
  EXPECT_EQ(ToDosTime(std::mktime(&local)), DosTime{0x3165'6BDD});
}

TEST_F(Files, ATemporaryFileTakesNoOthersPlaceAndLeavesNothing) {
  PutFile("a.tmp", "someone's");
  PutFile("target", "old");
  // The unnamed result dies at the end of this statement and must take its file along, or the
  // listing below would show a third name.
  EXPECT_TRUE(TemporaryFile::Create("a.tmp"));
  TemporaryFile replacement = TemporaryFile::Create("a.tmp").value();
  // "TARGET" finds the existing "target", so the replacement keeps the spelling on disk and adds
  // no second file.
  ASSERT_TRUE(replacement.file().Append("new") && replacement.Replace("TARGET"));
  EXPECT_THAT(ListFolder(""), ElementsAre("a.tmp", "target"));
  EXPECT_EQ(GetFile("a.tmp"), "someone's");
  EXPECT_EQ(GetFile("target"), "new");
}

/// A process that stages a file beside `target` and waits, or is killed while it writes.
pid_t StageInAnotherProcess(std::string_view target) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    std::optional<TemporaryFile> staged = TemporaryFile::CreateBeside(target);
    static_cast<void>(staged && staged->file().Append("half of a"));
    // The byte goes out even when staging failed, so that the parent's read returns and the
    // listing in the test shows the failure.
    static_cast<void>(::write(ready[1], "!", 1));
    ::pause();
    ::_exit(0);
  }
  char byte;
  EXPECT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  return child;
}

// Waiting for the child matters: once it is reaped, the kernel has closed its descriptors and
// released its locks.
void Kill(pid_t child) {
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST_F(Files, AStagedFileThatACrashLeftGoesAndALivingWritersStays) {
  const std::string staged = TemporaryFile::StagedNameOf("target");
  const std::string other = TemporaryFile::StagedNameOf("other");
  EXPECT_EQ(TemporaryFile::StagedNameOf("TARGET"), staged);
  PutFile("new.tmp", "a user's own");
  const pid_t crashed = StageInAnotherProcess("target");
  const pid_t living = StageInAnotherProcess("target");
  Kill(crashed);
  // Both children staged for the same target, so the second found the plain staged name taken and
  // added "1".
  EXPECT_THAT(ListFolder(""), ElementsAre("new.tmp", staged, staged + "1"));

  ASSERT_TRUE(ReplaceWholeFile("target", "whole"));
  EXPECT_THAT(ListFolder(""), ElementsAre("new.tmp", "target", staged + "1"));
  Kill(living);
  ASSERT_TRUE(ReplaceWholeFile("target", "whole again"));
  EXPECT_THAT(ListFolder(""), ElementsAre("new.tmp", "target"));

  // What no write of its target meets goes when a process first writes in the folder.
  const pid_t alive = StageInAnotherProcess("other");
  // These two names have no living process behind them, while the child still holds the plain name
  // staged for "other". The sweep must tell them apart by that, not by their names.
  PutFile(other + "7", "left by a crash long ago");
  PutFile(staged + "3", "left by a crash long ago");
  RemoveDeadStagedFiles("");
  EXPECT_THAT(ListFolder(""), ElementsAre("new.tmp", "target", other));
  Kill(alive);
  EXPECT_EQ(GetFile("new.tmp") + GetFile("target"), "a user's ownwhole again");
}

/// A process that makes a temporary folder in `parent` and waits; answers the folder's name.
std::pair<pid_t, std::string> MakeFolderInAnotherProcess(const std::string& parent) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::setenv("TMPDIR", NativePath(parent).c_str(), 1);
    const std::optional<TemporaryFolder> folder = TemporaryFolder::Create();
    const std::string name(folder ? FileNameOf(folder->path()) : "");
    static_cast<void>(::write(ready[1], name.data(), name.size()));
    ::close(ready[1]);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  // Zero-filled and read one byte short of its size, so the name is terminated. With the parent's
  // write end closed, a child that dies early gives a read of 0 instead of a hang.
  char name[64] = {};
  EXPECT_GT(::read(ready[0], name, sizeof name - 1), 0);
  ::close(ready[0]);
  return {child, name};
}

TEST_F(Files, ATemporaryFolderThatACrashLeftGoesAndALivingOnesStays) {
  ASSERT_TRUE(MakeFolders("tmp"));
  const std::string parent = FullPath("tmp");
  const auto [crashed, dead] = MakeFolderInAnotherProcess(parent);
  const auto [living, alive] = MakeFolderInAnotherProcess(parent);
  ASSERT_TRUE(MakeFolders("tmp/vrk_bd.0thers"));  // no folder of ours, or one being made
  PutFile(JoinPath(JoinPath("tmp", dead), "draft"), "left by a crash");
  Kill(crashed);
  TemporaryFolder::RemoveDeadFolders(parent);
  // The order is left open because the folder names are not known beforehand. A living folder has
  // a companion beside it, named with ".alive" added.
  EXPECT_THAT(ListFolder("tmp"),
              testing::UnorderedElementsAre("vrk_bd.0thers", alive, alive + ".alive"));
  Kill(living);
  TemporaryFolder::RemoveDeadFolders(parent);
  EXPECT_THAT(ListFolder("tmp"), ElementsAre("vrk_bd.0thers"));
  {
    ::setenv("TMPDIR", NativePath(parent).c_str(), 1);
    const std::optional<TemporaryFolder> own = TemporaryFolder::Create();
    ::unsetenv("TMPDIR");
    ASSERT_TRUE(own);
    // The three are the folder that was there before, the new one and its ".alive" companion.
    // Leaving the block destroys the last two.
    EXPECT_EQ(ListFolder("tmp").size(), 3u);
  }
  EXPECT_THAT(ListFolder("tmp"), ElementsAre("vrk_bd.0thers"));
}

// Every process of the user sweeps the folder of temporary files when it makes its first folder
// there, so a sweep may meet a folder in every step of its making.
TEST_F(Files, ATemporaryFolderIsMadeWhileOthersSweep) {
  ASSERT_TRUE(MakeFolders("tmp"));
  const std::string parent = FullPath("tmp");
  ::setenv("TMPDIR", NativePath(parent).c_str(), 1);
  std::atomic<bool> making = true;
  std::thread sweeper([&] {
    while (making) TemporaryFolder::RemoveDeadFolders(parent);
  });
  // Eight threads making 500 folders each give the 4000 that both counters must reach.
  constexpr int kMakers = 8, kFolders = 500;
  std::atomic<int> made = 0, kept = 0;
  std::vector<std::thread> makers;
  for (int maker = 0; maker < kMakers; ++maker) {
    makers.emplace_back([&] {
      for (int i = 0; i < kFolders; ++i) {
        const std::optional<TemporaryFolder> folder = TemporaryFolder::Create();
        made += folder.has_value();
        // A sweep leaves a living folder and what it holds as they are.
        kept += folder && ReplaceWholeFile(JoinPath(folder->path(), "file"), "kept") &&
                FileExists(JoinPath(folder->path(), "file"));
      }
    });
  }
  for (std::thread& maker : makers) maker.join();
  // The flag falls only after the makers are joined, so sweeping goes on through every creation
  // and removal.
  making = false;
  sweeper.join();
  ::unsetenv("TMPDIR");
  EXPECT_EQ(made, kMakers * kFolders);
  EXPECT_EQ(kept, kMakers * kFolders);
  EXPECT_THAT(ListFolder("tmp"), testing::IsEmpty());
}

TEST_F(Files, AWriteProtectedOrLockedFileIsNotReplaced) {
  PutFile("protected", "old");
  ::chmod("protected", 0444);
  EXPECT_FALSE(ReplaceWholeFile("protected", "new"));
  EXPECT_EQ(WriteLock::Take("protected").status(), WriteLock::Status::kRefused);

  PutFile("held", "old");
  const WriteLock held = WriteLock::Take("held");
  ASSERT_EQ(held.status(), WriteLock::Status::kHeld);
  // The lock is refused even to the process that holds it, after a wait of 50 milliseconds.
  EXPECT_EQ(
      WriteLock::Take("held", WriteLock::IfAbsent::kLeave, std::chrono::milliseconds(50)).status(),
      WriteLock::Status::kBusy);
  EXPECT_EQ(WriteLock::Take("absent").status(), WriteLock::Status::kAbsent);
  {
    // The lock makes the file because it is absent, and the end of the block takes it away again,
    // as the listing below checks.
    const WriteLock created = WriteLock::Take("made", WriteLock::IfAbsent::kCreate);
    EXPECT_TRUE(FileExists("made"));
  }
  EXPECT_THAT(ListFolder(""), ElementsAre("held", "protected")) << "nothing is left";
  EXPECT_EQ(GetFile("held") + GetFile("protected"), "oldold");
}

TEST(Program, APipelineFailsWhenAnyStageDoes) {
  // One mebibyte is more than a pipe holds by default on Linux, so the stages have to run side by
  // side; feeding one to its end before reading the next would block.
  const std::string large(1 << 20, 'a');
  const auto run = [&](std::vector<Stage> stages) { return RunPipeline(stages, {.input = large}); };
  const Command cat = {"cat"}, fail = {"false"};
  const Filter to_upper = [](std::string_view piece) { return ToUpper(piece); };
  const Filter broken = [](std::string_view) -> std::string { throw std::bad_alloc(); };
  EXPECT_TRUE(run({cat, to_upper, Command{"tr", "A", "b"}}) == std::string(large.size(), 'b'));
  // The last stage succeeds here, so its exit status alone must not decide the result.
  EXPECT_FALSE(run({fail, cat}));
  EXPECT_FALSE(run({cat, to_upper, fail}));
  EXPECT_FALSE(run({cat, broken, cat}));
  EXPECT_FALSE(run({cat, to_upper, Command{"no-such-program"}}));
  // The limit of zero must end the program at once instead of after its minute.
  EXPECT_FALSE(RunProgram({"sleep", "60"}, {.time_limit = std::chrono::seconds(0)}));
}

}  // namespace
}  // namespace vrk
