// Lets the caller stop an operation.
#pragma once

#include "companions/sssind40/sssind40.h"

namespace vrk::sssind {

/// Unwinds an operation to the library's boundary.
struct Stopped {};

class Progress {
 public:
  explicit Progress(IPercentOutputCpp* output) : output_(output) {}

  /// Throws Stopped when the caller asks for it. `done` of `total` tells how far the current stage
  /// has come, where that is known.
  void Poll(size_t done = 0, size_t total = 1) const {
    if (output_ && output_->Progress(static_cast<int32_t>(done * 100 / total))) throw Stopped();
  }

 private:
  IPercentOutputCpp* output_;
};

}  // namespace vrk::sssind
