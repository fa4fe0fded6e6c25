#include "platform/file_watch.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <stdio.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <thread>

#include "support/scratch.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;
using test::PutFile;

/// The lines by which the kernel lists the watches that this process holds, one for each.
std::set<std::string> KernelWatches() {
  std::set<std::string> watches;
  for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (fs::read_symlink(descriptor.path(), error) != "anon_inode:inotify") continue;
    std::ifstream info("/proc/self/fdinfo/" + descriptor.path().filename().string());
    for (std::string line; std::getline(info, line);) {
      if (line.starts_with("inotify wd:")) watches.insert(line);
    }
  }
  return watches;
}

/// Closes the descriptor of the kernel's change notices, as a host may that closes every
/// descriptor it does not know of.
void CloseTheNotices() {
  for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    if (fs::read_symlink(descriptor.path(), error) == "anon_inode:inotify") {
      ::close(std::stoi(descriptor.path().filename().string()));
    }
  }
}

/// A file two folders down in a scratch folder, asked after by its absolute path. Only its owner
/// may pass the scratch folder, as a user's own folders often are.
class WatchedFiles : public testing::Test {
 protected:
  WatchedFiles() {
    PutFile("outer/inner/index.dat", "first state");
    path_ = (fs::current_path() / "outer/inner/index.dat").string();
  }

  /// The watched answer agrees with a look at the disk, before the change and after it, and the
  /// change shows in the stamp.
  void ExpectSeen(const std::function<void()>& change) {
    const std::optional<FileStamp> before = FileStampOf(path_);
    ASSERT_EQ(WatchedFileStampOf(path_), before);
    ASSERT_EQ(WatchedFileStampOf(path_), before) << "asked twice";
    change();
    const std::optional<FileStamp> after = FileStampOf(path_);
    ASSERT_NE(after, before) << "the change is one that a look at the disk shows";
    EXPECT_EQ(WatchedFileStampOf(path_), after);
    EXPECT_EQ(WatchedFileSize(path_), FileSize(path_));
  }

  std::string path_;

 private:
  test::ScratchFolder scratch_;
};

TEST_F(WatchedFiles, SeeEveryChangeThatDecidesWhatThePathLeadsTo) {
  const struct {
    const char* change;
    std::function<void()> make;
  } kChanges[] = {
      {"rewritten in place, same size",
       [] {
         std::fstream file("outer/inner/index.dat", std::ios::in | std::ios::out);
         file << "other";
       }},
      {"cut short", [] { fs::resize_file("outer/inner/index.dat", 3); }},
      {"dated anew",
       [] {
         fs::last_write_time("outer/inner/index.dat",
                             fs::last_write_time("outer/inner/index.dat") - std::chrono::hours(1));
       }},
      {"permissions", [] { fs::permissions("outer/inner/index.dat", fs::perms::owner_read); }},
      {"a second link", [] { fs::create_hard_link("outer/inner/index.dat", "elsewhere.dat"); }},
      {"replaced by a rename",
       [] {
         PutFile("outer/inner/new.dat", "the new index");
         fs::rename("outer/inner/new.dat", "outer/inner/index.dat");
       }},
      {"removed", [] { fs::remove("outer/inner/index.dat"); }},
      {"its folder swapped",
       [] {
         fs::rename("outer/inner", "outer/old");
         PutFile("outer/inner/index.dat", "another folder's index");
       }},
      {"a folder above swapped",
       [] {
         fs::rename("outer", "old");
         PutFile("outer/inner/index.dat", "another tree's index");
       }},
  };
  for (const auto& [change, make] : kChanges) {
    SCOPED_TRACE(change);
    fs::remove_all("outer");
    fs::remove_all("old");
    fs::remove("elsewhere.dat");
    PutFile("outer/inner/index.dat", "first state");
    ExpectSeen(make);
  }
}

TEST_F(WatchedFiles, SeeAChangeBeyondALinkOnThePath) {
  fs::create_directory("base");
  fs::rename("outer", "base/real");
  fs::create_directory_symlink("base/real", "outer");
  // The link still leads to a folder of that name, but to another one.
  ExpectSeen([] {
    fs::rename("base", "moved");
    PutFile("base/real/inner/index.dat", "through the link");
  });
}

TEST_F(WatchedFiles, TakeAFileWithinARoundAsItStoodAtTheRoundsFirstLook) {
  ASSERT_EQ(WatchedFileStampOf(path_), FileStampOf(path_));
  PutFile("outer/inner/index.dat", "changed before the round");
  const std::optional<FileStamp> at_start = FileStampOf(path_);
  {
    const WatchRound round;
    EXPECT_EQ(WatchedFileStampOf(path_), at_start) << "a change before the round";
    PutFile("outer/inner/index.dat", "changed within the round, and longer");
    EXPECT_EQ(WatchedFileStampOf(path_), at_start) << "within the round";
    const WatchRound inner;
    EXPECT_EQ(WatchedFileStampOf(path_), at_start) << "within a round in the round";
  }
  EXPECT_EQ(WatchedFileStampOf(path_), FileStampOf(path_)) << "after the round";
  EXPECT_NE(FileStampOf(path_), at_start);
}

TEST_F(WatchedFiles, SeeAFileThatAppears) {
  fs::remove("outer/inner/index.dat");
  ExpectSeen([] { PutFile("outer/inner/index.dat", "now here"); });
}

TEST_F(WatchedFiles, MissNoChangeThatAChildProcessWasToldOf) {
  const struct {
    const char* way;
    pid_t (*start)();
  } kWays[] = {
      {"fork", [] { return ::fork(); }},
      {"a fork that runs no fork handlers", [] { return ::_Fork(); }},
  };
  // The child asks after another file as well, which it need not look at again.
  PutFile("outer/inner/other.dat", "unchanged");
  const std::string other = (fs::current_path() / "outer/inner/other.dat").string();
  for (const auto& [way, start] : kWays) {
    SCOPED_TRACE(way);
    ASSERT_EQ(WatchedFileStampOf(path_), FileStampOf(path_));
    ASSERT_EQ(WatchedFileStampOf(other), FileStampOf(other));
    const pid_t child = start();
    if (child == 0) {
      PutFile("outer/inner/index.dat", way);
      const bool agrees = WatchedFileStampOf(other) == FileStampOf(other) &&
                          WatchedFileStampOf(path_) == FileStampOf(path_);
      ::_exit(agrees ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(WatchedFileStampOf(path_), FileStampOf(path_));
  }
}

TEST_F(WatchedFiles, SeeAChangeWhileThePathIsBeingLookedAt) {
  PutFile("outer/swap/index.dat", "the other folder's index");
  const auto rewrite = [] {
    std::fstream file("outer/inner/index.dat", std::ios::in | std::ios::out);
    file << "again";
  };
  // Another process swaps the file's folder for another at some moment of the first look.
  std::minstd_rand random(1);
  for (int round = 0; round < 2000; ++round) {
    rewrite();
    const unsigned delay = random() % 20'000;
    std::thread swapper([delay] {
      for (std::atomic<unsigned> wait = 0; wait < delay; ++wait) {
      }
      ::renameat2(AT_FDCWD, "outer/inner", AT_FDCWD, "outer/swap", RENAME_EXCHANGE);
    });
    WatchedFileStampOf(path_);
    swapper.join();
    rewrite();
    ASSERT_EQ(WatchedFileStampOf(path_), FileStampOf(path_)) << "round " << round;
  }
}

TEST_F(WatchedFiles, SeeAFileSystemMountedOnThePathOrTakenOff) {
  PutFile("other/index.dat", "the index of the folder bound over it");
  const std::string bound = fs::absolute("other"), over = fs::absolute("outer/inner");
  const auto bind = [&] {
    return ::mount(bound.c_str(), over.c_str(), nullptr, MS_BIND, nullptr) == 0;
  };
  if (!bind()) GTEST_SKIP() << "this process may not mount";
  // Nothing stays mounted, whatever fails.
  const std::unique_ptr<const std::string, void (*)(const std::string*)> unbind(
      &over, [](const std::string* folder) { ::umount2(folder->c_str(), MNT_DETACH); });
  ASSERT_EQ(::umount2(over.c_str(), 0), 0);
  ExpectSeen([&] { ASSERT_TRUE(bind()); });
  ExpectSeen([&] { ASSERT_EQ(::umount2(over.c_str(), MNT_DETACH), 0); });
}

TEST_F(WatchedFiles, LeaveNoWatchOnWhatThePathNoLongerLeadsTo) {
  const size_t before = KernelWatches().size();
  ASSERT_EQ(WatchedFileStampOf(path_), FileStampOf(path_));
  const std::set<std::string> first = KernelWatches();
  const size_t watched = first.size();
  ASSERT_GT(watched, before) << "the path is watched";
  // The kernel takes long to watch a folder of many names: one that stays on the path keeps its
  // watch when the file changes.
  std::fstream("outer/inner/index.dat", std::ios::in | std::ios::out) << "other";
  ASSERT_EQ(WatchedFileStampOf(path_), FileStampOf(path_));
  EXPECT_EQ(KernelWatches(), first);
  // An update that keeps each former state of the database whole, under another name.
  for (int kept = 0; kept < 10; ++kept) {
    fs::rename("outer", "kept" + std::to_string(kept));
    PutFile("outer/inner/index.dat", "the next state");
    ASSERT_EQ(WatchedFileStampOf(path_), FileStampOf(path_));
  }
  EXPECT_EQ(KernelWatches().size(), watched);
}

TEST_F(WatchedFiles, LookAtTheDiskOnceTheNoticesAreGone) {
  // In a process of its own, whose notices no other test needs.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool watched = WatchedFileStampOf(path_) == FileStampOf(path_);
        CloseTheNotices();
        std::fstream("outer/inner/index.dat", std::ios::in | std::ios::out) << "other";
        std::exit(watched && WatchedFileStampOf(path_) == FileStampOf(path_) ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace vrk
