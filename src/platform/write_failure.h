// A seam through which a test makes one file write fail, as a full disk would. Nothing in the
// engine arms it, so outside tests every write goes through. It lies in a shared library of its
// own, so that the writes of the engine and of every companion library count alike.
#pragma once

#include <cstdint>

namespace vrk {

/// The n-th write of a file from now, counting from 1, writes half of its bytes and fails.
void FailNthWrite(uint64_t n);

/// Disarms the seam, and answers whether the failure came.
bool DisarmWriteFailure();

/// Asked by each write before it writes: whether it is the one that fails.
bool WriteMustFail();

}  // namespace vrk
