// Ownership of a file descriptor.
#pragma once

#include <unistd.h>

#include <utility>

namespace vrk {

class Descriptor {
 public:
  explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
  Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~Descriptor() { Close(); }

  explicit operator bool() const { return descriptor_ >= 0; }
  int get() const { return descriptor_; }

  bool Close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

  /// Lets go of a descriptor that is no longer this object's to close, as when another part of
  /// the program has closed it and its number may already name another file.
  void Abandon() { descriptor_ = -1; }

 private:
  int descriptor_;
};

}  // namespace vrk
