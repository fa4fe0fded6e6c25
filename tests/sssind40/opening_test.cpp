// What opening a local index reads: its database once in each of its states, however many
// processes open it, and never one whose size its seal denies.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/text.h"
#include "support/process_io.h"
#include "support/text_indexes.h"

namespace vrk::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

uint64_t BytesReadSoFar() { return ProcessIoCount("rchar:"); }

struct Opening {
  bool found = false;       ///< whether a search of the index found what it holds
  uint64_t bytes_read = 0;  ///< to open the index and search it
};

Opening OpenInANewProcess(const std::string& name) {
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    const uint64_t before = BytesReadSoFar();
    Opening opening;
    opening.found = Hits(OpenLocalTextIndex(name, 1), "a1") == Ids{1};
    opening.bytes_read = BytesReadSoFar() - before;
    static_cast<void>(::write(pipe_ends[1], &opening, sizeof opening));
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  Opening opening;
  static_cast<void>(::read(pipe_ends[0], &opening, sizeof opening));
  ::close(pipe_ends[0]);
  ::waitpid(child, nullptr, 0);
  return opening;
}

/// Keeps the checked files that the processes of a test remember to the test's own folder.
class ScratchCaches {
 public:
  explicit ScratchCaches(const std::string& folder) {
    if (const char* old = std::getenv("XDG_CACHE_HOME")) old_ = old;
    ::setenv("XDG_CACHE_HOME", (fs::path(folder) / "caches").c_str(), 1);
  }
  ~ScratchCaches() {
    if (old_) {
      ::setenv("XDG_CACHE_HOME", old_->c_str(), 1);
    } else {
      ::unsetenv("XDG_CACHE_HOME");
    }
  }

 private:
  std::optional<std::string> old_;
};

/// Changes a byte in place, in the same file and under the same date of writing.
void ChangeInPlace(const std::string& path, size_t offset) {
  const fs::file_time_type date = fs::last_write_time(path);
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekg(offset);
  const char old = static_cast<char>(file.get());
  file.seekp(offset);
  file.put(static_cast<char>(old ^ 0x10));
  file.close();
  fs::last_write_time(path, date);
}

TEST(TextIndexOpening, ANewProcessReadsAnUnchangedIndexNoMoreThroughAndStillFindsDamage) {
  const ScratchFolder folder;
  const ScratchCaches caches(folder.path());
  std::vector<std::string> texts = {"a1"};
  for (int i = 0; i < 20'000; ++i) texts.push_back(Concat("b", std::to_string(i), " c1"));
  // The index is written and never opened here: a process forked later has what this one
  // remembers, and the first is to find nothing remembered, here or in the user's file.
  ASSERT_TRUE(WriteIndex("index", texts));
  const uint64_t size = fs::file_size("index.ti0");
  std::this_thread::sleep_for(100ms);  // Only then is the file's state told from the next one.
  fs::remove_all(fs::path(folder.path()) / "caches");
  const auto expect = [&](bool found, bool read_through, const char* what) {
    const Opening opening = OpenInANewProcess("index");
    EXPECT_EQ(opening.found, found) << what;
    if (read_through) {
      EXPECT_GE(opening.bytes_read, size) << what;
    } else {
      EXPECT_LT(opening.bytes_read, size / 10) << what;
    }
  };

  expect(true, true, "the first process reads the file through");
  expect(true, false, "a later process");
  expect(true, false, "another later process");
  ChangeInPlace("index.ti0", size / 2);
  std::this_thread::sleep_for(100ms);
  expect(false, true, "damaged in place");
  ChangeInPlace("index.ti0", size / 2);
  std::this_thread::sleep_for(100ms);
  expect(true, true, "mended");
  expect(true, false, "mended, later");

  // Damage to the file that holds what was checked costs only another reading.
  for (const auto& entry : fs::recursive_directory_iterator("caches")) {
    if (entry.is_regular_file()) ChangeInPlace(entry.path(), fs::file_size(entry.path()) / 2);
  }
  expect(true, true, "what was checked is damaged");
  expect(true, false, "what was checked is mended");
}

TEST(TextIndexOpening, AFileOfAnotherSizeThanItsSealSaysIsRefusedUnread) {
  const ScratchFolder folder;
  const ScratchCaches caches(folder.path());
  MakeIndex("index", {"a1"});
  fs::resize_file("index.ti0", uintmax_t{1} << 30);  // sparse
  std::this_thread::sleep_for(100ms);
  const Opening opening = OpenInANewProcess("index");
  EXPECT_FALSE(opening.found);
  EXPECT_LT(opening.bytes_read, uint64_t{1} << 20);
}

}  // namespace
}  // namespace vrk::test
