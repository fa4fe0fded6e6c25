// The state of the storage layer, on which every other layer works.
#pragma once

#include <string>

#include "engine/btree/toolbox.h"
#include "engine/cancel_flag.h"
#include "engine/card_buffer.h"
#include "engine/configuration.h"
#include "engine/lists.h"
#include "engine/open_set.h"
#include "platform/ini_file.h"

namespace vrk {

struct Engine {
  BtToolbox btree;
  CardBuffer cards;
  OpenSet databases;
  ResultBuffers results;
  CancelFlag cancel;

  /// The main ini file last started or opened with, for the secrets in its section [KEYS].
  TIniFile main_ini;
  int32_t reference_book_type = 0;

  /// Of the database last opened; before that, of the main ini file.
  IndexConfig index_config;

  /// The installation's root, without a trailing separator.
  std::string root_folder;
  bool writable = false;

  /// Whether a database ever opened without its combined sort indexes, or without a sound text
  /// index.
  bool sort_index_fault = false;
  bool text_index_fault = false;
};

/// The folder of the dictionaries under an installation's root.
inline std::string LinguisticFolder(const std::string& root_folder) {
  return root_folder + "\\database\\Common\\ldb";
}

}  // namespace vrk
