// One file after another is damaged, or replaced by a special file, and a host's round must
// survive each.
//
// VRK_DAMAGE_CASES sets the number of cases, and VRK_DAMAGE_SEED the first one's seed, from which
// the others count on. Each case prints its seed before it runs, so one can be repeated alone.
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "damage/damage.h"
#include "damage/round.h"
#include "platform/file_system.h"

namespace vrk::damage {
namespace {

constexpr uint32_t kDefaultCases = 200;
constexpr unsigned kSecondsOfAHang = 120;

/// So many of the cases put a special file in place of a file.
constexpr size_t kSpecialCasesIn = 5;

uint32_t Setting(const char* name, uint32_t fallback) {
  const char* const value = std::getenv(name);
  return value ? ParseInt(value).value() : fallback;
}

/// The calls whose findings differ.
std::vector<std::string> Differences(const Findings& sound, const Findings& other) {
  std::vector<std::string> calls;
  for (const auto& [call, found] : sound) {
    if (other.at(call) != found) calls.push_back(call);
  }
  return calls;
}

/// Prefers the larger files, which have more structure to break.
const SpecimenFile& DrawFile(const FileKind& kind, Dice& dice) {
  const SpecimenFile* file = &dice.Among(kind.files);
  for (size_t rivals = dice.Below(6); rivals > 0; --rivals) {
    const SpecimenFile& rival = dice.Among(kind.files);
    if (FileSize(rival.path) > FileSize(file->path)) file = &rival;
  }
  return *file;
}

/// The parameter is the index type.
class Sweep : public testing::TestWithParam<int32_t> {
 protected:
  /// Runs a round while `edit` has been applied to the file.
  Findings RunDamaged(const SpecimenFile& file, const std::function<void(std::string&)>& edit,
                      RoundPlan plan) {
    const std::string sound = test::GetFile(file.path);
    test::EditFile(file.path, edit);
    plan.database = file.database;
    ::alarm(kSecondsOfAHang);
    const Findings findings = RunRound(specimen_, plan);
    ::alarm(0);
    test::EditFile(file.path, [&](std::string& bytes) { bytes = sound; });
    return findings;
  }

  /// Runs a round, each of whose calls must return in time, while `stand` is in the file's place.
  Findings RunSpecial(const SpecimenFile& file, Stand stand, RoundPlan plan) {
    namespace fs = std::filesystem;
    const std::string sound = test::GetFile(file.path);
    const fs::file_time_type time = fs::last_write_time(file.path);
    PutSpecialFile(file.path, stand);
    plan.database = file.database;
    plan.watch_calls = true;
    const Findings findings = RunRound(specimen_, plan);
    if (stand == Stand::kHugeFile) {
      // Grown in place, so also under the other names that share the file: shrink it back there.
      fs::resize_file(file.path, sound.size());
    } else {
      fs::remove(file.path);
      test::PutFile(file.path, sound);
    }
    fs::last_write_time(file.path, time);
    return findings;
  }

  void RunCase(uint32_t seed) {
    Dice dice(seed);
    const FileKind& kind = *dice.Among(lots_);
    const SpecimenFile& file = DrawFile(kind, dice);
    const bool special = dice.OneIn(kSpecialCasesIn);
    std::cout << "seed " << seed << ": " << file.path << (special ? " (special)" : "") << std::endl;
    const RoundPlan plan = {.translate = kind.name == "stylesheet" && dice.OneIn(8),
                            .check = dice.OneIn(4),
                            .wild = &dice};
    if (special) {
      RunSpecial(file, dice.Among(kStands), plan);
    } else {
      RunDamaged(
          file, [&](std::string& bytes) { Damage(bytes, dice); }, plan);
    }
  }

  /// Each kind as often as its share.
  std::vector<const FileKind*> Lots() const {
    std::vector<const FileKind*> lots;
    for (const FileKind& kind : specimen_.kinds()) lots.insert(lots.end(), kind.share, &kind);
    return lots;
  }

  const test::CapturedMessages messages_;
  const Specimen specimen_{GetParam()};
  const std::vector<const FileKind*> lots_ = Lots();
};

TEST_P(Sweep, EveryCallOfASoundRoundFindsSomething) {
  for (const uint16_t database :
       {VRK_DB_ACTS, VRK_DB_INTERNATIONAL, VRK_DB_COURT, VRK_DB_ON_BASE}) {
    const RoundPlan plan = {
        .database = database, .translate = database == VRK_DB_ACTS, .check = true};
    for (const auto& [call, found] : RunRound(specimen_, plan)) {
      EXPECT_FALSE(found.empty()) << call << " in database " << database;
    }
  }
  EXPECT_THAT(messages_.lines(), testing::IsEmpty());
}

TEST_P(Sweep, ARoundReadsEveryKindOfFile) {
  for (const FileKind& kind : specimen_.kinds()) {
    const auto is_missed = [&](const SpecimenFile& file) {
      const Findings sound = RunRound(specimen_, {.database = file.database});
      return RunDamaged(file, [](std::string& bytes) { bytes.clear(); }, {}) != sound;
    };
    if (kind.speeds_only) {
      EXPECT_TRUE(std::ranges::none_of(kind.files, is_missed)) << kind.name;
    } else {
      EXPECT_TRUE(std::ranges::any_of(kind.files, is_missed)) << kind.name;
    }
  }
}

TEST_P(Sweep, DamageDoesNoHarmAndLeavesNoTrace) {
  const Findings sound = RunRound(specimen_, {});
  // The translator's programs keep running from one translation to the next, with their pipes.
  RunRound(specimen_, {.translate = true});
  const size_t open_files = OpenFileCount();
  const uint32_t first = Setting("VRK_DAMAGE_SEED", 1);
  const uint32_t cases = Setting("VRK_DAMAGE_CASES", kDefaultCases);
  for (uint32_t i = 0; i < cases && !HasFailure(); ++i) {
    RunCase(first + i);
    EXPECT_EQ(OpenFileCount(), open_files);
  }
  EXPECT_THAT(Differences(sound, RunRound(specimen_, {})), testing::IsEmpty());
  for (const builder::Database& database : specimen_.site().model().databases) {
    EXPECT_THAT(ListFolder(specimen_.site().Paths(database.number).temp_folder),
                testing::IsEmpty());
  }
}

TEST_P(Sweep, NoSpecialFileInAnyPlaceHoldsACallUp) {
  const Findings sound = RunRound(specimen_, {});
  for (const FileKind& kind : specimen_.kinds()) {
    const auto largest = std::ranges::max_element(
        kind.files, {}, [](const SpecimenFile& file) { return FileSize(file.path); });
    for (const Stand stand : kStands) {
      std::cout << kind.name << ": " << largest->path << " as " << static_cast<int>(stand)
                << std::endl;
      RunSpecial(*largest, stand, {.check = true});
    }
  }
  EXPECT_THAT(Differences(sound, RunRound(specimen_, {})), testing::IsEmpty());
}

// Means most under ThreadSanitizer: -DVRK_SANITIZE=thread.
TEST_P(Sweep, StopPAtAnyMomentLeavesNoTrace) {
  const Findings sound = RunRound(specimen_, {});
  {
    const std::jthread user([](std::stop_token done) {
      while (!done.stop_requested()) StopP();
    });
    // The other thread may have to wait for its turn.
    for (Dice dice(1); RunRound(specimen_, {.wild = &dice}) == sound;) continue;
  }
  EXPECT_THAT(Differences(sound, RunRound(specimen_, {})), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Damage, Sweep, testing::Values(1, 2), [](const auto& test) {
  return test.param == 1 ? "FullText" : "WordsInBTrees";
});

}  // namespace
}  // namespace vrk::damage
