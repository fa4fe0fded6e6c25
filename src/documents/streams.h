// Bytes that pass from a source to a sink block by block, so that no text is ever held whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/file.h"

namespace vrk {

inline constexpr size_t kStreamBlockSize = 64 * 1024;

/// Takes the next block and answers whether it could.
using ByteSink = std::function<bool(std::string_view block)>;

/// Gives all its bytes to a sink and answers whether they were sound and were all taken. A source
/// that fails may have given a part of them.
using ByteSource = std::function<bool(const ByteSink& sink)>;

/// A stretch of a file, which must outlive it.
struct FileRange {
  const File& file;
  uint64_t offset = 0;
  uint64_t size = file.Size() - offset;
};

/// Fails when the file ends before the range does.
[[nodiscard]] bool CopyFileData(FileRange source, const ByteSink& target);

/// These refer to their argument, which must outlive them.
ByteSource SourceOf(std::string_view bytes);
ByteSink AppendTo(std::string& bytes);

}  // namespace vrk
