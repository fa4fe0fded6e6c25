// Writing an index over an old one: the old one answers until the new one is whole.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/temporary.h"
#include "platform/write_failure.h"
#include "support/text_indexes.h"

namespace vrk::test {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>;

/// The regular files of the current folder, by name.
Files FolderFiles() {
  Files files;
  for (const std::string& name : ListFolder("")) {
    if (FileExists(name)) files[name] = GetFile(name);
  }
  return files;
}

/// Each file's size and hash, which a failed expectation prints in a line.
std::map<std::string, std::string> Digest(const Files& files) {
  std::map<std::string, std::string> digest;
  for (const auto& [name, bytes] : files) {
    digest[name] = std::to_string(bytes.size()) + " bytes, hash " +
                   std::to_string(std::hash<std::string>()(bytes));
  }
  return digest;
}

// Empties the folder, subfolders included, and writes each file anew, so a mode set on an old file
// does not survive.
void RestoreFolder(const Files& files) {
  for (const std::string& name : ListFolder("")) fs::remove_all(name);
  for (const auto& [name, bytes] : files) PutFile(name, bytes);
}

// "a2" stands only in the old texts, in document 2, and "b1" only in the new ones, in both
// documents, so this pair of searches tells which index answers.
const std::vector<std::string> kOldTexts = {"a1", "a2"};
const std::vector<std::string> kNewTexts = {"b1", "a1 b1"};

/// What a search of the old words and of the new ones finds in the index as it is opened now.
std::pair<std::optional<Ids>, std::optional<Ids>> Answers() {
  const TextIndex index = OpenLocalTextIndex("index", 1);
  // Two empty optionals mean that no index opened, unlike empty lists, which mean searches without
  // hits.
  if (!index) return {};
  return {Hits(index, "a2"), Hits(index, "b1")};
}

const std::pair<std::optional<Ids>, std::optional<Ids>> kOldAnswers = {Ids{2}, Ids{}};
const std::pair<std::optional<Ids>, std::optional<Ids>> kNewAnswers = {Ids{}, (Ids{1, 2})};

// For each old state, fails write 1, then write 2 and so on, from the same files each time, until
// a run ends with the failure not reached. That run must succeed, and its n is one more than the
// number of writes that could be failed.
TEST(TextIndexWrites, AWriteThatFailsAnywhereLeavesTheOldIndexAsItWas) {
  const ScratchFolder folder;
  const std::pair<const char*, std::function<void()>> olds[] = {
      {"no index", [] {}},
      {"an index", [] { MakeIndex("index", kOldTexts); }},
      {"an index of another alphabet, which changes too",
       [] {
         MakeIndex("index", kOldTexts);
         PutFile("index.ti2", GetFile("index.ti2") + "x");
       }},
  };
  for (const auto& [what, make_old] : olds) {
    RestoreFolder({});
    make_old();
    const Files before = FolderFiles();
    // Asked of the index itself, as the first case has none to answer.
    const auto old_answers = Answers();
    // Opened before the files are replaced over and over, and must go on giving the old answers.
    const TextIndex kept = OpenLocalTextIndex("index", 1);
    uint64_t n = 1;
    for (;; ++n) {
      RestoreFolder(before);
      // Armed only after the restore, whose own writes would otherwise be counted.
      FailNthWrite(n);
      const bool written = WriteIndex("index", kNewTexts);
      if (!DisarmWriteFailure()) {
        EXPECT_TRUE(written) << what;
        break;
      }
      // A failed write need not fail the whole: if success is reported, the new index must answer
      // in full.
      if (written) {
        EXPECT_EQ(Answers(), kNewAnswers) << what << ", write " << n;
      } else {
        EXPECT_EQ(Digest(FolderFiles()), Digest(before)) << what << ", write " << n;
        EXPECT_EQ(Answers(), old_answers) << what << ", write " << n;
        if (kept) {
          EXPECT_EQ(Hits(kept, "a2"), old_answers.first) << what << ", write " << n;
        }
      }
      ASSERT_LT(n, 50u) << what;
    }
    EXPECT_GT(n, 2u) << what << ": the index's own writes count too";
    EXPECT_EQ(Answers(), kNewAnswers) << what;
  }
}

TEST(TextIndexWrites, AFolderAtAnyOfTheNamesFailsTheWriteAndChangesNothing) {
  const ScratchFolder folder;
  MakeIndex("index", kOldTexts);
  const Files sound = FolderFiles();
  for (const std::string name : {"index.ti0", "index.ti1", "index.ti2"}) {
    RestoreFolder(sound);
    fs::remove(name);
    fs::create_directory(name);
    // Holds regular files only, so the folder made above needs its own check below.
    const Files before = FolderFiles();
    EXPECT_FALSE(WriteIndex("index", kNewTexts)) << name;
    EXPECT_EQ(Digest(FolderFiles()), Digest(before)) << name;
    EXPECT_TRUE(fs::is_directory(name)) << name;
  }
  // A write-protected database or seal is refused whoever asks, the superuser too.
  for (const std::string name : {"index.ti0", "index.ti1"}) {
    RestoreFolder(sound);
    ::chmod(name.c_str(), 0444);
    EXPECT_FALSE(WriteIndex("index", kNewTexts)) << name;
    EXPECT_EQ(Digest(FolderFiles()), Digest(sound)) << name;
    EXPECT_EQ(Answers(), kOldAnswers) << name;
  }
  RestoreFolder(sound);
  EXPECT_EQ(Answers(), kOldAnswers);
  EXPECT_TRUE(WriteIndex("index", kNewTexts));
  EXPECT_EQ(Answers(), kNewAnswers);
}

/// Texts in which "a1" or "b1" stands, by `round`, and "all" in every one.
std::vector<std::string> RoundTexts(int round) {
  std::vector<std::string> texts;
  // Text 1 of round 0 is "a1 all words of text 1"; as each number follows the letter once, "a1"
  // finds document 1 alone.
  const char letter = round % 2 == 0 ? 'a' : 'b';
  for (int i = 1; i <= 3000; ++i) {
    texts.push_back(std::string(1, letter) + std::to_string(i) + " all words of text " +
                    std::to_string(i % 97));
  }
  return texts;
}

pid_t WriteInChild(int round) {
  const pid_t child = ::fork();
  // _exit ends the child without running the exit handlers or flushing the buffers it inherited
  // from the test runner, so only the parent goes on with the test.
  if (child == 0) ::_exit(WriteIndex("index", RoundTexts(round)) ? 0 : 1);
  return child;
}

TEST(TextIndexWrites, AWriterKilledAtAnyMomentLeavesAWholeIndexAndNothingAfterTheNextWrite) {
  const ScratchFolder folder;
  InitTextEngine(".");  // the alphabet that the children write with
  // A killed writer cannot clean up, so the children get a temporary folder of their own, where
  // what they leave can be seen.
  const TemporaryFolder drafts = TemporaryFolder::Create().value();
  ::setenv("TMPDIR", NativePath(drafts.path()).c_str(), 1);
  int status = 0;
  const auto started = std::chrono::steady_clock::now();
  // The first write runs to its end, which gives the later rounds an index to keep and the time
  // range for their kills.
  const pid_t first = WriteInChild(0);
  ASSERT_EQ(::waitpid(first, &status, 0), first);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto whole_write = std::chrono::steady_clock::now() - started;

  std::minstd_rand random(20270103);
  std::uniform_int_distribution<int64_t> moment(0, whole_write.count());
  for (int round = 1; round <= 24; ++round) {
    const pid_t child = WriteInChild(round);
    // The kill may come after the child has finished; its process number stays taken until
    // waitpid, so the signal reaches no other process.
    std::this_thread::sleep_for(std::chrono::steady_clock::duration(moment(random)));
    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const TextIndex index = OpenLocalTextIndex("index", 1);
    ASSERT_TRUE(index) << "round " << round;
    const auto a = Hits(index, "a1"), b = Hits(index, "b1");
    // The kill may fall before or after the new index takes over, so either letter will do, but
    // just one of them.
    EXPECT_TRUE((a == Ids{1} && b == Ids{}) || (a == Ids{} && b == Ids{1})) << "round " << round;
    EXPECT_EQ(Hits(index, "all").value_or(Ids()).size(), 3000u) << "round " << round;
  }
  ::unsetenv("TMPDIR");
  TemporaryFolder::RemoveDeadFolders(drafts.path());
  EXPECT_THAT(ListFolder(drafts.path()), testing::IsEmpty()) << "the killed writers' drafts";
  ASSERT_TRUE(WriteIndex("index", kOldTexts));
  std::vector<std::string> names = ListFolder("");
  std::ranges::sort(names);
  // These five names and no others: nothing that the killed writers left beside the index may
  // outlast a finished write.
  EXPECT_THAT(
      names, testing::ElementsAre("index.ti0", "index.ti1", "index.ti2", "index.ti3", "index.ti4"));
  EXPECT_EQ(Answers(), kOldAnswers);
}

}  // namespace
}  // namespace vrk::test
