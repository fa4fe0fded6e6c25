/*
 * Makes and checks the seal that ties an index to its database file. The checksum and size of a
 * database go into a vouch, and MakeSeal joins two vouches under a checksum of their own. IsSound
 * tests a seal by itself, without opening a database.
 */
#include "companions/sssind40/index_files.h"

#include <zlib.h>

#include <vector>

#include "platform/bytes.h"
#include "platform/text.h"

namespace vrk::sssind {
namespace {

uint32_t Crc(std::string_view bytes) {
  return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

/// The bytes that a seal's checksum covers.
std::string_view Covered(const Seal& seal) { return BytesOf(seal).substr(offsetof(Seal, current)); }

}  // namespace

Vouch MakeVouch(uint32_t checksum, uint64_t size, std::string_view remote_name) {
  Vouch vouch{.size = size, .checksum = checksum};
  SetFieldText(vouch.remote_name, remote_name);
  return vouch;
}

Seal MakeSeal(const Vouch& current, const Vouch& previous) {
  Seal seal{.current = current, .previous = previous};
  // Set last, because it covers both vouches but not itself.
  seal.checksum = Crc(Covered(seal));
  return seal;
}

bool IsSound(const Seal& seal) {
  const auto is_sound = [](const Vouch& vouch) {
    // A vouch of size 0 must be zero throughout; only `previous` may be empty.
    return vouch.reserved == 0 && (!vouch.empty() || BytesOf(vouch) == BytesOf(Vouch()));
  };
  return BytesOf(seal.signature) == BytesOf(Seal().signature) &&
         seal.checksum == Crc(Covered(seal)) && !seal.current.empty() && is_sound(seal.current) &&
         is_sound(seal.previous);
}

std::optional<uint32_t> ChecksumOf(const File& database) {
  std::vector<char> buffer(64 * 1024);
  uint32_t checksum = 0;
  for (uint64_t offset = 0;; offset += buffer.size()) {
    const std::optional<size_t> count = database.ReadSomeAt(offset, buffer);
    if (!count) return std::nullopt;
    checksum = crc32(checksum, reinterpret_cast<const Bytef*>(buffer.data()), *count);
    // A short read marks the end. A file of exactly 64 KB takes a second read of 0 bytes, which
    // leaves the checksum unchanged.
    if (*count < buffer.size()) return checksum;
  }
}

}  // namespace vrk::sssind
