// Start, opening, closing and shut-down: the only place where all layers meet.
#include "api/boundary.h"
#include "companions/qevn/qevn.h"
#include "engine/opening.h"
#include "fulltext/warm_up.h"
#include "platform/path.h"

using namespace vrk;

namespace {

void CloseDatabases(Library& library) {
  library.full_text.ForgetDatabases();
  library.back_references.ForgetAnswers();
  library.engine.databases.CloseAll();
}

/// Follows every reading of the index type, in which the ini files need not agree.
void StartTextLibrary(const Engine& engine, std::string_view ini_path) {
  if (engine.index_config.UsesFullTextLibrary()) InitTextEngine(FolderOf(ini_path));
}

}  // namespace

int32_t VrkInit(const char* main_ini_path) {
  return Guard({main_ini_path}, [&](Library& library) {
    Engine& engine = library.engine;
    CloseDatabases(library);
    engine.results = {};
    engine.main_ini = TIniFile::Read(main_ini_path);
    engine.reference_book_type = ReadTypeSprav(engine.main_ini);
    engine.index_config = ReadIndexConfig(main_ini_path);
    StartTextLibrary(engine, main_ini_path);
    return VRK_OK;
  });
}

int32_t VrkOpenBd(const char* main_ini_path) {
  return Guard({main_ini_path}, [&](Library& library) {
    Engine& engine = library.engine;
    const TIniFile main_ini = TIniFile::Read(main_ini_path);
    // Of the databases that are open already, the first is opened anew.
    if (const auto slots = engine.databases.slots(); !slots.empty()) {
      library.full_text.Forget(*slots.front().database);
    }
    library.back_references.ForgetAnswers();
    Result<DocumentList> opened = OpenInstallation(engine, main_ini);
    engine.results.documents = std::move(opened.value);
    StartTextLibrary(engine, main_ini_path);
    const bool refused = !opened.ok() && opened.code != VRK_OPENED_WITH_ERRORS;
    if (!refused && engine.results.documents.empty()) {
      library.languages.RQCreateQuery(LinguisticFolder(ReadRootFolder(main_ini)), "");
      WarmUpTextIndexes(library.full_text);
    }
    return opened.code;
  });
}

int32_t VrkOpenBd_One(const char* ini_path) {
  return Guard({ini_path}, [&](Library& library) {
    library.back_references.ForgetAnswers();
    Db_NPA* const database = library.engine.databases.current();
    if (database == nullptr) return VRK_NO_CURRENT_DATABASE;
    library.full_text.Forget(*database);
    const Code code = OpenDatabase(library.engine, *database, ini_path);
    StartTextLibrary(library.engine, ini_path);
    return code;
  });
}

int32_t VrkGetErrOpenHuzk(SchalaE* errors) {
  return GuardList(errors, {}, [](Library& library) {
    return Result<DocumentList>{VRK_OK, std::move(library.engine.results.documents)};
  });
}

int32_t VrkCloseBd() {
  return Guard({}, [](Library& library) {
    CloseDatabases(library);
    return VRK_OK;
  });
}

int32_t VrkEnd() {
  return Guard({}, [](Library& library) {
    __EndQev();
    CloseDatabases(library);
    library.engine.results = {};
    library.full_text.dictionary.reset();
    // No thread of the engine outlives VrkEnd: a host may unload it next.
    library.full_text.indexes.EndServerLinks();
    library.engine.btree.BtRelease();
    library.selections.FreeVibSpsTable();
    library.selections.FreeFavorTable();
    library.back_references.FreeRegNums();
    library.languages.Release();
    library.canonic_text.Release();
    return VRK_OK;
  });
}

int32_t VrkFreeMem() {
  return Guard({}, [](Library& library) {
    library.engine.results = {};
    return VRK_OK;
  });
}

int32_t StopP() {
  return Guard({}, [](Library& library) {
    library.engine.cancel.Set();
    return VRK_OK;
  });
}
