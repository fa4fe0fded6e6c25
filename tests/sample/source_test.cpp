// Reading a source folder, and what is said about bad source.
#include "builder/source.h"

#include <gmock/gmock.h>

#include "builder/error.h"
#include "support/scratch.h"

namespace vrk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST(Source, ReadsActsInNameOrderWithTheirFilesAndSettings) {
  const ScratchFolder folder;
  // A plain file beside the numbered folders is passed over: only two databases are read.
  PutFile("in/README", "not a database");
  PutFile("in/settings.ini", "[Keys]\nArchivePassword=пароль\n");
  // The byte is not valid UTF-8. Common files are taken as raw bytes and named by their path below
  // "common".
  PutFile("in/common/ldb/list.txt", "\xFF");
  // As text "10" sorts before "2". The databases must come in the order of their numbers, so 2 is
  // first.
  PutFile("in/10/only.txt", "Reg_num: b1");
  PutFile("in/2/settings.ini", "[builder]\npacked=0\nBackReferences=TBL\n[INDEX]\nSortWords=0\n");
  PutFile("in/2/b.txt", "Reg_num: a1\n");
  // Has a byte order mark, CRLF line ends, a repeated field and a colon inside a value. The first
  // empty line ends the card, so the later "Vid_akt: 3" is text.
  PutFile("in/2/a.txt",
          "\xEF\xBB\xBFReg_num: a2\r\nOrg_pr: 5\r\nCode_akt: Аб: працы\r\nOrg_pr:7\r\n\r\n"
          "# Глава 1\r\n\r\nVid_akt: 3\r\n");
  PutFile("in/2/a.bi", "\xFF\r\n");
  PutFile("in/2/a.dop", "ещё");

  const builder::Installation read = builder::ReadSource("in");
  // The section written as "Keys" is found in capitals, while the key keeps its spelling.
  EXPECT_EQ(read.settings.at("KEYS").at("ArchivePassword"), "пароль"_cp);
  EXPECT_THAT(read.common_files, ElementsAre(Pair("ldb/list.txt", "\xFF")));
  ASSERT_EQ(read.databases.size(), 2u);
  EXPECT_EQ(read.databases[1].number, 10);

  const builder::Database& database = read.databases[0];
  EXPECT_FALSE(database.options.packed);
  EXPECT_EQ(database.options.back_references, builder::BackReferences::kTable);
  // The builder section goes into the options and does not show up among the settings of the
  // database.
  EXPECT_THAT(database.settings, ElementsAre(Pair("INDEX", ElementsAre(Pair("SortWords", "0")))));
  ASSERT_EQ(database.acts.size(), 2u);

  const builder::Act& act = database.acts[0];
  // Acts are ordered by file name, not by Reg_num: a.txt with a2 precedes b.txt with a1, though
  // b.txt was written first.
  EXPECT_EQ(act.Value("Reg_num"), "a2");
  EXPECT_EQ(act.Value("Code_akt"), "Аб: працы"_cp);
  EXPECT_THAT(act.Values("Org_pr"), ElementsAre("5", "7"));
  // The card alone stays in memory; the text and the files are read when a step asks for them.
  EXPECT_THAT(act.text, IsEmpty());
  EXPECT_THAT(act.attachments, IsEmpty());
  const builder::WithBody body(act);
  // CRLF becomes a plain line feed and the inner blank line stays. The .dop text gains a final
  // line feed, but the .bi attachment keeps its bytes as they are.
  EXPECT_EQ(body->text, "# Глава 1\n\nVid_akt: 3\n"_cp);
  EXPECT_EQ(body->additional_text, "ещё\n"_cp);
  EXPECT_THAT(body->attachments, ElementsAre(Pair(".bi", "\xFF\r\n")));
}

TEST(Source, NamesTheFileAndLineOfBadSource) {
  // Each complaint must follow the file name directly, with lines counted from 1. Several cases
  // lie just past a limit: 65536 for 16 bits, six numbers where five fit, 14 characters where 13
  // fit. "A" clashes with the "a" of a.txt because case does not count.
  const struct {
    std::string file, content, complaint;
  } cases[] = {
      {"0/b.txt", "Reg_num: b\nVid: 1", ":2: there is no field \"Vid\""},
      {"0/b.txt", "Reg_num: b\nТекст без пустой строки", ":2: expected \"Field: value\""},
      {"0/b.txt", "Reg_num: b\nVid_akt: закон", ":2: Vid_akt takes a number of 32 bits"},
      {"0/b.txt", "Reg_num: b\nVid_akt: -1", ":2: Vid_akt takes a number"},
      {"0/b.txt", "Reg_num: b\nKol_page: 65536", ":2: Kol_page takes a number of 16 bits"},
      {"0/b.txt", "Reg_num: b\nVid_akt: 1\nVid_akt: 2", ":3: too many values of Vid_akt"},
      {"0/b.txt", "Reg_num: b\nD_pr: 29.02.2003", ":2: D_pr takes a date"},
      {"0/b.txt", "Reg_num: b\nD_pr: 1.2.2003", ":2: D_pr takes a date"},
      {"0/b.txt", "Reg_num: b\nIdx_ryb: 1..2", ":2: Idx_ryb takes up to five numbers"},
      {"0/b.txt", "Reg_num: b\nIdx_ryb: 1.2.3.4.5.6", ":2: Idx_ryb takes up to five numbers"},
      {"0/b.txt", "Reg_num: 12345678901234", ":1: Reg_num takes up to 13 characters"},
      {"0/b.txt", "Vid_akt: 1", ":1: an act needs a Reg_num"},
      {"0/b.txt", "Vid_akt: 1\nReg_num: A", ":2: a.txt has this Reg_num too"},
      {"0/b.txt", "Reg_num: b\n\nсм²", ":3: not UTF-8, or a character"},
      {"0/b.txt", "Reg_num: b\n\n\n\xE7\xE0", ":4: not UTF-8"},
      {"0/b.TEXT", "Reg_num: b", ": belongs to no act"},
      {"0/settings.ini", "[BUILDER]\nPacked=1\nTextStore=rar", ":3: \"rar\" is none of library"},
      {"0/settings.ini", "[BUILDER]\nPaked=1", ":2: there is no option \"Paked\""},
  };
  for (const auto& bad : cases) {
    // A new folder for each case, so the bad file of one round is not read in the next.
    const ScratchFolder folder;
    PutFile("in/0/a.txt", "Reg_num: a");
    PutFile("in/" + bad.file, bad.content);
    EXPECT_THAT([] { builder::ReadSource("in"); },
                ThrowsMessage<builder::BuildError>(StartsWith("in/" + bad.file + bad.complaint)));
  }
}

TEST(Source, RefusesAFolderThatIsNoDatabaseNumber) {
  const ScratchFolder folder;
  // The number is one more than 16 bits can hold.
  PutFile("in/65536/a.txt", "Reg_num: a");
  EXPECT_THAT([] { builder::ReadSource("in"); },
              ThrowsMessage<builder::BuildError>(StartsWith("in/65536: a folder is named by")));
}

}  // namespace
}  // namespace vrk::test
