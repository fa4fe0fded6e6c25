// The three files of a local index.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/file.h"

namespace vrk::sssind {

inline constexpr std::string_view kDatabaseExtension = ".ti0";
inline constexpr std::string_view kSealExtension = ".ti1";
inline constexpr std::string_view kAlphabetExtension = ".ti2";

/// Vouches for the database. Xapian trusts every block it reads, so it is given no file that
/// differs from the one that was written.
struct Seal {
  char signature[12] = "vrk text 1\n";
  uint32_t checksum = 0;
  uint64_t size = 0;
  char remote_name[32] = {};
};
static_assert(sizeof(Seal) == 56);

Seal MakeSeal(uint32_t checksum, uint64_t size, std::string_view remote_name);

/// The CRC-32 of the whole file; nothing when it cannot be read.
std::optional<uint32_t> ChecksumOf(const File& database);

}  // namespace vrk::sssind
