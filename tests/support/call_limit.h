// How long one call may take in the tests that watch every call, and how much memory.
#pragma once

#include <sys/resource.h>

#include <cstdint>

namespace vrk::test {

/// Instrumented code runs several times slower and keeps freed memory for a while.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int kInstrumentedCost = 5;
#else
inline constexpr int kInstrumentedCost = 1;
#endif

/// Two seconds in the optimised build.
inline constexpr int kCallLimitSeconds = 2 * kInstrumentedCost;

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
