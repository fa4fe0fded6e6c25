// Filters and lookups that follow fixed rules: status, forms, registration numbers, court
// decisions.
#include "api/boundary.h"
#include "search/court_decisions.h"
#include "search/form_lists.h"
#include "search/reg_numbers.h"
#include "search/status_filter.h"

using namespace vrk;

namespace {

std::vector<std::string_view> RegNumsOf(const char* numbers, uint16_t count) {
  constexpr size_t kItemSize = sizeof(VrkCard::Reg_num);
  std::vector<std::string_view> reg_nums;
  for (; reg_nums.size() < count && *numbers != '\0'; numbers += kItemSize) {
    reg_nums.push_back(FieldText({numbers, kItemSize}));
  }
  return reg_nums;
}

}  // namespace

int32_t VrkSps_Status(uint16_t status, const SchalaE* in, SchalaE* out) {
  return GuardList(out, {in}, [&](Library& library) {
    return FilterByStatus(library.search, CopyOf(in), status);
  });
}

int32_t VrkSps_Status_One(uint16_t status, const Schala* in, Schala* out) {
  if (PassEmpty(in, out)) return VRK_OK;
  return GuardCurrent(out, {in}, [&](Library& library, Db_NPA& database) {
    return FilterByStatus(library.search, database, CopyOf(in), status);
  });
}

int32_t VrkSpsForm(uint16_t list, const Schala* restriction, Schala* out) {
  return GuardCurrent(out, {}, [&](Library& library, const Db_NPA& database) {
    return SpsForm(library.engine, database, list, OrNull(RestrictionOf(restriction)));
  });
}

int32_t VrkGetNumZapFromRegNum_Sps(const char* numbers, uint16_t count, SchalaE* out) {
  return GuardList(out, {numbers}, [&](Library& library) {
    return GetNumZapFromRegNum_Sps(library.engine, RegNumsOf(numbers, count));
  });
}

int32_t DelDublNRForSud(const SchalaE* in, SchalaE* out) {
  if (PassEmpty(in, out)) return VRK_OK;
  return GuardList(out, {in}, [&](Library& library) {
    return RemovePairedDecisions(library.engine, CopyOf(in));
  });
}

int32_t GetDublNRSud(const SchalaE* in, SchalaE* out) {
  return GuardList(out, {in},
                   [&](Library& library) { return CounterpartsOf(library.engine, CopyOf(in)); });
}

int32_t VrkGetPaket(uint32_t) { return VRK_OK; }
