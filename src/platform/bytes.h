// Little-endian values and packed records as the bytes of a file.
#pragma once

#include <bit>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

namespace vrk {

static_assert(std::endian::native == std::endian::little,
              "files and the host's records are little-endian and are read in place");

template <typename T>
concept Plain = std::is_trivially_copyable_v<T>;

/// The value stored at `bytes`, which need not be aligned.
template <Plain T>
T Load(const void* bytes) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

template <Plain T>
void Store(void* bytes, T value) {
  std::memcpy(bytes, &value, sizeof value);
}

/// The bytes of a number or a packed record, to write or to compare.
template <Plain T>
std::string_view BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

/// The bytes of a number or a packed record, to read into.
template <Plain T>
std::span<char> WritableBytesOf(T& value) {
  return {reinterpret_cast<char*>(&value), sizeof value};
}

}  // namespace vrk
