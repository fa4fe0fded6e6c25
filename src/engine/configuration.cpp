/*
 * Turns ini files into ready paths and settings. A main ini file gives the list of databases, and
 * the ini file of each database gives its folders, with defaults derived from the home folder
 * where a key is missing. Connection settings come from a separate file beside the host program.
 * Values that are missing or out of range fall back to defaults or are left out, and no error is
 * reported.
 */
#include "engine/configuration.h"

#include <utility>

#include "platform/cp1251.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

// The value must not be empty, since front() is read; both callers test for that first. A value
// with a drive, or one that begins with a separator, is used as written.
std::string ResolveFolder(std::string_view value, std::string_view ini_folder) {
  if (value == ".") return std::string(ini_folder);
  const bool relative = !IsSeparator(value.front()) && SplitPath(value).drive.empty();
  return relative ? FullPath(value, ini_folder) : std::string(value);
}

}  // namespace

std::string ExpandDotPath(std::string_view path) {
  return path.starts_with('.') ? FullPath(path) : std::string(path);
}

std::string ReadRootFolder(const TIniFile& main_ini) {
  std::string root = ExpandDotPath(main_ini.ReadString("ROOT", "RootDir"));
  if (!root.empty() && IsSeparator(root.back())) root.pop_back();
  return root;
}

int32_t ReadTypeSprav(const TIniFile& main_ini) {
  return main_ini.ReadInteger("View", "TypeSprav", 0);
}

std::vector<ListedDatabase> ReadDatabaseList(const TIniFile& main_ini) {
  const int32_t count = main_ini.ReadInteger("DATABASES", "CountBD", 0);
  // The comparison is safe for mixed signs: a negative count is not taken for a huge one, but
  // passes here and then yields an empty list because the loop never runs.
  if (std::cmp_greater(count, kMaxDatabases)) return {};
  const std::string root = ReadRootFolder(main_ini);
  std::vector<ListedDatabase> databases;
  for (int32_t i = 1; i <= count; ++i) {
    ListedDatabase& listed = databases.emplace_back();
    listed.ini_path = main_ini.ReadString("DATABASES", "Path" + std::to_string(i));
    ReplaceFirst(listed.ini_path, "<RootDir>", root);
    const int32_t number = main_ini.ReadInteger("DATABASES", "Num" + std::to_string(i), -1);
    // The default of -1 is outside 16 bits, so a missing number and one such as 70000 both leave
    // the field empty.
    if (std::in_range<uint16_t>(number)) listed.number = number;
  }
  return databases;
}

DatabasePaths ReadDatabasePaths(std::string_view ini_path) {
  const TIniFile ini = TIniFile::Read(ini_path);
  // The path is made absolute first, so that even a bare file name has a folder from which
  // relative values can start.
  const std::string ini_folder(FolderOf(FullPath(ini_path)));
  const std::string given_home = ini.ReadString("PATHS", "DataBasePath");
  const std::string home = given_home.empty() ? "" : ResolveFolder(given_home, ini_folder);
  const auto folder = [&](std::string_view key, const std::string& fallback) {
    const std::string value = ini.ReadString("PATHS", key);
    // A given folder gets its separator here; a fallback has to bring its own.
    return value.empty() ? fallback : WithSeparator(ResolveFolder(value, ini_folder));
  };
  return {
      .base = folder("DataPath", home + "\\dann\\") + ini.ReadString("PATHS", "DataBaseName"),
      .text_folder = folder("TextPath", home + "\\text\\"),
      .guides_folder = folder("GuidesPath", home + "\\guides\\"),
      .temp_folder = folder("TempPath", ""),
      .update_folder = home + "\\updinfo\\",
  };
}

namespace {

/// [SERVER_QEV_IP] WaitMs, in milliseconds; a value that is no such wait leaves the default.
std::chrono::milliseconds ReadServerWait(const TIniFile& host_ini) {
  const std::chrono::milliseconds wait(host_ini.ReadInteger("SERVER_QEV_IP", "WaitMs", 0));
  // A missing key reads as 0 and so takes the default of 1000 ms, as does 600001; 600000 is still
  // accepted.
  const bool usable =
      wait > std::chrono::milliseconds::zero() && wait <= IndexConfig::kLongestServerWait;
  return usable ? wait : IndexConfig::kServerWait;
}

}  // namespace

IndexConfig ReadIndexConfig(std::string_view ini_path) {
  const TIniFile ini = TIniFile::Read(ini_path);
  // This file depends on the host program and not on ini_path, so all databases of one host share
  // the same server settings.
  const TIniFile host_ini = TIniFile::Read(JoinPath(FolderOf(GetProgramPath()), "configbd.ini"));
  return {
      .type = ini.ReadInteger("INDEX", "Type", IndexConfig::kFullText),
      .sort_words = ini.ReadInteger("INDEX", "SortWords", 1) != 0,
      .remote = host_ini.ReadInteger("INDEX", "TypeConnect", 0) == 1,
      .server_address = host_ini.ReadString("SERVER_QEV_IP", "IP"),
      .server_wait = ReadServerWait(host_ini),
  };
}

std::string HostProgramName() { return ToLower(FileNameOf(GetProgramPath())); }

}  // namespace vrk
