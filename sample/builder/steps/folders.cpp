// Where a database's files lie, and the date that they bear.
#include <chrono>
#include <filesystem>

#include "builder/output.h"
#include "builder/steps/steps.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace vrk::builder {
namespace {

std::vector<std::string> DataFiles(const DatabasePaths& paths) {
  const std::string_view folder = FolderOf(paths.base);
  std::vector<std::string> files = ListFolder(folder);
  for (std::string& file : files) file = JoinPath(folder, file);
  std::erase_if(files, FolderExists);
  return files;
}

}  // namespace

// VrkCheckBd looks for the store and the ZIP archives in DB\dann below the ini file, and would take
// a component library there for a broken archive. No setting
// may move that folder, since it is emptied.
void PrepareFolders(DatabaseJob& job) {
  Settings& settings = job.database.settings;
  const bool in_zip = job.database.options.text_store == TextStore::kZipArchives;
  settings["PATHS"] = {{"DataBasePath", ".\\DB"},
                       {"DataBaseName", NameOf(job.database)},
                       {"TextPath", in_zip ? ".\\DB\\dann" : ".\\DB\\text"},
                       {"TempPath", ".\\temp"}};
  settings["INDEX"]["Type"] = std::to_string(job.database.options.index_type);
  const std::string ini_path = IniPathOf(job.whole.root, job.database);
  WriteIniFile(ini_path, settings);

  job.paths = ReadDatabasePaths(ini_path);
  WriteFolder(FolderOf(job.paths.base));
  WriteFolder(job.paths.text_folder);
  WriteFolder(job.paths.temp_folder);
  // The engine would prefer some leftovers of an earlier build, such as an .obr, to the new files.
  for (const std::string& file : DataFiles(job.paths)) CheckWritten(RemoveFile(file), file);
}

// A moment in the past, so that a file changed right after the build shows as out of date.
void DateFiles(DatabaseJob& job) {
  const auto moment = std::chrono::file_clock::now() - std::chrono::minutes(1);
  for (const std::string& file : DataFiles(job.paths)) {
    std::error_code error;
    std::filesystem::last_write_time(NativePath(file), moment, error);
    CheckWritten(!error, file);
  }
}

}  // namespace vrk::builder
