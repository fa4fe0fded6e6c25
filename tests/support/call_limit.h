// How long one call may take in the tests that watch every call, and how much memory.
#pragma once

#include <sys/resource.h>
#include <sys/time.h>

#include <cstdint>

namespace vrk::test {

/// Instrumented code runs several times slower and keeps freed memory for a while.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int kInstrumentedCost = 5;
#else
inline constexpr int kInstrumentedCost = 1;
#endif

/// The processor time that one call may take, in all its threads: two seconds in the optimised
/// build. A busy machine gives a call less of each second, but hardly makes its work more.
inline constexpr int kCallLimitSeconds = 2 * kInstrumentedCost;

/// The time that one call may take on the clock. Only a call that waits for what never comes, such
/// as a writer to a pipe, reaches it however busy the machine; reading or writing a file, and
/// syncing it, may take seconds more on a busy disk than on an idle one.
inline constexpr int kCallWaitLimitSeconds = 5 * kCallLimitSeconds;

/// Starts the two limits of a call, after which SIGPROF or SIGALRM comes; or, with `watched` false,
/// stops them.
inline void WatchCall(bool watched) {
  const auto limit = [watched](int seconds) {
    return itimerval{.it_interval = {},
                     .it_value = {.tv_sec = watched ? seconds : 0, .tv_usec = 0}};
  };
  const itimerval processor = limit(kCallLimitSeconds), clock = limit(kCallWaitLimitSeconds);
  ::setitimer(ITIMER_PROF, &processor, nullptr);
  ::setitimer(ITIMER_REAL, &clock, nullptr);
}

/// Far more than one call needs, and far less than reading an endless file would take.
inline constexpr long kCallMemoryLimitKb = (256L << 10) * kInstrumentedCost;

/// The most memory that the process has held so far.
inline long PeakMemoryKb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

/// Beyond the limit of every read. Files are grown to it sparse, so that they cost no disk.
inline constexpr uint64_t kHugeFileSize = uint64_t{4} << 30;

}  // namespace vrk::test
