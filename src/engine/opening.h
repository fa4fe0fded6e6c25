// Opening the databases of an installation.
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "engine/result.h"

namespace vrk {

/// Opens the store of `database` and checks its indexes. It stays open with VRK_OK and with the
/// two warnings about its text index.
Code OpenDatabase(Engine& engine, Db_NPA& database, std::string_view ini_path);

/// Opens every database that `main_ini` lists and that is not open yet. The value lists the
/// databases that failed or opened with a warning, each with its code in place of a record number.
/// VRK_BAD_DATABASE_LIST and VRK_NO_LINGUISTIC_FOLDER leave the engine as it was.
Result<DocumentList> OpenInstallation(Engine& engine, const TIniFile& main_ini);

/// Whether a file can be created under the installation's root.
bool IsWritable(std::string_view root_folder);

}  // namespace vrk
