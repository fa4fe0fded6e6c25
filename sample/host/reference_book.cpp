/*
 * Looks up the names of codes and rubric numbers in a reference book that lies below the main
 * ini's folder. The constructor does not report a book that fails to open. A lookup that does not
 * succeed answers the code or number itself, so callers get a text to show in either case.
 */
#include "reference_book.h"

#include <vrk_bd.h>

#include <filesystem>

#include "encoding.h"

namespace host {
namespace {

constexpr char kBookBelowRoot[] = "database/Common/guides/reference.db";
constexpr uint32_t kNameField = 0;
constexpr uint32_t kRubricNumberField = 2;
constexpr size_t kNameSize = 512;

}  // namespace

// The ini's file name is replaced by the relative path of the book: "/data/main.ini" leads to
// "/data/database/Common/guides/reference.db".
ReferenceBook::ReferenceBook(const std::string& main_ini)
    : path_(ToEngine(std::filesystem::path(main_ini).replace_filename(kBookBelowRoot).native())) {
  if (VrkInitQEVN() == VRK_OK) VrkOpenQEVN(path_.c_str());
}

ReferenceBook::~ReferenceBook() { VrkCloseQEVN(path_.c_str()); }

std::string ReferenceBook::NameOf(const char* field, uint32_t code) const {
  char name[kNameSize];
  const int32_t answer = VrkGetValueQEVN(field, static_cast<int32_t>(code), name, sizeof name);
  return answer == VRK_OK ? FromField(name) : std::to_string(code);
}

std::string ReferenceBook::NameOfRubric(const std::string& number) const {
  char name[kNameSize];
  const int32_t answer = VrkGetSynhQEVN("Idx_ryb", kRubricNumberField, number.c_str(), kNameField,
                                        name, sizeof name, nullptr);
  return answer == VRK_OK ? FromField(name) : number;
}

}  // namespace host
