// The two programs that run.sh runs, on the sample acts.
#include <gmock/gmock.h>

#include "builder/source.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/text.h"
#include "support/installation.h"

namespace vrk::test {
namespace {

/// What a program of the build folder prints; nothing when it fails.
std::optional<std::string> Output(Command command) {
  // The program is looked up beside the running test, not in the current folder, so the tests can
  // work inside a scratch folder.
  command[0] = NativePath(JoinPath(FolderOf(GetProgramPath()), command[0]));
  return RunProgram(command);
}

TEST(ExampleHost, ListsAndSearchesTheSample) {
  const ScratchFolder folder;
  // The target folder has a blank and Cyrillic letters in its name, so the arguments must come
  // through whole in both programs.
  ASSERT_TRUE(Output({"make-installation", VRK_SAMPLE_ACTS, "моя база"}));
  const std::string main_ini = "моя база/main.ini";

  // The expected count is taken from the source folder itself, so it stays right when sample acts
  // are added.
  size_t acts = 0;
  for (const builder::Database& database : builder::ReadSource(VRK_SAMPLE_ACTS).databases) {
    acts += database.acts.size();
  }
  const std::string listing = Output({"example-host", main_ini}).value();
  std::vector<std::string_view> lines = Split(listing, "\n");
  // Lines that start with a blank are details of the act above them, such as "repealed by". What
  // remains is one line per act.
  std::erase_if(lines, [](std::string_view line) { return line.starts_with(' '); });
  EXPECT_EQ(lines.size(), acts);
  EXPECT_THAT(listing, testing::HasSubstr("    repealed by 17.07.2001  № 88-З"));

  // Typed words and the start of the output they must give. Only the start is compared, so a pair
  // fixes which act comes first and leaves the later hits open.
  const std::pair<std::string, std::string> first_lines[] = {
      {"Закон о труде",
       "08.10.2024  № 955-З   Закон о труде погонщиков облаков"
       "  [Закон; Парламент; Трудовые отношения, Воздушный транспорт]\n30.11.2015  № 640-З"},
      {"пенсия по возрасту", "16.12.2006  № 301-З"},
      {"8-12/3456", "01.02.2003  № 12 "},
      {"трудовой кодекс", "17.07.2001  № 88-З"},
      {"указ о фонде социальной защиты населения", "16.01.2008  № 40 "},
      {"форма 1 т", "29.07.2016  № 92 "},
      {"указ 118", "12.03.2014  № 118 "},
      {"закон о пасеках 1998", "02.08.1998  № 47-З"},
      {"правілы руху па лёдзе", "10.11.2010  № 1650"},
      {"постановление минтруда от 09.03.1998 № 30", "09.03.1998  № 30 "},
      // A lone number is the act's own, not a word of the acts that cite it.
      {"88-З", "17.07.2001  № 88-З"},
      {"88-з", "17.07.2001  № 88-З"},
      {"45/112", "18.09.2019  № 45/112"},
      {"№45/112", "18.09.2019  № 45/112"},
      {"152-З", "11.02.2003  № 152-З"},
      // A number that no act bears is read as any other word.
      {"1-т", "29.07.2016  № 92 "},
  };
  for (const auto& [typed, start] : first_lines) {
    EXPECT_THAT(Output({"example-host", main_ini, typed}).value(), testing::StartsWith(start))
        << typed;
  }
  EXPECT_THAT(Output({"example-host", main_ini, "минимальной"}).value(),
              testing::HasSubstr("озёрных талеров в месяц.\n2. Отчётность\n"));
  // The program must succeed and print nothing. A failure would give nullopt, which is not equal
  // to an empty string.
  EXPECT_EQ(Output({"example-host", main_ini, "звездолёт"}), "");
}

TEST(Sample, PassesTheCheckAndHasADatedVersion) {
  const Installation site(builder::ReadSource(VRK_SAMPLE_ACTS));
  // The check takes the path of the ini file and runs before the installation is opened.
  EXPECT_EQ(VrkCheckBd(site.main_ini().c_str()), VRK_OK);
  ASSERT_EQ(site.Open(), VRK_OK);
  // Format and flag are passed by address, and the text itself goes to the file named "text",
  // which is read back below.
  uint16_t format = VRK_FORMAT_ANY | VRK_FORMAT_FOR_READING, flag = 0;
  ASSERT_EQ(VrkGetText({VRK_DB_ACTS, 8}, "text", &format, &flag), VRK_OK);
  EXPECT_THAT(GetFile("text"), testing::HasSubstr("семь дней"));
}

// EXPECT_FALSE looks at whether there is an output, not at its length: a program that succeeded
// and printed nothing would fail this test. The second command names the root that the first must
// not have made.
TEST(ExampleHost, BothProgramsFailOnWhatIsNotThere) {
  const ScratchFolder folder;
  EXPECT_FALSE(Output({"make-installation", "missing", "root"}));
  EXPECT_FALSE(Output({"example-host", "root/main.ini"}));
}

}  // namespace
}  // namespace vrk::test
