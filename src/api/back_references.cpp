// Back references, and the mappings between the base database and the one that draws on it.
#include <cstring>

#include "api/boundary.h"
#include "engine/words.h"
#include "search/back_references/link_files.h"
#include "search/back_references/link_search.h"
#include "search/base_database.h"
#include "search/combsps.h"
#include "search/reg_numbers.h"

using namespace vrk;

namespace {

/// A copy of the host's registration number. What a lookup makes of it, never anything longer, goes
/// back to the host; a number that is already normalised is not written to.
class HostRegNum {
 public:
  explicit HostRegNum(char* host) : host_(host), text_(host) {}
  // The exports use this class as a temporary, which lives to the end of the whole expression. The
  // lookup has therefore finished with the text before it is written back, and the write also
  // happens when the lookup throws.
  ~HostRegNum() {
    if (text_ != host_) std::strcpy(host_, text_.c_str());
  }

  std::string& text() { return text_; }
  // Stores the normalised text before the lookup starts, so the host receives it whether or not
  // anything is found.
  std::string& Normalised() { return text_ = LowerFirstWord(text_); }

 private:
  char* host_;
  std::string text_;
};

}  // namespace

int32_t VrkGetBackSv(const Schala* link_types, char* reg_num, const Schala* databases,
                     SchalaE* out) {
  return GuardList(out, {link_types, reg_num, databases}, [&](Library& library) {
    return library.back_references.Get(CopyOf(link_types), HostRegNum(reg_num).text(),
                                       CopyOf(databases));
  });
}

int32_t VrkGetBackSv_AndSort(const Schala* link_types, char* reg_num, const Schala* databases,
                             SchalaE* out, const MASKA* keys, uint16_t order) {
  return GuardList(out, {link_types, reg_num, databases}, [&](Library& library) {
    // Reset before the lookup begins, so that what an earlier call left in the cancel state does
    // not reach this one.
    library.engine.cancel.Clear();
    Result<DocumentList> found = library.back_references.Get(
        CopyOf(link_types), HostRegNum(reg_num).text(), CopyOf(databases));
    // `keys` is not among the required pointers, because SortOrderOf accepts null and then answers
    // no keys.
    return SortWithBaseLast(library.engine, std::move(found), SortOrderOf(keys, order));
  });
}

int32_t VrkGetBackSvRN(const Schala* link_types, char* reg_num, const Schala* databases,
                       char** out) {
  // Cleared ahead of Guard, so the host finds null also when another argument is missing or the
  // body throws. The test is needed here because Guard refuses a null `out` only afterwards.
  if (out != nullptr) *out = nullptr;
  return Guard({link_types, reg_num, databases, out}, [&](Library& library) {
    const Result<char*> numbers = library.back_references.GetRegNums(
        CopyOf(link_types), HostRegNum(reg_num).text(), CopyOf(databases));
    *out = numbers.value;
    return numbers.code;
  });
}

int32_t VrkGetBackSv_One(Schala* link_types, char* reg_num, Schala* out) {
  return GuardCurrent(out, {link_types, reg_num}, [&](Library& library, const Db_NPA& database) {
    // Copied first, because the next step may overwrite the host's list; the search still gets the
    // codes that the host passed.
    const NumberList codes = CopyOf(link_types);
    // With such an index, the host's own items are replaced by the slots to search, which is why
    // `link_types` is not const in this export.
    if (HasObrIndex(database)) std::ranges::copy(SlotsToSearch(database, codes), link_types->items);
    return GetBackSv_One(library.engine, database, codes, HostRegNum(reg_num).Normalised());
  });
}

int32_t VrkGetInfoBackSv(char* reg_num, char** flags, int32_t length, const Schala* databases) {
  // Both a null `flags` and a null buffer behind it arrive in Guard as a null pointer and are
  // refused before the body dereferences them.
  return Guard({reg_num, flags ? *flags : nullptr, databases}, [&](Library& library) {
    // A negative length becomes 0; converted to the span's unsigned size, -1 would be a huge
    // number.
    const std::span<char> text(*flags, std::max(length, 0));
    return library.back_references.GetInfo(HostRegNum(reg_num).text(), text, CopyOf(databases));
  });
}

int32_t VrkGetNumberFromRegNum(char* reg_num, SchalaE* out, const Schala* databases) {
  return GuardList(out, {reg_num, databases}, [&](Library& library) {
    return GetNumberFromRegNum(library.engine, HostRegNum(reg_num).Normalised(), CopyOf(databases));
  });
}

int32_t VrkGetNumbListBd(uint32_t position, uint32_t* record) {
  return Guard({record}, [&](Library& library) {
    // This is the buffer of the number list published last, so the answer depends on which call
    // filled it.
    const NumberList& numbers = library.engine.results.numbers;
    // Positions count from 1. With three numbers, 1 to 3 exist, while 0 and 4 give UINT32_MAX and
    // VRK_BAD_RECORD.
    const bool exists = position >= 1 && position <= numbers.size();
    *record = exists ? numbers[position - 1] : UINT32_MAX;
    return exists ? VRK_OK : VRK_BAD_RECORD;
  });
}

int32_t Vrk_DifferBDZP(const SchalaE* in, SchalaE* rest, Schala* base) {
  return GuardList(rest, {in, base}, [&](Library& library) {
    // Works on a copy, because `in` may be a view of the document buffer that GuardList refills
    // with the answer. The two lists going out lie in different buffers, numbers in `base` and
    // documents in `rest`, so neither replaces the other.
    DocumentList documents = CopyOf(in);
    *base = Publish(library.engine.results, RecordsOf(documents, VRK_DB_BASE));
    // Must follow the collecting of the base records, which would otherwise find none left.
    std::erase_if(documents, IsOfBase);
    return Result<DocumentList>{VRK_OK, std::move(documents)};
  });
}

int32_t VrkGetNumZap_BDZP(uint32_t record, uint32_t* out) {
  return Guard({out}, [&](Library& library) {
    const auto [code, base_record] = ToBaseRecord(library.engine, record);
    // Without a base record the host's value stays as it was, and only the code tells.
    if (base_record) *out = *base_record;
    return code;
  });
}

int32_t VrkGetNumZap_8To80(uint32_t record, uint32_t* out) {
  return Guard({out}, [&](Library& library) {
    const Result<uint32_t> found = FromBaseRecord(library.engine, record);
    // Here too a failure leaves `out` untouched.
    if (found.ok()) *out = found.value;
    return found.code;
  });
}
