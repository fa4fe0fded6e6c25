// Programs that are run from an argument list, and what ends them before they are done.
#include "platform/program.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/file_system.h"
#include "support/scratch.h"

namespace vrk::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::Optional;
using testing::SizeIs;

/// Whether the process has ended, reaped or not.
bool Ended(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string fields;
  std::getline(stat, fields);
  const size_t name_end = fields.rfind(") ");
  return name_end == std::string::npos || fields.compare(name_end + 2, 1, "Z") == 0;
}

TEST(Program, GivingUpEndsTheProgramWithWhatItStarted) {
  ScratchFolder scratch;
  // The shell says which program it started, and waits for it.
  const Command shell = {"sh", "-c", "sleep 60 & echo $! >pid.tmp && mv pid.tmp pid; wait"};
  const Clock::time_point start = Clock::now();
  EXPECT_FALSE(RunProgram(shell, {.give_up = [] { return FileExists("pid"); }}));
  EXPECT_LT(Clock::now() - start, 30s);
  const std::string sleeper = GetFile("pid").substr(0, GetFile("pid").find('\n'));
  for (const Clock::time_point end = Clock::now() + 10s; !Ended(sleeper) && Clock::now() < end;) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(Ended(sleeper)) << sleeper;

  EXPECT_THAT(RunProgram({"echo", "done"}, {.give_up = [] { return false; }}), Optional(SizeIs(5)));
}

TEST(Program, OutputPastTheLimitFailsTheRun) {
  constexpr uint64_t kLimit = 1 << 20;
  const auto zeros = [](uint64_t count) {
    return Command{"head", "-c", std::to_string(count), "/dev/zero"};
  };
  EXPECT_THAT(RunProgram(zeros(kLimit), {.output_limit = kLimit}), Optional(SizeIs(kLimit)));
  EXPECT_FALSE(RunProgram(zeros(kLimit + 1), {.output_limit = kLimit}));
  // yes never ends by itself.
  EXPECT_FALSE(RunProgram({"yes"}, {.output_limit = kLimit}));
}

}  // namespace
}  // namespace vrk::test
