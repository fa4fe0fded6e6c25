/*
 * Packs and unpacks zlib streams held in memory. UnpackBlock goes through the one-shot uncompress,
 * for content that must fit the caller's buffer, while UnpackInto drives inflate step by step, so
 * that it can fill the room and then go on counting. Broken or cut-off input comes back as an
 * empty optional, but lack of memory is thrown as std::bad_alloc.
 */
#include "engine/vrk_zlib.h"

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <new>

namespace vrk {
namespace {

/// What is inflated past the room is measured and dropped through a block of this size.
constexpr size_t kMeasureBlockSize = 64 * 1024;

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

std::optional<uint64_t> UnpackInto(std::string_view packed, std::span<char> room,
                                   uint64_t measure_limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
  // Frees zlib's state on every way out of the loop, a throw included.
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> owner(&stream, inflateEnd);
  std::string scratch(kMeasureBlockSize, '\0');
  const uint64_t bound = std::max<uint64_t>(room.size(), measure_limit);
  for (uint64_t size = 0;;) {
    // zlib counts in 32 bits, so the input goes in by pieces.
    if (stream.avail_in == 0 && !packed.empty()) {
      stream.next_in = const_cast<Bytef*>(AsBytes(packed.data()));
      stream.avail_in = static_cast<uInt>(std::min<size_t>(packed.size(), UINT32_MAX));
      packed.remove_prefix(stream.avail_in);
    }
    // One byte past the bound shows that the content is longer.
    const bool into_room = size < room.size();
    // With a room of 100 and a limit of 250 the bound is 250: after 100 bytes the scratch block is
    // offered 151, and filling it makes 251, which is past the bound. The spare byte also gives
    // inflate a turn to report the end of a content that fits exactly.
    const uint64_t space = into_room ? room.size() - size : bound + 1 - size;
    stream.next_out = AsBytes(into_room ? room.data() + size : scratch.data());
    stream.avail_out =
        static_cast<uInt>(std::min<uint64_t>(space, into_room ? UINT32_MAX : scratch.size()));
    const uInt offered = stream.avail_out;
    const int status = inflate(&stream, Z_NO_FLUSH);
    size += offered - stream.avail_out;
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    if (size > bound) return kUnmeasured;
    if (status == Z_STREAM_END) return size;
    // Input used up with output space left and no end mark means a stream cut short. With the
    // output full, zlib may still hold bytes back, so the loop goes round again.
    const bool starved = stream.avail_in == 0 && packed.empty() && stream.avail_out > 0;
    if ((status != Z_OK && status != Z_BUF_ERROR) || starved) return std::nullopt;
  }
}

std::string PackBlock(std::string_view bytes) {
  // compressBound gives the worst case, so the output always has space enough.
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
