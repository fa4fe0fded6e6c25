// The bytes of a .crx file; see docs/formats/crx.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/stylesheets/cipher_settings.h"

namespace vrk {

inline constexpr std::string_view kCrxExtension = ".crx";
inline constexpr std::string_view kStylesheetExtension = ".xslt";

/// The largest stylesheet that is read, plain or as a .crx file. Those that render texts are a
/// few hundred kilobytes, and the cache may hold 256 of them.
inline constexpr uint64_t kStylesheetLimit = 16 << 20;

/// Whether the path ends in kCrxExtension, in any letter case.
bool IsCrxName(std::string_view path);

/// The key that the first three characters of the path's file name select; empty without a name.
std::string MakeCrxKey(std::string_view path, const CipherSettings& settings);

/// The .crx file of a text, under the key of `path`. A zero byte loses the rest of its piece.
std::string EncryptBuffer(std::string_view text, std::string_view path,
                          const CipherSettings& settings);

/// The text of a .crx file, under the key of `path`. Nothing unless it is one or more whole blocks.
/// The format has no checksum, so a wrong key gives a wrong text.
std::optional<std::string> DecryptBuffer(std::string_view crx, std::string_view path,
                                         const CipherSettings& settings);

}  // namespace vrk
