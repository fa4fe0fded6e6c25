// What all databases share: the folder database\Common and the main ini file.
#include "builder/output.h"
#include "builder/steps/steps.h"
#include "engine/engine.h"
#include "platform/path.h"

namespace vrk::builder {

void WriteCommonFiles(InstallationJob& job) {
  // Made on its own, so that it exists even when there are no common files.
  WriteFolder(LinguisticFolder(job.root));
  const std::string folder = JoinPath(job.root, "database\\Common");
  for (const auto& [path, bytes] : job.installation.common_files) {
    WriteFile(JoinPath(folder, path), bytes);
  }
}

void WriteMainIni(InstallationJob& job) {
  Settings& settings = job.installation.settings;
  const std::vector<Database>& databases = job.installation.databases;
  settings["ROOT"]["RootDir"] = job.root;
  // emplace keeps a Type given in the source settings, where the assignments around it overwrite.
  // back() needs at least one database.
  settings["INDEX"].emplace("Type", std::to_string(databases.back().options.index_type));
  auto& list = settings["DATABASES"];
  list["CountBD"] = std::to_string(databases.size());
  for (size_t i = 0; i < databases.size(); ++i) {
    // The path starts with the name of RootDir, not with the root itself. Numbering starts at 1:
    // the first database has Path1 and Num1.
    list["Path" + std::to_string(i + 1)] = IniPathOf("<RootDir>", databases[i]);
    list["Num" + std::to_string(i + 1)] = std::to_string(databases[i].number);
  }
  WriteIniFile(MainIniPath(job.root), settings);
}

}  // namespace vrk::builder
