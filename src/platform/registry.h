// The machine's registry, which here is the file registry.ini beside the engine.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_file.h"

namespace vrk {

/// The keys under HKEY_LOCAL_MACHINE: a section is a key, named by its path with backslashes, and
/// its settings are the key's values. The keys above a section need none of their own. Names match
/// in any letter case.
class TRegistry {
 public:
  static TRegistry Open();
  explicit TRegistry(TIniFile keys) : keys_(std::move(keys)) {}

  /// The names of a key's subkeys and of its values; none for a key that does not exist.
  std::vector<std::string> GetKeyNames(std::string_view key) const;
  std::vector<std::string> GetValueNames(std::string_view key) const { return keys_.Keys(key); }

  /// 0 when the value is missing or is no integer.
  int32_t ReadInteger(std::string_view key, std::string_view value) const {
    return keys_.ReadInteger(key, value, 0);
  }

 private:
  TIniFile keys_;
};

}  // namespace vrk
