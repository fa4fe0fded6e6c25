// Reference counting of the objects that the engine and the full-text library hand each other.
#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace vrk {

/// An object that lives as long as somebody holds a reference to it.
class x_IUnknown {
 public:
  /// No object has a second interface: answers 0 and leaves `out` alone.
  virtual int32_t QueryInterface(const void* iid, void** out) = 0;

  /// These answer the new count. The last Release deletes the object.
  virtual int32_t AddRef() = 0;
  virtual int32_t Release() = 0;

 protected:
  ~x_IUnknown() = default;
};

/// Counts references, from any thread. A new object has none; misuse throws std::logic_error.
class x_IUnknownA : public x_IUnknown {
 public:
  x_IUnknownA() { ++live_objects_; }
  x_IUnknownA(const x_IUnknownA&) = delete;
  x_IUnknownA& operator=(const x_IUnknownA&) = delete;

  virtual ~x_IUnknownA() noexcept(false) {
    if (references_ != 0) Refuse("Cannot delete object, refCount != 0");
    --live_objects_;
  }

  int32_t QueryInterface(const void*, void**) final { return 0; }

  int32_t AddRef() final { return ++references_; }

  // Inlined into two holders in a row, the deletion looks to GCC 12 like a use after free.
  [[gnu::noinline]] int32_t Release() final {
    if (references_ < 1) Refuse("NEGATIVE MyIUnknown::RELEASE !!!!");
    const int32_t left = --references_;
    if (left == 0) delete this;
    return left;
  }

  /// How many of the objects that this module made are alive.
  static int32_t LiveObjects() { return live_objects_; }

 private:
  [[noreturn]] static void Refuse(const char* reason) { throw std::logic_error(reason); }

  static inline std::atomic<int32_t> live_objects_ = 0;
  std::atomic<int32_t> references_ = 0;
};

/// Holds one reference to a `T`, or nothing.
template <typename T>
class x_IUnknownHandler {
 public:
  x_IUnknownHandler() = default;

  /// Adds a reference of its own.
  explicit x_IUnknownHandler(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }

  x_IUnknownHandler(const x_IUnknownHandler& other) : x_IUnknownHandler(other.object_) {}
  x_IUnknownHandler(x_IUnknownHandler&& other) noexcept : object_(other.Detach()) {}

  x_IUnknownHandler& operator=(x_IUnknownHandler other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  ~x_IUnknownHandler() { Reset(); }

  void Reset() {
    if (object_) Detach()->Release();
  }

  /// Empties the holder for a function that stores an object, reference included, through `T**`.
  T** Receive() {
    Reset();
    return &object_;
  }

  /// Hands the reference to the caller.
  [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
};

}  // namespace vrk
