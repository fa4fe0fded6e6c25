// The packing of records, for hosts that write or read packed stores themselves.
#include "api/boundary.h"
#include "engine/vrk_zlib.h"

using namespace vrk;

namespace {

Code Deliver(std::string_view bytes, void* out, size_t& out_size) {
  const size_t room = std::exchange(out_size, bytes.size());
  if (bytes.size() > room) return VRK_BUFFER_TOO_SMALL;
  bytes.copy(static_cast<char*>(out), bytes.size());
  return VRK_OK;
}

}  // namespace

int32_t MemoryPack(const void* in, size_t in_size, void* out, size_t* out_size) {
  return Guard({in, out, out_size}, [&](Library&) {
    return Deliver(PackBlock({static_cast<const char*>(in), in_size}), out, *out_size);
  });
}

int32_t MemoryUnPack(const void* in, size_t in_size, void* out, size_t* out_size) {
  return Guard({in, out, out_size}, [&](Library&) {
    const std::span<char> room(static_cast<char*>(out), *out_size);
    const std::optional<uint64_t> size =
        UnpackInto({static_cast<const char*>(in), in_size}, room, VRK_UNPACK_MEASURE_LIMIT);
    if (!size) return VRK_FAILED;
    *out_size = *size == kUnmeasured ? SIZE_MAX : *size;
    return *size <= room.size() ? VRK_OK : VRK_BUFFER_TOO_SMALL;
  });
}
