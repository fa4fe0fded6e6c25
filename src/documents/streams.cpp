/*
 * Connects files and strings to the block-wise sources and sinks, keeping no state between calls.
 */
#include "documents/streams.h"

#include <algorithm>

namespace vrk {

bool CopyFileData(FileRange source, const ByteSink& target) {
  std::string block;
  for (uint64_t done = 0; done < source.size; done += block.size()) {
    // A range of 100000 bytes goes out as 65536 and then 34464. An empty range succeeds without
    // calling the sink.
    block.resize(std::min<uint64_t>(source.size - done, kStreamBlockSize));
    if (!source.file.ReadAt(source.offset + done, block) || !target(block)) return false;
  }
  return true;
}

ByteSource SourceOf(std::string_view bytes) {
  return [bytes](const ByteSink& sink) { return sink(bytes); };
}

ByteSink AppendTo(std::string& bytes) {
  return [&bytes](std::string_view block) {
    bytes += block;
    return true;
  };
}

}  // namespace vrk
