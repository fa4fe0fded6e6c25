// Starting the engine and opening an installation, whose text index is 1, 4 and 16 times the size
// of the usual corpus. Every opening runs in a new process, as a user's program does.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "corpus/corpus.h"
#include "corpus/installation.h"
#include "frame/part.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk::bench {
namespace {

constexpr size_t kCorpusWords = 2'000'000;  ///< as the full-text part's
constexpr size_t kFactors[] = {1, 4, 16};
constexpr int kLaterOpenings = 5;
constexpr uintmax_t kHugeIndex = uintmax_t{64} << 30;

/// Runs `job` in a child process and answers what it wrote, a figure.
double InChild(const std::function<double()>& job) {
  int pipe_ends[2];
  Require(::pipe(pipe_ends) == 0, "a pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    // Nothing may unwind into the caller, which owns the folder.
    const double figure = [&]() noexcept { return job(); }();
    static_cast<void>(::write(pipe_ends[1], &figure, sizeof figure));
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  double figure = -1;
  const bool read = ::read(pipe_ends[0], &figure, sizeof figure) == sizeof figure;
  ::close(pipe_ends[0]);
  int status = -1;
  Require(child > 0 && ::waitpid(child, &status, 0) == child && status == 0 && read,
          "a child process to finish");
  return figure;
}

/// Answers the root of an installation of one database, whose texts are `factor` corpora.
std::string WriteInstallation(const Bench& bench, size_t factor) {
  const std::string root = JoinPath(bench.folder(), "root" + std::to_string(factor));
  InChild([&] {
    const Corpus corpus(kCorpusWords * factor);
    builder::Installation installation = InstallationOf(corpus);
    builder::WriteInstallation(std::move(installation), root);
    return 0.0;
  });
  // Only then is a file's state told apart from the next one's by its time of change.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  return root;
}

/// VrkInit and VrkOpenBd, in milliseconds, whatever they answer.
double OpeningTime(const std::string& main_ini) {
  return InChild([&] {
    const double time = Milliseconds([&] {
      VrkInit(main_ini.c_str());
      VrkOpenBd(main_ini.c_str());
    });
    VrkEnd();
    return time;
  });
}

/// The database files of the installation's text indexes.
std::vector<std::string> TextIndexFiles(const std::string& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() == ".ti0") files.push_back(entry->path());
  }
  Require(!error && !files.empty(), Concat("the text indexes in ", root, ": ", error.message()));
  return files;
}

double Megabytes(const std::vector<std::string>& files) {
  uintmax_t bytes = 0;
  for (const std::string& file : files) bytes += std::filesystem::file_size(file);
  return bytes / 1e6;
}

void Run(Bench& bench) {
  for (const size_t factor : kFactors) {
    const std::string root = NativePath(WriteInstallation(bench, factor));
    const std::string main_ini = builder::MainIniPath(root);
    const std::string times = Concat(std::to_string(factor), " times the corpus");
    bench.Note(Concat(times, ": text indexes, MB"), Megabytes(TextIndexFiles(root)));
    bench.Note(Concat(times, ": the first opening, ms"), OpeningTime(main_ini));
    std::vector<double> later;
    for (int i = 0; i < kLaterOpenings; ++i) later.push_back(OpeningTime(main_ini));
    bench.Note(Concat(times, ": a later opening, the median, ms"), Quantile(later, 0.5));
    std::error_code ignored;
    if (factor != kFactors[0]) {
      std::filesystem::remove_all(root, ignored);
      continue;
    }
    // A file that grew far beyond what its seal says is refused by its size alone. It keeps its
    // date, or the database would take it for out of date and never open it.
    for (const std::string& file : TextIndexFiles(root)) {
      if (!file.ends_with("_tcf.ti0")) continue;
      const std::filesystem::file_time_type date = std::filesystem::last_write_time(file);
      std::filesystem::resize_file(file, kHugeIndex);
      std::filesystem::last_write_time(file, date);
    }
    bench.Note("the text index grown to 64 GiB, sparse: the opening, ms", OpeningTime(main_ini));
    std::filesystem::remove_all(root, ignored);
  }
}

const Part kPart("opening", "Starting and opening, as the text index grows", Run);

}  // namespace
}  // namespace vrk::bench
