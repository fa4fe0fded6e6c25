// Several processes that change the same stored list at once.
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "platform/path.h"
#include "platform/text.h"
#include "support/installation.h"

namespace vrk {
namespace {

using test::Documents;
using test::GetFile;

// Records start at this offset; the record count is the four bytes at offset 159 before it.
constexpr size_t kHeaderSize = 414;
constexpr int kAppendsEach = 60;

vib_name Name(std::string_view path) {
  vib_name name{};
  SetFieldText(name.path, path);
  return name;
}

/// How often each registration number stands in a selection file.
std::map<std::string, int> CountRecords(std::string_view path, size_t record_size) {
  const std::string bytes = GetFile(path);
  std::map<std::string, int> counts;
  // Both kinds of record end with the 13 byte registration number, so one loop reads records of 17
  // and of 32 bytes. A tail shorter than a record is not counted.
  for (size_t at = kHeaderSize; at + record_size <= bytes.size(); at += record_size) {
    ++counts[std::string(FieldText(std::string_view(bytes).substr(at + record_size - 13, 13)))];
  }
  return counts;
}

using Put = decltype(Vrk_VibPut);

/// Forks a process for each job, starts them together, and answers how many calls failed in all.
int RunAtOnce(const std::vector<std::function<int()>>& jobs) {
  // The pipe is the starting gate. Nothing is ever written to it: a child blocks in read until the
  // last write end is closed, which the parent does after forking them all. Each child has to
  // close its own copy first, or its read would never end.
  int start[2];
  EXPECT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (const auto& job : jobs) {
    // The child is a copy of the test process, so it works with the installation that is already
    // open.
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(start[1]);
      char go;
      static_cast<void>(::read(start[0], &go, 1));
      ::_exit(job());
    }
    children.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  int failures = 0;
  for (const pid_t child : children) {
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    // An exit status carries only eight bits, so a job can report at most 255 failures; the
    // highest possible count in these tests is the reader's 100.
    failures += WEXITSTATUS(status);
  }
  return failures;
}

/// Forks `writers` processes, which start together and each append their own document
/// kAppendsEach times. Answers how many puts did not answer VRK_OK.
int AppendAtOnce(Put put, std::string_view path, int writers) {
  std::vector<std::function<int()>> jobs;
  for (int writer = 0; writer < writers; ++writer) {
    jobs.push_back([put, path, writer] {
      vib_name name = Name(path);
      const auto record = static_cast<uint32_t>(writer + 1);
      int failures = 0;
      for (int i = 0; i < kAppendsEach; ++i) {
        failures += put(&name, Documents({{0, record}}), VRK_PUT_APPEND) != VRK_OK;
      }
      return failures;
    });
  }
  return RunAtOnce(jobs);
}

class SharedWrites : public testing::TestWithParam<int> {
 protected:
  SharedWrites() { EXPECT_EQ(site_.Open(), VRK_OK); }

  static std::vector<std::string> Acts() {
    std::vector<std::string> acts;
    for (int i = 1; i <= 9; ++i) acts.push_back(Concat("Reg_num: r", std::to_string(i)));
    return acts;
  }

  test::Installation site_{test::Db(0, Acts(), {.index_type = 2})};
};

/// Each writer's record r1, r2, … and the record r9 that the file held first, each once.
void ExpectEachWriterAndTheFirst(const std::map<std::string, int>& counts, int writers) {
  for (int writer = 0; writer < writers; ++writer) {
    EXPECT_EQ(counts.count(Concat("r", std::to_string(writer + 1))), 1u) << writer;
  }
  EXPECT_EQ(counts.count("r9"), 1u);
}

// A plain append adds its record even when the file already holds it, so each successful put must
// leave one more. Two processes that read the same old list and both wrote it back would lose one.
// With 4 writers, 4 * 60 = 240 of their records must be found and the header must say 241.
TEST_P(SharedWrites, NoAppendIsLost) {
  const int writers = GetParam();
  const struct {
    Put* put;
    const char* path;
    size_t record_size;
  } kinds[] = {{Vrk_VibPut, "vib1", 17}, {Vrk_DKPut, "dk1", 32}};
  for (const auto& [put, path, record_size] : kinds) {
    vib_name name = Name(path);
    ASSERT_EQ(put(&name, Documents({{0, 9}}), VRK_PUT_CREATE), VRK_OK);

    EXPECT_EQ(AppendAtOnce(put, path, writers), 0) << path;
    const std::map<std::string, int> counts = CountRecords(path, record_size);
    int kept = 0;
    for (int writer = 0; writer < writers; ++writer) {
      const auto found = counts.find(Concat("r", std::to_string(writer + 1)));
      kept += found == counts.end() ? 0 : found->second;
    }
    EXPECT_EQ(kept, writers * kAppendsEach) << path << ": appends kept";
    const std::string header = GetFile(path).substr(0, kHeaderSize);
    uint32_t count;
    // Offset 159 is not a multiple of four, so the count is copied out instead of being read
    // through a cast pointer.
    std::memcpy(&count, &header[159], sizeof count);
    EXPECT_EQ(count, static_cast<uint32_t>(writers * kAppendsEach + 1)) << path;
  }
}

// Each writer changes only its own number and finishes by adding it, so however the calls
// interleave, all the numbers must be there at the end. A process that wrote back a list read
// before another's change would undo that change.
TEST_P(SharedWrites, AddingAndRemovingAtOnceWithARenameAndAReaderKeepsEachLastChange) {
  const int writers = GetParam();
  vib_name created = Name("vib2");
  ASSERT_EQ(Vrk_VibPut(&created, Documents({{0, 9}}), VRK_PUT_CREATE), VRK_OK);
  std::vector<std::function<int()>> jobs;
  for (int writer = 0; writer < writers; ++writer) {
    jobs.push_back([writer] {
      const auto record = static_cast<uint32_t>(writer + 1);
      vib_name name = Name("vib2");
      int failures = 0;
      for (int i = 0; i < 20; ++i) {
        failures += Vrk_VibPut(&name, Documents({{0, record}}), VRK_PUT_APPEND_NEW) != VRK_OK;
        failures += Vrk_VibPut(&name, Documents({{0, record}}), VRK_PUT_REMOVE) != VRK_OK;
      }
      return failures + (Vrk_VibPut(&name, Documents({{0, record}}), VRK_PUT_APPEND_NEW) != VRK_OK);
    });
  }
  jobs.push_back([] {
    int failures = 0;
    for (int i = 0; i < 40; ++i) {
      vib_name name = Name("vib2");
      SetFieldText(name.title, Concat("title ", std::to_string(i)));
      failures += Vrk_VibRename(&name) != VRK_OK;
    }
    return failures;
  });
  // The reader fails the test if it ever finds the file absent or unreadable while the others
  // change it.
  jobs.push_back([] {
    int failures = 0;
    for (int i = 0; i < 100; ++i) {
      const vib_name name = Name("vib2");
      SchalaE out{};
      failures += Vrk_VibGet(&name, &out) != VRK_OK;
    }
    return failures;
  });
  EXPECT_EQ(RunAtOnce(jobs), 0);
  const std::map<std::string, int> counts = CountRecords("vib2", 17);
  ExpectEachWriterAndTheFirst(counts, writers);
}

// Each source file holds one record with a number of its own, so a last merge overwritten by an
// outdated list shows up as a missing number.
TEST_P(SharedWrites, MergesAtOnceKeepEachMergedList) {
  const int writers = GetParam();
  vib_name into = Name("dk_into");
  ASSERT_EQ(Vrk_DKPut(&into, Documents({{0, 9}}), VRK_PUT_CREATE), VRK_OK);
  std::vector<std::function<int()>> jobs;
  for (int writer = 0; writer < writers; ++writer) {
    const std::string from = Concat("dk_from", std::to_string(writer));
    vib_name name = Name(from);
    ASSERT_EQ(Vrk_DKPut(&name, Documents({{0, static_cast<uint32_t>(writer + 1)}}), VRK_PUT_CREATE),
              VRK_OK);
    jobs.push_back([from] {
      int failures = 0;
      for (int i = 0; i < 20; ++i) failures += Vrk_DKMerge("dk_into", from.c_str()) != VRK_OK;
      return failures;
    });
  }
  EXPECT_EQ(RunAtOnce(jobs), 0);
  const std::map<std::string, int> counts = CountRecords("dk_into", 32);
  ExpectEachWriterAndTheFirst(counts, writers);
}

TEST(KilledWrites, ASelectionUnderANewNameIsWholeOrAbsent) {
  test::Installation site{test::Db(0, {"Reg_num: r1"}, {.index_type = 2})};
  ASSERT_EQ(site.Open(), VRK_OK);
  ASSERT_TRUE(std::filesystem::create_directory("new"));
  DocumentList many;
  for (uint32_t record = 1; record <= 200000; ++record) many.push_back({0, record});
  const auto create_in_child = [&] {
    const pid_t child = ::fork();
    if (child == 0) {
      // The child never leaves this loop, so it cannot run on into the test's own code; the kill
      // ends it. As the path is a folder, each call chooses a new file name in it.
      for (;;) {
        vib_name name = Name("new");
        static_cast<void>(Vrk_VibPut(&name, Documents(many), VRK_PUT_CREATE));
        vib_name empty = Name("new");
        vib_sps listed{};
        static_cast<void>(Vrk_VibPutEmpty(&empty, &listed));
      }
    }
    return child;
  };
  // The fixed seed repeats the same series of delays, 0 to 40 milliseconds, which let the kill
  // fall at different stages of the work.
  std::minstd_rand random(20270103);
  std::uniform_int_distribution<int> moment(0, 40);
  const auto selections = [] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("new")) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with("vrk_bd_new.")) names.push_back(name);  // else staged, no selection
    }
    return names;
  };
  for (int round = 0; round < 16; ++round) {
    const pid_t child = create_in_child();
    std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
    // The last writer lives until a selection is there, however slow the machine, so that the
    // check below always has a finished one to read.
    for (int wait = 0; round == 15 && selections().empty() && wait < 3000; ++wait) {
      // 3000 waits of 10 milliseconds bound this to about 30 seconds.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  }
  int whole = 0;
  for (const std::string& name : selections()) {
    const std::string bytes = GetFile(Concat("new/", name));
    ASSERT_GE(bytes.size(), kHeaderSize) << name;
    uint32_t count;
    std::memcpy(&count, &bytes[159], sizeof count);
    // A selection cut off by the kill would be shorter than its header says. One made empty has a
    // count of 0 and takes exactly 414 bytes.
    EXPECT_EQ(bytes.size(), kHeaderSize + 17 * size_t{count}) << name;
    ++whole;
  }
  // With no finished file the loop above would check nothing and the test would pass without
  // proof.
  EXPECT_GT(whole, 0);
}

// Eight writers is the limit: they use r1 to r8, and r9 is the record that the file holds
// beforehand. More would need further documents in Acts.
INSTANTIATE_TEST_SUITE_P(Writers, SharedWrites, testing::Values(2, 4, 8));

}  // namespace
}  // namespace vrk
