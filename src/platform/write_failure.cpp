#include "platform/write_failure.h"

#include <atomic>

namespace vrk {
namespace {

/// Writes to go before the failing one, which is the one that finds 1; 0 when disarmed.
std::atomic<uint64_t> countdown = 0;
std::atomic<bool> failed = false;

}  // namespace

void FailNthWrite(uint64_t n) {
  failed = false;
  countdown = n;
}

bool DisarmWriteFailure() {
  countdown = 0;
  return failed.exchange(false);
}

bool WriteMustFail() {
  uint64_t left = countdown.load();
  while (left != 0 && !countdown.compare_exchange_weak(left, left - 1)) {
  }
  if (left != 1) return false;
  failed = true;
  return true;
}

}  // namespace vrk
