// The one piece of state that another thread may touch.
#pragma once

#include <atomic>

namespace vrk {

/// Set by StopP; long-running loops poll it. It guards no data, so relaxed order is enough.
class CancelFlag {
 public:
  void Set() { set_.store(true, std::memory_order_relaxed); }
  void Clear() { set_.store(false, std::memory_order_relaxed); }
  bool IsSet() const { return set_.load(std::memory_order_relaxed); }

  /// Clears the flag and answers whether it was set.
  bool Take() { return set_.exchange(false, std::memory_order_relaxed); }

 private:
  std::atomic<bool> set_ = false;
};

}  // namespace vrk
