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

/// What a seal says of one database file: it is so long, has this checksum and holds the index of
/// this name. An empty vouch (all zero bytes) stands for no file.
struct Vouch {
  uint64_t size = 0;
  uint32_t checksum = 0;
  uint32_t reserved = 0;
  char remote_name[32] = {};

  bool empty() const { return size == 0; }
};
static_assert(sizeof(Vouch) == 48);

/// Vouches for the database. Xapian trusts every block it reads, so it is given no file that
/// differs from the one that was written. A new seal is put in place before its database, and
/// vouches for the database that it replaces too, so that the files agree at every moment.
struct Seal {
  char signature[12] = "vrk text 2\n";
  uint32_t checksum = 0;  ///< of the bytes that follow
  Vouch current;
  Vouch previous;
};
static_assert(sizeof(Seal) == 112);

Vouch MakeVouch(uint32_t checksum, uint64_t size, std::string_view remote_name);

/// With its own checksum.
Seal MakeSeal(const Vouch& current, const Vouch& previous);

/// Whether the seal is one of ours and undamaged. It says nothing yet of the database.
bool IsSound(const Seal& seal);

/// The CRC-32 of the whole file; nothing when it cannot be read.
std::optional<uint32_t> ChecksumOf(const File& database);

}  // namespace vrk::sssind
