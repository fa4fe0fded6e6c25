// The data files that lie beside the engine, damaged or replaced by special files. The engine
// reads each of them once in a process, so every case runs a host of its own on a copy of the
// engine's folder, and the host fails when a call takes more than two seconds of processor time or
// does not return in the wait that the tests allow it.
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "damage/damage.h"
#include "damage/specimen.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/program.h"

namespace vrk::damage {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFiles[] = {"registry.ini", "statistical_forms.txt",
                                      "legal_glossary.txt"};

/// Damaged data files are drawn so many times for each name.
constexpr uint32_t kDamageCases = 4;

/// The host's calls are watched by the host; this only keeps a host that cannot end from hanging
/// the test.
constexpr std::chrono::seconds kHostLimit{60};

const fs::path& BuildFolder() {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  return folder;
}

/// Copies the engine, its companions, their data files and the host into `folder`.
void CopyEngine(const fs::path& folder) {
  fs::create_directories(folder);
  for (const fs::directory_entry& entry : fs::directory_iterator(BuildFolder())) {
    const fs::path name = entry.path().filename();
    const bool wanted = entry.path().extension() == ".so" ||
                        std::ranges::find(kDataFiles, name.string()) != std::end(kDataFiles) ||
                        name == "special-files-host";
    if (entry.is_regular_file() && wanted) fs::copy_file(entry.path(), folder / name);
  }
}

/// A special file, or with no stand the file damaged as the seed says.
void Replace(const fs::path& path, std::optional<Stand> stand, uint32_t seed) {
  if (stand) return PutSpecialFile(path, *stand);
  std::string bytes = test::GetFile(path.native());
  Dice dice(seed);
  Damage(bytes, dice);
  test::PutFile(path.native(), bytes);
}

/// Runs the host on the engine in `folder`; the host's report where it fails.
testing::AssertionResult HostRuns(const fs::path& folder, const Specimen& specimen) {
  const fs::path report = folder / "report.txt";
  const Command host = {folder / "special-files-host", ToUtf8(specimen.site().main_ini()), report};
  if (RunProgram(host, {.time_limit = kHostLimit})) return testing::AssertionSuccess();
  return testing::AssertionFailure()
         << ReadWholeFile(report.native(), kWholeTextLimit).value_or("no report");
}

class BesideTheEngine
    : public testing::TestWithParam<std::tuple<const char*, std::optional<Stand>>> {
 protected:
  const Specimen specimen_{1};
};

TEST_P(BesideTheEngine, EveryCallReturnsInTimeWhateverStandsInADataFilesPlace) {
  const auto [name, stand] = GetParam();
  const uint32_t cases = stand ? 1 : kDamageCases;
  for (uint32_t seed = 1; seed <= cases; ++seed) {
    const fs::path folder = fs::absolute("engine" + std::to_string(seed));
    CopyEngine(folder);
    Replace(folder / name, stand, seed);
    EXPECT_TRUE(HostRuns(folder, specimen_)) << "seed " << seed;
  }
}

/// Lines that a site may have damaged in editing its glossary, each before the shipped line of its
/// word, which it would otherwise replace.
std::string DamagedGlossaryLines() {
  std::string phrase = "ўўў";
  for (int i = 0; i < 3'000; ++i) phrase += "_ўўў";
  return "|вправе < мае_права\n"         // no usual reading
         "имеют_право| < маюць_права\n"  // none before an infinitive
         "вправе мае_права|\n"           // no plural
         "истец |\n"                     // no translation at all
         "звер < " +
         phrase + "\n";  // a phrase of thousands of words
}

TEST(DamagedGlossary, LeavesEveryTranslationWholeAndInTime) {
  const Specimen specimen{1};
  const fs::path folder = fs::absolute("engine");
  CopyEngine(folder);
  const fs::path glossary = folder / "legal_glossary.txt";
  test::PutFile(glossary.native(), DamagedGlossaryLines() + test::GetFile(glossary.native()));
  EXPECT_TRUE(HostRuns(folder, specimen));
}

/// The companion libraries that the host's calls load as they need them.
constexpr const char* kLoadedCompanions[] = {"RQTrans.so",   "DateText2.so", "htmltrans.so",
                                             "texttrans.so", "DictData.so",  "LangDetector.so",
                                             "ra_vodu.so"};

TEST(CompanionLibraries, APipeInALibrarysPlaceIsNotLoadedAndHangsNoCall) {
  const Specimen specimen{1};
  for (const char* name : kLoadedCompanions) {
    const fs::path folder = fs::absolute(fs::path("pipe") / name);
    CopyEngine(folder);
    PutSpecialFile(folder / name, Stand::kPipe);
    EXPECT_TRUE(HostRuns(folder, specimen)) << name;
  }
}

std::string CaseName(const testing::TestParamInfo<BesideTheEngine::ParamType>& info) {
  constexpr const char* kStandNames[] = {"Pipe", "EndlessDevice", "HugeFile"};
  std::string file = std::get<0>(info.param);
  std::erase_if(file, [](char c) { return !std::isalnum(c); });
  const std::optional<Stand> stand = std::get<1>(info.param);
  return file + (stand ? kStandNames[static_cast<int>(*stand)] : "Damage");
}

INSTANTIATE_TEST_SUITE_P(Damage, BesideTheEngine,
                         testing::Combine(testing::ValuesIn(kDataFiles),
                                          testing::Values(std::nullopt, Stand::kPipe,
                                                          Stand::kEndlessDevice, Stand::kHugeFile)),
                         CaseName);

}  // namespace
}  // namespace vrk::damage
