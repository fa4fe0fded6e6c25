// Combining, narrowing and sorting result lists.
#include "api/boundary.h"
#include "search/combsps.h"
#include "search/sorting.h"

using namespace vrk;

namespace {

template <typename List>
Result<List> Ok(List list) {
  return {VRK_OK, std::move(list)};
}

}  // namespace

int32_t VrkCombSps(uint16_t op, const SchalaE* a, const SchalaE* b, SchalaE* out) {
  return GuardList(out, {a, b}, [&](Library& library) {
    return Ok(CombSps(library.engine, op, CopyOf(a), CopyOf(b)));
  });
}

int32_t VrkCombSps_One(uint16_t op, const Schala* a, const Schala* b, Schala* out) {
  return GuardCurrent(out, {a, b}, [&](Library&, const Db_NPA& database) {
    return Ok(CombSps_One(database, op, CopyOf(a), CopyOf(b)));
  });
}

int32_t VrkCombSps3(uint16_t op, const SchalaE* a, const SchalaE* b, const SchalaE* c,
                    SchalaE* out) {
  return GuardList(out, {a, b}, [&](Library& library) {
    return Ok(CombSps3(library.engine, op, CopyOf(a), CopyOf(b), CopyOf(c)));
  });
}

int32_t VrkCombSps_AndSort(uint16_t op, const SchalaE* a, const SchalaE* b, SchalaE* out,
                           const MASKA* keys, uint16_t order) {
  return GuardList(out, {a, b}, [&](Library& library) {
    Engine& engine = library.engine;
    engine.cancel.Clear();
    return SortFound(engine, Ok(CombSps(engine, op, CopyOf(a), CopyOf(b))),
                     SortOrderOf(keys, order));
  });
}

int32_t DelDubl_ENRec(const SchalaE* in, SchalaE* out) {
  if (PassEmpty(in, out)) return VRK_OK;
  return GuardList(out, {in},
                   [&](Library& library) { return Ok(RemoveRepeats(library.engine, CopyOf(in))); });
}

int32_t VrkGetCountSch(const SchalaE* list, uint16_t database, uint32_t* count) {
  return Guard({list, count}, [&](Library&) {
    *count = RecordsOf(CopyOf(list), database).size();
    return VRK_OK;
  });
}

int32_t VrkGetSchFromSch(const Schala* databases, const SchalaE* in, SchalaE* out) {
  return GuardList(out, {databases, in},
                   [&](Library&) { return Ok(GetSchFromSch(CopyOf(databases), CopyOf(in))); });
}

int32_t VrkGetNumBdFromSch(const SchalaE* in, Schala* out) {
  return GuardList(out, {in}, [&](Library&) { return Ok(GetNumBdFromSch(CopyOf(in))); });
}

int32_t VrkSortBd(const SchalaE* in, SchalaE* out, const MASKA* keys, uint16_t order) {
  if (in == nullptr) {
    return Guard({}, [](Library& library) {
      library.engine.cancel.Clear();
      return VRK_OK;
    });
  }
  return GuardList(out, {}, [&](Library& library) {
    return SortBd(library.engine, CopyOf(in), SortOrderOf(keys, order));
  });
}

int32_t VrkSortBd_One(const Schala*, Schala*, const MASKA*, uint16_t) { return VRK_OK; }

int32_t VrkGetVidAkt_Schala(const SchalaE* in, SchalaE* out) {
  if (in == nullptr || in->count == 0) return VRK_OK;
  return GuardList(out, {},
                   [&](Library& library) { return GetVidAktSch(library.engine, CopyOf(in)); });
}
