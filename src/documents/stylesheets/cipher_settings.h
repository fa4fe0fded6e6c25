// The settings that every writer and reader of encrypted stylesheets must share.
#pragma once

#include <string>

#include "platform/ini_file.h"

namespace vrk {

struct CipherSettings {
  /// The three letters that a file's key takes between the characters of the file's name.
  std::string letters = "vrk";

  /// The eight characters that stand in for an empty key.
  std::string default_key = "vrk_bd.1";

  /// The entry of permuted choice 2, from 1 to 48, that departs from the standard, and the key bit,
  /// from 1 to 56, that it picks. Entry 1 with bit 14 is the standard's own table.
  int table_entry = 1;
  int table_value = 9;
};

/// [KEYS] of a main ini file. A setting that is missing or out of its range keeps its default.
CipherSettings ReadCipherSettings(const TIniFile& main_ini);

}  // namespace vrk
