/*
 * Lays the KEYS section over the built-in defaults and takes only values that fit, so the cipher
 * can use them unchecked.
 */
#include "documents/stylesheets/cipher_settings.h"

#include "documents/stylesheets/des_tables.h"

namespace vrk {

CipherSettings ReadCipherSettings(const TIniFile& main_ini) {
  const auto read_text = [&](std::string_view key, std::string& setting) {
    std::string value = main_ini.ReadString("KEYS", key);
    // The default sets the required length, three characters or eight; a text of another length is
    // ignored.
    if (value.size() == setting.size()) setting = std::move(value);
  };
  const auto read_number = [&](std::string_view key, int greatest, int& setting) {
    const int value = main_ini.ReadInteger("KEYS", key, setting);
    if (value >= 1 && value <= greatest) setting = value;
  };
  CipherSettings settings;
  read_text("CipherLetters", settings.letters);
  read_text("CipherDefaultKey", settings.default_key);
  // Both numbers count from 1, and Des subtracts 1 from the entry to index its table, so 0 must
  // not pass.
  read_number("CipherTableEntry", des::kPermutedChoice2.size(), settings.table_entry);
  read_number("CipherTableValue", des::kPermutedChoice1.size(), settings.table_value);
  return settings;
}

}  // namespace vrk
