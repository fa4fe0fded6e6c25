// The service behind GetDecryptXslt, and its cache of decrypted stylesheets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "documents/stylesheets/cipher_settings.h"

namespace vrk {

/// The cache outlasts VrkEnd; only VRK_XSLT_UNLOAD empties it.
class EncrUnit {
 public:
  static constexpr size_t kCacheSize = 256;

  /// Runs a VrkXsltMode. `out` receives null, or a copy of a text that lasts until the next call.
  int32_t GetTransCry(int32_t mode, std::string_view name, const CipherSettings& settings,
                      char*& out);

  /// The cached text of that name, in any letter case; null when there is none.
  const std::string* Find(std::string_view name) const;

 private:
  struct Entry {
    std::string name;
    std::string text;
  };

  int32_t LoadCrxFolder(std::string_view folder, const CipherSettings& settings);
  void DecryptFileInMem(std::string_view folder, std::string_view name,
                        const CipherSettings& settings);
  int32_t HandOut(std::string_view name, char*& out);

  std::vector<Entry> DecryInMemory;
  bool loaded_ = false;
  std::string handed_out_;
};

}  // namespace vrk
