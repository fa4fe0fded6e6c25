// An installation as it lies in memory, and the one function that writes it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "builder/act.h"
#include "builder/reference_book.h"

namespace vrk::builder {

/// The values of an ini file, by section and key.
using Settings = std::map<std::string, std::map<std::string, std::string>>;

enum class TextStore { kComponentLibraries, kZipArchives, kNone };

enum class BackReferences {
  kIndex,  ///< one index, .obr
  kTable,  ///< the index Back_sv and the data file .tbl
};

struct DatabaseOptions {
  /// 1: full-text indexes; 2: the words in B-trees. The engine goes by the last database's type.
  int32_t index_type = 1;
  bool additional_text_index = false;

  /// A record of all 55 fields takes some 7 KB unless it is packed.
  bool packed = true;
  uint32_t field_count = kCardFieldCount;  ///< the indexes hold the fields beyond it all the same

  TextStore text_store = TextStore::kComponentLibraries;
  BackReferences back_references = BackReferences::kIndex;

  uint32_t update_number = 1;
  std::string date = "01.01.2024";
  std::string last_update_date = "01.01.2024";

  /// Of its folder and files. When empty, "b" and the number in three digits.
  std::string name;
};

struct Database {
  uint16_t number = 0;
  std::vector<Act> acts;  ///< record 1 first; each has a Reg_num of its own
  DatabaseOptions options;
  Settings settings;  ///< further values for its ini file
};

struct Installation {
  std::vector<Database> databases;  ///< in opening order
  Settings settings;                ///< further values for the main ini file
  Files common_files;               ///< by their paths below database\Common
  std::optional<ReferenceBook> reference_book;
};

std::string NameOf(const Database& database);
std::string MainIniPath(std::string_view root);
std::string ReferenceBookPath(std::string_view root);
std::string IniPathOf(std::string_view root, const Database& database);

/// Writes every file that the engine opens into the folder `root`, an engine path, in place of the
/// databases of the same names that lie there. Throws BuildError.
void WriteInstallation(Installation installation, std::string_view root);

}  // namespace vrk::builder
