// The builder against Xapian's own indexing with Snowball stems, on a source folder of 1, 4 and 16
// times the size of a national body of articles: the time and the peak memory of each.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>

#include <xapian.h>

#include "builder/installation.h"
#include "builder/source.h"
#include "corpus/corpus.h"
#include "frame/part.h"
#include "platform/cp1251.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk::bench {
namespace {

namespace fs = std::filesystem;

/// Some 1.7 million words with the stop words, as many as the real articles hold.
constexpr size_t kRealSizeWords = 1'300'000;
constexpr int kScales[] = {1, 4, 16};
constexpr double kTimeGoal = 1.5;
constexpr double kMemoryGoal = 400;  ///< MB, at every size

constexpr int kXapianBlockSize = 4096;

struct Cost {
  double milliseconds = 0;
  double cpu_milliseconds = 0;
  double peak_megabytes = 0;
};

/// Runs `job` in a process of its own, whose peak memory is then its own.
template <typename Job>
Cost Apart(const Job& job) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    // Nothing may unwind into the caller, which owns the folders.
    [&]() noexcept { job(); }();
    ::_exit(0);
  }
  int status = -1;
  rusage usage{};
  Require(child > 0 && ::wait4(child, &status, 0, &usage) == child && status == 0, "a child job");
  const auto milliseconds = [](const timeval& time) {
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
  };
  return {.milliseconds =
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count(),
          .cpu_milliseconds = milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
          .peak_megabytes = usage.ru_maxrss / 1024.0};
}

/// Of a file, or of all the files under a folder; a file that several names share counts once.
double Megabytes(const fs::path& path) {
  std::set<std::pair<dev_t, ino_t>> counted;
  uintmax_t bytes = 0;
  const auto count = [&](const fs::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
        counted.emplace(status.st_dev, status.st_ino).second) {
      bytes += status.st_size;
    }
  };
  count(path);
  if (fs::is_directory(path)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
      count(entry.path());
    }
  }
  return bytes / (1024.0 * 1024.0);
}

std::string ActFileName(size_t record) { return Concat(ZeroPadded(record, 7), ".txt"); }

/// The acts of the corpus, one file each, in database 0 of a source folder.
void WriteSource(const fs::path& source, size_t words) {
  const Corpus corpus(words);
  fs::create_directories(source / "0");
  size_t record = 0;
  for (const Corpus::Document& document : corpus.documents) {
    std::ofstream file(source / "0" / ActFileName(++record), std::ios::binary);
    file << ToUtf8(Concat("Reg_num: a", std::to_string(record), "\n\n", document.text));
  }
}

/// Xapian reads the same files one by one, as the builder does, and writes its index as the
/// engine's is written: small blocks, compacted into one file.
void IndexWithXapian(const fs::path& source, const fs::path& folder) {
  const std::string draft = folder / "xapian.draft";
  Xapian::WritableDatabase writable(draft, Xapian::DB_CREATE_OR_OVERWRITE | Xapian::DB_NO_SYNC,
                                    kXapianBlockSize);
  Xapian::TermGenerator generator;
  generator.set_stemmer(Xapian::Stem("russian"));
  generator.set_stemming_strategy(Xapian::TermGenerator::STEM_ALL);
  for (Xapian::docid id = 1;; ++id) {
    std::ifstream file(source / "0" / ActFileName(id), std::ios::binary);
    if (!file) break;
    const std::string act(std::istreambuf_iterator<char>(file), {});
    Xapian::Document document;
    generator.set_document(document);
    generator.index_text(act.substr(act.find("\n\n") + 2));
    writable.replace_document(id, document);
  }
  writable.commit();
  writable.compact(folder / "xapian.glass",
                   Xapian::DBCOMPACT_SINGLE_FILE | Xapian::DBCOMPACT_NO_RENUMBER, kXapianBlockSize);
}

void Run(Bench& bench) {
  for (const int scale : kScales) {
    const fs::path folder = fs::path(bench.folder()) / std::to_string(scale);
    const fs::path source = folder / "source";
    Apart([&] { WriteSource(source, scale * kRealSizeWords); });
    const Cost xapian = Apart([&] { IndexWithXapian(source, folder); });
    const Cost ours = Apart([&] {
      builder::WriteInstallation(builder::ReadSource(source), FromUtf8((folder / "root").native()));
    });
    const std::string size = Concat(std::to_string(scale), "x: ");
    bench.Ratio(size + "build time, against Xapian with Snowball stems", kTimeGoal,
                ours.milliseconds, xapian.milliseconds);
    bench.Ratio(size + "build's processor time, against Xapian's", std::nullopt,
                ours.cpu_milliseconds, xapian.cpu_milliseconds);
    bench.AtMost(size + "the builder's peak memory, MB", ours.peak_megabytes, kMemoryGoal);
    bench.Note(size + "Xapian's peak memory, MB", xapian.peak_megabytes);
    bench.Note(size + "the installation's folder, MB", Megabytes(folder / "root"));
    bench.Note(size + "Xapian's index, MB", Megabytes(folder / "xapian.glass"));
    fs::remove_all(folder);
  }
}

const Part kPart("builder", "The builder on 1, 4 and 16 times the real texts, against Xapian", Run);

}  // namespace
}  // namespace vrk::bench
