// The two programs that run.sh runs, on the sample acts.
#include <gmock/gmock.h>

#include "builder/source.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/program.h"
#include "platform/text.h"
#include "support/scratch.h"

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

  EXPECT_EQ(Output({"example-host", main_ini, "закон о", "труде"}),
            "08.10.2024  № 955-З   Закон о труде погонщиков облаков\n"
            "30.11.2015  № 640-З   Закон об изменении Закона о труде смотрителей маяков\n"
            "11.02.2003  № 152-З   Закон о труде смотрителей маяков\n");
  EXPECT_EQ(Output({"example-host", main_ini, "звездолёт"}), "");
}

TEST(ExampleHost, BothProgramsFailOnWhatIsNotThere) {
  const ScratchFolder folder;
  EXPECT_FALSE(Output({"make-installation", "missing", "root"}));
  EXPECT_FALSE(Output({"example-host", "root/main.ini"}));
}

}  // namespace
}  // namespace vrk::test
