/*
 * Builds a whole installation by running fixed tables of steps in order. WriteInstallation checks
 * the list of databases, runs the shared first steps, then all database steps for one database
 * after another, and ends with the steps that follow them all. Steps of one database share a
 * DatabaseJob, and all steps share one InstallationJob, through which results can pass on. The
 * first error ends the run.
 */
#include "builder/installation.h"

#include <set>

#include "builder/error.h"
#include "builder/steps/steps.h"
#include "platform/path.h"

namespace vrk::builder {
namespace {

/// The header comes after the steps that fill it in, and the dates after every file.
constexpr void (*kDatabaseSteps[])(DatabaseJob&) = {
    PrepareFolders,        //
    CompleteActs,          //
    WriteTexts,            //
    WriteRecords,          //
    WriteFieldIndexes,     //
    WriteRecordLists,      //
    WriteTextWordVolumes,  //
    WriteFullTextIndexes,  //
    WriteBackReferences,   //
    WriteHeader,           //
    DateFiles,             //
};

/// The shared files come first: the language libraries read theirs while the query words are asked
/// for, which starts as the last text index is packed.
constexpr void (*kFirstInstallationSteps[])(InstallationJob&) = {
    AddStylesheet,     //
    WriteCommonFiles,  //
};

// Run once, after the last database has gone through all its steps.
constexpr void (*kInstallationSteps[])(InstallationJob&) = {
    WriteCanonicalIndex,  //
    WriteQueryWords,      //
    WriteReferenceBook,   //
    WriteMainIni,         //
};

// Names are compared in lower case, because they become folder and file names on Windows: "Base"
// and "base" would share one folder. Default names take part too, so a database called "b007"
// clashes with an unnamed one numbered 7.
void CheckDatabaseList(const std::vector<Database>& databases) {
  if (databases.empty()) throw BuildError("an installation needs a database");
  std::set<std::string> names;
  for (const Database& database : databases) {
    const std::string name = NameOf(database);
    if (name.find_first_of("\\/:.") != std::string::npos || !names.insert(ToLower(name)).second) {
      throw BuildError("a database needs a plain name of its own, not \"", name, "\"");
    }
  }
}

}  // namespace

// Number 7 without a name gives "b007".
std::string NameOf(const Database& database) {
  return database.options.name.empty() ? "b" + ZeroPadded(database.number, 3)
                                       : database.options.name;
}

std::string MainIniPath(std::string_view root) { return JoinPath(root, "main.ini"); }

std::string ReferenceBookPath(std::string_view root) {
  return JoinPath(root, "database\\Common\\guides\\reference.db");
}

// The name serves as both folder and file: "b007" gives database\b007\b007.ini under the root.
std::string IniPathOf(std::string_view root, const Database& database) {
  const std::string name = NameOf(database);
  return JoinPath(root, Concat("database\\", name, "\\", name, ".ini"));
}

void WriteInstallation(Installation installation, std::string_view root) {
  // Comes before any step, so a bad list is refused before the steps write anything.
  CheckDatabaseList(installation.databases);
  InstallationJob whole{installation, FullPath(root)};
  for (const auto step : kFirstInstallationSteps) step(whole);
  for (Database& database : installation.databases) {
    // Each database gets a fresh job, so nothing kept in it carries over to the next.
    DatabaseJob job{whole, database};
    try {
      for (const auto step : kDatabaseSteps) step(job);
    } catch (const BuildError& error) {
      // Puts the number in front of the message, to tell the user which database failed; errors
      // from the shared steps pass through without it.
      throw BuildError("database " + std::to_string(database.number), error);
    }
  }
  for (const auto step : kInstallationSteps) step(whole);
}

}  // namespace vrk::builder
