// The block cipher of the encrypted stylesheets: DES with one table entry taken from the settings.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/stylesheets/cipher_settings.h"

namespace vrk {

enum class TActionType { Encryption, Decryption };

/// The cipher under one key, whose subkeys are derived once.
class Des {
 public:
  static constexpr size_t kBlockSize = 8;

  /// The key is the first eight bytes of `key`, padded with zeros; empty for the default key.
  Des(std::string_view key, const CipherSettings& settings);

  /// Runs each block of `input` on its own, the last one padded with zeros. Nothing records the
  /// padding, so a decrypted text ends in it.
  std::string Run(TActionType action, std::string_view input) const;

 private:
  uint64_t DES(TActionType action, uint64_t block) const;

  std::array<uint64_t, 16> subkeys_;
};

}  // namespace vrk
