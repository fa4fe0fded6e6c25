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
  command[0] = NativePath(JoinPath(FolderOf(GetProgramPath()), command[0]));
  return RunProgram(command);
}

TEST(ExampleHost, ListsAndSearchesTheSample) {
  const ScratchFolder folder;
  ASSERT_TRUE(Output({"make-installation", VRK_SAMPLE_ACTS, "моя база"}));
  const std::string main_ini = "моя база/main.ini";

  size_t acts = 0;
  for (const builder::Database& database : builder::ReadSource(VRK_SAMPLE_ACTS).databases) {
    acts += database.acts.size();
  }
  EXPECT_EQ(Split(Output({"example-host", main_ini}).value(), "\n").size(), acts);

  EXPECT_EQ(Before(Output({"example-host", main_ini, "закон о", "труде"}).value(), "\n\n"),
            "08.10.2024  № 955-З   Закон о труде погонщиков облаков"
            "  [Закон; Парламент; Трудовые отношения, Воздушный транспорт]\n"
            "30.11.2015  № 640-З   Закон об изменении Закона о труде смотрителей маяков"
            "  [Закон; Парламент; Рабочее время и отдых, Водный транспорт]\n"
            "11.02.2003  № 152-З   Закон о труде смотрителей маяков"
            "  [Закон; Парламент; Трудовые отношения, Рабочее время и отдых, Водный транспорт]");
  EXPECT_THAT(Output({"example-host", main_ini, "минимальной"}).value(),
              testing::HasSubstr("озёрных талеров в месяц.\n2. Отчётность\n"));
  EXPECT_EQ(Output({"example-host", main_ini, "звездолёт"}), "");
}

TEST(Sample, PassesTheCheckAndHasADatedVersion) {
  const Installation site(builder::ReadSource(VRK_SAMPLE_ACTS));
  EXPECT_EQ(VrkCheckBd(site.main_ini().c_str()), VRK_OK);
  ASSERT_EQ(site.Open(), VRK_OK);
  uint16_t format = VRK_FORMAT_ANY | VRK_FORMAT_FOR_READING, flag = 0;
  ASSERT_EQ(VrkGetText({VRK_DB_ACTS, 8}, "text", &format, &flag), VRK_OK);
  EXPECT_THAT(GetFile("text"), testing::HasSubstr("семь дней"));
}

TEST(ExampleHost, BothProgramsFailOnWhatIsNotThere) {
  const ScratchFolder folder;
  EXPECT_FALSE(Output({"make-installation", "missing", "root"}));
  EXPECT_FALSE(Output({"example-host", "root/main.ini"}));
}

}  // namespace
}  // namespace vrk::test
