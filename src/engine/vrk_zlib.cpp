#include "engine/vrk_zlib.h"

#include <zlib.h>

#include <new>

namespace vrk {
namespace {

Bytef* AsBytes(char* data) { return reinterpret_cast<Bytef*>(data); }
const Bytef* AsBytes(const char* data) { return reinterpret_cast<const Bytef*>(data); }

/// Answers zlib's status, and leaves `buffer` as the part that was filled.
int Inflate(std::string_view packed, std::span<char>& buffer) {
  uLongf size = buffer.size();
  const int status =
      uncompress(AsBytes(buffer.data()), &size, AsBytes(packed.data()), packed.size());
  if (status == Z_MEM_ERROR) throw std::bad_alloc();
  buffer = buffer.first(size);
  return status;
}

}  // namespace

std::optional<std::string_view> UnpackBlock(std::string_view packed, std::span<char> buffer) {
  if (Inflate(packed, buffer) != Z_OK) return std::nullopt;
  return std::string_view(buffer.data(), buffer.size());
}

std::optional<std::string> UnpackBlock(std::string_view packed) {
  for (std::string bytes(4 * packed.size() + 1, '\0');; bytes.resize(4 * bytes.size())) {
    std::span<char> filled = bytes;
    const int status = Inflate(packed, filled);
    if (status == Z_OK) return bytes.substr(0, filled.size());
    if (status != Z_BUF_ERROR || filled.size() < bytes.size()) return std::nullopt;
  }
}

std::string PackBlock(std::string_view bytes) {
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(AsBytes(packed.data()), &size, AsBytes(bytes.data()), bytes.size(),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  packed.resize(size);
  return packed;
}

}  // namespace vrk
