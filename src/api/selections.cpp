// Selections, favourites, DK lists and working lists.
#include "api/boundary.h"
#include "search/base_database.h"
#include "search/selections/get.h"

using namespace vrk;

namespace {

// The second size leaves no room for padding: with eight-byte pointers it is 10, which is no
// multiple of the pointer's alignment. A changed field or packing therefore stops the build here
// instead of shifting what the host and the library read in each other's records.
static_assert(sizeof(vib_name) == 516 && sizeof(vib_sps) == 2 + sizeof(void*));

using Put = Code (Selections::*)(vib_name&, const DocumentList&, uint16_t);

// Shared body of the three put exports, which differ only in the member function they pass. The
// body dereferences name without a test of its own, so name has to stay in the braced list that
// Guard receives.
Code GuardPut(Put put, vib_name* name, const SchalaE* list, uint16_t mode) {
  return Guard({name, list}, [&](Library& library) {
    // The member gets the host's own record by non-const reference, so whatever it changes there
    // is visible to the caller; mode passes through unread.
    return (library.selections.*put)(*name, CopyOf(list), mode);
  });
}

}  // namespace

int32_t Vrk_VibPut(vib_name* name, const SchalaE* list, uint16_t mode) {
  return GuardPut(&Selections::Put, name, list, mode);
}

int32_t Vrk_DKPut(vib_name* name, const SchalaE* list, uint16_t mode) {
  return GuardPut(&Selections::PutUpdateList, name, list, mode);
}

int32_t Vrk_RabPut(vib_name* name, const SchalaE* list, uint16_t mode) {
  return GuardPut(&Selections::PutWorkingList, name, list, mode);
}

int32_t Vrk_VibGet(const vib_name* name, SchalaE* out) {
  return GuardList(out, {name}, [&](Library& library) {
    return GetSelection(library.engine, FieldText(name->path));
  });
}

int32_t Vrk_VibGet_One(const vib_name* name, Schala* out) {
  return GuardCurrent(out, {name}, [&](Library& library, const Db_NPA& database) {
    return GetSelectionOf(library.engine, database, FieldText(name->path));
  });
}

int32_t Vrk_VibGet_AndSort(const vib_name* name, SchalaE* out, const MASKA* keys, uint16_t order) {
  return GuardList(out, {name}, [&](Library& library) {
    Engine& engine = library.engine;
    // Cleared before the read, so that a cancellation left over from an earlier call does not
    // carry over into this sort.
    engine.cancel.Clear();
    return SortWithBaseLast(engine, GetSelection(engine, FieldText(name->path)),
                            SortOrderOf(keys, order));
  });
}

int32_t Vrk_DKGet(const vib_name* name, SchalaE* out, char** side, uint16_t mode) {
  // Done outside the guard, so the caller finds null here even when the body below does not run. A
  // null side means that the table is not wanted, which is why it is not among the guarded
  // pointers.
  if (side != nullptr) *side = nullptr;
  return GuardList(out, {name}, [&](Library& library) {
    Result<DocumentList> read = library.selections.GetUpdateList(FieldText(name->path), mode);
    // The table is fetched after the read because it belongs to the same selections object. It is
    // handed out whatever code the read carries, so a set pointer is no sign of success.
    if (side != nullptr) *side = library.selections.side_table();
    return read;
  });
}

int32_t Vrk_RabGet(const vib_name* name, SchalaE* out) {
  return GuardList(out, {name}, [&](Library& library) {
    return GetWorkingList(library.engine, FieldText(name->path));
  });
}

int32_t Vrk_DKMerge(const char* into, const char* from) {
  return Guard({into, from},
               [&](Library& library) { return library.selections.MergeUpdateLists(into, from); });
}

int32_t Vrk_VibGetCount_One(vib_name* name) {
  return Guard({name}, [&](Library&) { return VibReadCount(*name); });
}

int32_t Vrk_VibGetCount(const char* folder, uint32_t* count) {
  return Guard({folder, count}, [&](Library&) {
    *count = ScanSelections(folder).size();
    // A folder in which the scan finds nothing gives a count of 0 with this same code, not an
    // error.
    return VRK_OK;
  });
}

int32_t Vrk_VibGetSps(const char* folder, vib_sps* out) {
  return Guard({folder, out}, [&](Library& library) {
    const Result<vib_sps> listed = library.selections.List(folder);
    *out = listed.value;
    // The list has been stored before its code is looked at, so out is overwritten on failure too.
    return listed.code;
  });
}

int32_t VrkGetSpsUpdInfo(uint16_t database, vib_sps* out) {
  return Guard({out}, [&](Library& library) {
    OpenSet& databases = library.engine.databases;
    // Both conditions are needed: without a paired base, the base's number goes through Select
    // like any other number.
    const bool base = database == VRK_DB_BASE && databases.IsBasePaired();
    const Db_NPA* const selected = base ? databases.SelectBase() : databases.Select(database);
    // Leaves out untouched, unlike the path below.
    if (selected == nullptr) return VRK_NOT_OPEN;
    *out = library.selections.List(selected->paths().update_folder).value;
    return selected->last_error();
  });
}

int32_t Vrk_RefreshVibFavor(vib_sps* out) {
  return Guard({out}, [&](Library& library) {
    *out = library.selections.favourites();
    return VRK_OK;
  });
}

int32_t Vrk_VibPutEmpty(vib_name* name, vib_sps* out) {
  return Guard({name, out}, [&](Library& library) {
    const Code code = library.selections.VibCreateEmpty(*name);
    // Refreshes the caller's favourites only after a successful creation; on failure out keeps
    // what it held.
    if (code == VRK_OK) *out = library.selections.favourites();
    return code;
  });
}

int32_t Vrk_VibRename(vib_name* name) {
  return Guard({name}, [&](Library& library) { return library.selections.Rename(*name); });
}

int32_t Vrk_VibDel(const vib_name* name) {
  return Guard({name}, [&](Library& library) {
    library.selections.Delete(*name);
    return VRK_OK;
  });
}
