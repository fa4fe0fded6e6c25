// What the ini files say: the list of databases, the folders of each, and the index settings.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini_file.h"

namespace vrk {

inline constexpr size_t kMaxDatabases = 512;

/// A path that begins with "." made absolute; any other as it is.
std::string ExpandDotPath(std::string_view path);

/// [ROOT] RootDir of a main ini file, without a trailing separator.
std::string ReadRootFolder(const TIniFile& main_ini);

/// [View] TypeSprav of a main ini file: the type of the reference books.
int32_t ReadTypeSprav(const TIniFile& main_ini);

struct ListedDatabase {
  std::string ini_path;
  std::optional<uint16_t> number;  ///< nothing when it is missing or is no database number
};

/// [DATABASES] of a main ini file; empty when its count is outside 1 to kMaxDatabases.
std::vector<ListedDatabase> ReadDatabaseList(const TIniFile& main_ini);

/// Every folder ends in a separator.
struct DatabasePaths {
  std::string base;  ///< the data folder and the database's name; its files add an extension
  std::string text_folder;
  std::string guides_folder;
  std::string temp_folder;  ///< empty for the current folder
  std::string update_folder;
};

/// [PATHS] of the database ini file at `ini_path`. Relative values start in that file's folder.
DatabasePaths ReadDatabasePaths(std::string_view ini_path);

struct IndexConfig {
  static constexpr int32_t kFullText = 1;

  /// How long a search waits for the server to connect and greet, and then for each answer, unless
  /// configbd.ini says otherwise. A server on the local network greets within milliseconds.
  static constexpr std::chrono::milliseconds kServerWait{1000};
  static constexpr std::chrono::milliseconds kLongestServerWait{600'000};

  int32_t type = kFullText;
  bool sort_words = true;
  bool remote = false;  ///< whether the full-text indexes lie on a server
  std::string server_address;
  std::chrono::milliseconds server_wait = kServerWait;

  /// Otherwise words are searched in the B-tree indexes.
  bool UsesFullTextLibrary() const { return type == 0 || type == kFullText; }
};

/// [INDEX] of an ini file, and the server settings of configbd.ini beside the host program.
IndexConfig ReadIndexConfig(std::string_view ini_path);

/// The file name of the host program, in lower case.
std::string HostProgramName();

}  // namespace vrk
