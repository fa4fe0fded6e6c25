#include "companions/sssind40/index_files.h"

#include <zlib.h>

#include <vector>

#include "platform/text.h"

namespace vrk::sssind {

std::optional<Seal> SealOf(const File& database, std::string_view remote_name) {
  Seal seal;
  if (remote_name.size() >= sizeof seal.remote_name) return std::nullopt;
  SetFieldText(seal.remote_name, remote_name);

  std::vector<char> buffer(64 * 1024);
  while (const std::optional<size_t> count = database.ReadSomeAt(seal.size, buffer)) {
    if (*count == 0) return seal;
    seal.checksum = crc32(seal.checksum, reinterpret_cast<const Bytef*>(buffer.data()), *count);
    seal.size += *count;
  }
  return std::nullopt;
}

}  // namespace vrk::sssind
