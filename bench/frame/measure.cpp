/*
 * Measures wall time through Google Benchmark and memory through the kernel's files under /proc.
 * MedianMilliseconds registers each job, runs their rounds interleaved and takes the medians from
 * a reporter that collects instead of printing. AddedMegabytes resets the process's peak and sets
 * the new peak against the memory resident just before the job.
 */
#include "frame/measure.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

#include "frame/part.h"

namespace vrk::bench {
namespace {

constexpr int kRounds = 9;
constexpr double kSecondsPerRound = 0.03;

/// Keeps each job's median, and prints nothing.
class Medians : public benchmark::BenchmarkReporter {
 public:
  explicit Medians(size_t jobs) : milliseconds(jobs) {}

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Single rounds and other aggregates arrive here too and are passed over. The family index
      // follows the order of registration, so it is also the job's index.
      if (run.aggregate_name == "median")
        milliseconds[run.family_index] = run.GetAdjustedRealTime();
    }
  }

  std::vector<double> milliseconds;
};

void InterleaveRounds() {
  static char program[] = "vrk_bench", flag[] = "--benchmark_enable_random_interleaving=true";
  static char* arguments[] = {program, flag};
  // Initialize strikes out the flags it knows and lowers the count, so later calls see the program
  // name alone, while the flag stays in force.
  static int count = std::size(arguments);
  benchmark::Initialize(&count, arguments);
}

/// A line of the kernel's account of this process.
double StatusMegabytes(std::string_view caption) {
  std::ifstream status("/proc/self/status");
  std::string word;
  // Words are compared whole, so the caption needs its colon. If it never comes, reading the
  // number fails as well and Require throws.
  while (status >> word && word != caption) {
  }
  double kilobytes = 0;
  Require(static_cast<bool>(status >> kilobytes), "the kernel to report the memory in use");
  return kilobytes / 1024;
}

}  // namespace

std::vector<double> MedianMilliseconds(const std::vector<Job>& jobs) {
  InterleaveRounds();
  // Jobs of an earlier call would otherwise run again, through references that no longer hold.
  benchmark::ClearRegisteredBenchmarks();
  for (const Job& job : jobs) {
    const auto repeat = [&job](benchmark::State& state) {
      while (state.KeepRunning()) job();
    };
    benchmark::RegisterBenchmark("job", repeat)
        ->Repetitions(kRounds)
        ->MinTime(kSecondsPerRound)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  Medians medians(jobs.size());
  benchmark::RunSpecifiedBenchmarks(&medians);
  return medians.milliseconds;
}

double Milliseconds(const Job& job) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  job();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  // For 9 values and a share of 0.5 the index is 4, the middle one. The values must not be empty.
  return values[static_cast<size_t>(share * values.size())];
}

double AddedMegabytes(const Job& job) {
  // Memory that earlier work freed must not serve the job unseen, nor an earlier peak count as its.
  ::malloc_trim(0);
  constexpr char kResetPeak = '5';
  Require((std::ofstream("/proc/self/clear_refs") << kResetPeak << std::flush).good(),
          "the kernel to reset the peak of the memory in use");
  const double before = StatusMegabytes("VmRSS:");
  job();
  return StatusMegabytes("VmHWM:") - before;
}

}  // namespace vrk::bench
