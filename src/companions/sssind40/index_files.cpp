#include "companions/sssind40/index_files.h"

#include <zlib.h>

#include <vector>

#include "platform/text.h"

namespace vrk::sssind {

Seal MakeSeal(uint32_t checksum, uint64_t size, std::string_view remote_name) {
  Seal seal{.checksum = checksum, .size = size};
  SetFieldText(seal.remote_name, remote_name);
  return seal;
}

std::optional<uint32_t> ChecksumOf(const File& database) {
  std::vector<char> buffer(64 * 1024);
  uint32_t checksum = 0;
  for (uint64_t offset = 0;; offset += buffer.size()) {
    const std::optional<size_t> count = database.ReadSomeAt(offset, buffer);
    if (!count) return std::nullopt;
    checksum = crc32(checksum, reinterpret_cast<const Bytef*>(buffer.data()), *count);
    if (*count < buffer.size()) return checksum;
  }
}

}  // namespace vrk::sssind
