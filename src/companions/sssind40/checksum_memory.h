// The checksums of database files, remembered by the state of each file.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/file.h"

namespace vrk::sssind {

/// Changes with every write to a file: no program can set the time of the last status change.
struct Stamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::chrono::nanoseconds changed{0};
  std::chrono::nanoseconds written{0};

  bool operator==(const Stamp&) const = default;
};

/// Nothing while the last change is so recent that another could get the same time.
std::optional<Stamp> SettledStamp(const File& file);

/// The CRC-32 of the whole file, as ChecksumOf answers it. A file is read through only when its
/// stamp is new: in this process, and in the user's later ones, which find what the earlier ones
/// read in a small file of the user's own (`ChecksumMemoryPath`). An index is opened for many
/// searches and by every program that starts, and it only changes when it is written anew.
std::optional<uint32_t> RememberedChecksum(const File& database, const std::optional<Stamp>& stamp);

/// The file, in the user's folder for caches; nothing when there is none that the code page can
/// name. Any damage to it costs only a reading of the files that it names.
std::optional<std::string> ChecksumMemoryPath();

}  // namespace vrk::sssind
