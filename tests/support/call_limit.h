// How long one call may take in the tests that watch every call, and how much memory.
#pragma once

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

}  // namespace vrk::test
