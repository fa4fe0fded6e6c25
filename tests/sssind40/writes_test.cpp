// Writing an index over an old one: the old one answers until the new one is whole.
#include <filesystem>
#include <functional>
#include <map>

#include "platform/file_system.h"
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

void RestoreFolder(const Files& files) {
  for (const std::string& name : ListFolder("")) fs::remove_all(name);
  for (const auto& [name, bytes] : files) PutFile(name, bytes);
}

const std::vector<std::string> kOldTexts = {"a1", "a2"};
const std::vector<std::string> kNewTexts = {"b1", "a1 b1"};

/// What a search of the old words and of the new ones finds in the index as it is opened now.
std::pair<std::optional<Ids>, std::optional<Ids>> Answers() {
  const TextIndex index = OpenLocalTextIndex("index", 1);
  if (!index) return {};
  return {Hits(index, "a2"), Hits(index, "b1")};
}

const std::pair<std::optional<Ids>, std::optional<Ids>> kOldAnswers = {Ids{2}, Ids{}};
const std::pair<std::optional<Ids>, std::optional<Ids>> kNewAnswers = {Ids{}, (Ids{1, 2})};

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
    const auto old_answers = Answers();
    const TextIndex kept = OpenLocalTextIndex("index", 1);
    uint64_t n = 1;
    for (;; ++n) {
      RestoreFolder(before);
      FailNthWrite(n);
      const bool written = WriteIndex("index", kNewTexts);
      if (!DisarmWriteFailure()) {
        EXPECT_TRUE(written) << what;
        break;
      }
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
    const Files before = FolderFiles();
    EXPECT_FALSE(WriteIndex("index", kNewTexts)) << name;
    EXPECT_EQ(Digest(FolderFiles()), Digest(before)) << name;
    EXPECT_TRUE(fs::is_directory(name)) << name;
  }
  RestoreFolder(sound);
  EXPECT_EQ(Answers(), kOldAnswers);
  EXPECT_TRUE(WriteIndex("index", kNewTexts));
  EXPECT_EQ(Answers(), kNewAnswers);
}

}  // namespace
}  // namespace vrk::test
