// What the host can ask about the open databases, and their cards.
#include "api/boundary.h"
#include "engine/field_index.h"
#include "engine/opening.h"

using namespace vrk;

namespace {

static_assert(sizeof(VrkDatabaseInfo) == 15);

enum class InfoDate { kOfDatabase, kOfLastUpdate };

Db_NPA* Select(Engine& engine, uint16_t number) { return engine.databases.Select(number); }

Db_NPA* Select(Engine& engine, const char* ini_path) {
  return engine.databases.SelectSlot(engine.databases.FindSlotByPath(ini_path));
}

template <typename Name>
Code GetInfo(Engine& engine, Name name, InfoDate which, VrkDatabaseInfo& info) {
  const Db_NPA* const database = Select(engine, name);
  if (database == nullptr) return VRK_FAILED;
  info.update_number = database->header().update_number;
  SetFieldText(info.date, PackedDateToText(which == InfoDate::kOfDatabase
                                               ? database->header().date
                                               : database->bank().last_update_date));
  return VRK_OK;
}

template <typename Name>
Code CountDocuments(Engine& engine, Name name, uint32_t& count) {
  Db_NPA* const database = Select(engine, name);
  if (database == nullptr) return VRK_NOT_OPEN;
  if (!database->deleted_count) database->deleted_count = CountDeleted(engine.btree, *database);
  const uint32_t records = database->RecCount();
  count = records - std::min(records, *database->deleted_count);
  return database->last_error();
}

}  // namespace

int32_t VrkGetInfoBdN(uint16_t database, VrkDatabaseInfo* info) {
  return Guard({info}, [&](Library& library) {
    return GetInfo(library.engine, database, InfoDate::kOfDatabase, *info);
  });
}

int32_t VrkGetInfoBdI(const char* ini_path, VrkDatabaseInfo* info) {
  return Guard({ini_path, info}, [&](Library& library) {
    return GetInfo(library.engine, ini_path, InfoDate::kOfDatabase, *info);
  });
}

int32_t VrkGetInfoLastUpdBdN(uint16_t database, VrkDatabaseInfo* info) {
  return Guard({info}, [&](Library& library) {
    return GetInfo(library.engine, database, InfoDate::kOfLastUpdate, *info);
  });
}

int32_t VrkGetInfoLastUpdBdI(const char* ini_path, VrkDatabaseInfo* info) {
  return Guard({ini_path, info}, [&](Library& library) {
    return GetInfo(library.engine, ini_path, InfoDate::kOfLastUpdate, *info);
  });
}

int32_t VrkRecCountNumBd(uint16_t database, uint32_t* count) {
  return Guard({count},
               [&](Library& library) { return CountDocuments(library.engine, database, *count); });
}

int32_t VrkRecCountIniBd(const char* ini_path, uint32_t* count) {
  return Guard({ini_path, count},
               [&](Library& library) { return CountDocuments(library.engine, ini_path, *count); });
}

int32_t VrkRecCountAll(uint32_t* count) {
  return Guard({count}, [&](Library& library) {
    Code code = VRK_OK;
    *count = 0;
    for (const OpenSet::Slot& slot : library.engine.databases.slots()) {
      uint32_t documents = 0;
      code = CountDocuments(library.engine, slot.number, documents);
      if (code == VRK_OK) *count += documents;
    }
    return code;
  });
}

int32_t VrkNumberRecNumBd(uint16_t database, uint32_t* count) {
  return Guard({count}, [&](Library& library) {
    const Db_NPA* const selected = Select(library.engine, database);
    *count = selected ? selected->header().record_count : 0;
    return selected ? selected->last_error() : VRK_NOT_OPEN;
  });
}

int32_t VrkGetRecBd(ENRec document) {
  return Guard({}, [&](Library& library) {
    Db_NPA* const database = Select(library.engine, document.database);
    if (database == nullptr) return VRK_NOT_OPEN;
    const bool negated = static_cast<int32_t>(document.record) < 0;
    return negated ? database->GetRec(-document.record, Db_NPA::Fields::kLeading)
                   : database->GetRec(document.record);
  });
}

int32_t VrkGetCurRec(ENRec* document) {
  return Guard({document}, [&](Library& library) {
    const OpenSet& databases = library.engine.databases;
    *document = {databases.current_number(),
                 databases.current() ? databases.current()->current_record() : 0};
    return VRK_OK;
  });
}

int32_t VrkGetAdrRec(const VrkCard** card) {
  return Guard({card}, [&](Library& library) {
    *card = &library.engine.cards.card();
    if (Db_NPA* database = library.engine.databases.current()) database->SetLastError(VRK_OK);
    return VRK_OK;
  });
}

int32_t VrkCheckWrite(const char* main_ini_path) {
  return Guard({main_ini_path}, [&](Library& library) {
    const bool writable = library.engine.databases.current()
                              ? library.engine.writable
                              : IsWritable(ReadRootFolder(TIniFile::Read(main_ini_path)));
    return writable ? VRK_OK : VRK_WRITE_FAILED;
  });
}
