// An open regular file.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/dos_time.h"

namespace vrk {

/// Owns the descriptor. Every transfer names its offset or appends, so readers share no position.
class File {
 public:
  enum class Mode {
    kRead,       ///< an existing file
    kReadWrite,  ///< an existing file
    kCreate,     ///< a new or emptied file, for reading and writing; never through a link
    kCreateNew,  ///< as kCreate, but only where nothing bears the name, not even a link
  };

  /// Nothing when the file does not open or is no regular file (a folder, a pipe, a device).
  /// errno is EEXIST when kCreateNew found the name taken.
  static std::optional<File> Open(std::string_view path, Mode mode = Mode::kRead);

  /// As Open, for a name on disk that is already native (UTF-8) and needs no search.
  static std::optional<File> OpenNative(const char* native_path, Mode mode = Mode::kRead);

  /// Reads until the buffer is full or the file ends, and answers how much; nothing on an error.
  std::optional<size_t> ReadSomeAt(uint64_t offset, std::span<char> buffer) const;

  /// These answer whether every byte was transferred.
  [[nodiscard]] bool ReadAt(uint64_t offset, std::span<char> buffer) const;

  /// The whole content; nothing when it is longer than `limit` bytes or cannot be read.
  std::optional<std::string> ReadAll(uint64_t limit) const;
  [[nodiscard]] bool WriteAt(uint64_t offset, std::string_view bytes);
  [[nodiscard]] bool Append(std::string_view bytes);

  [[nodiscard]] bool Truncate(uint64_t size);

  /// Waits until what was written is on the disk.
  [[nodiscard]] bool Sync();

  /// Closes now, for a caller that wants to know whether closing succeeds.
  [[nodiscard]] bool Close() { return descriptor_.Close(); }

  uint64_t Size() const;
  DosTime LastWriteTime() const;

  /// For a library that reads or writes through a descriptor. The file stays its owner.
  int descriptor() const { return descriptor_.get(); }

 private:
  explicit File(Descriptor descriptor) : descriptor_(std::move(descriptor)) {}

  Descriptor descriptor_;
};

}  // namespace vrk
