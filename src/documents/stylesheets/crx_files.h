// Encrypting and decrypting files on disk. An output appears whole or not at all.
#pragma once

#include <string_view>

#include "documents/stylesheets/cipher_settings.h"

namespace vrk {

/// Writes the .crx file beside a text file, dated like it. Refuses a file that is named .crx.
[[nodiscard]] bool EncryptFile(std::string_view path, const CipherSettings& settings);

/// EncryptFile, then reads the result back and removes it unless it decrypts to the same text.
[[nodiscard]] bool EncryptAndVerify(std::string_view path, const CipherSettings& settings);

/// Writes the .xslt file beside an encrypted one, or a .decry file when that is its own name.
[[nodiscard]] bool DecryptToFile(std::string_view path, const CipherSettings& settings);

}  // namespace vrk
