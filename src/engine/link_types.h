// The ways in which one document links to another, and how back references are stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/field_table.h"

namespace vrk {

struct LinkType {
  uint32_t code;
  std::string_view card_field;  ///< where a card lists the documents that it links to
};

/// The order is fixed: the back-reference index names a link type by its row, its slot.
inline constexpr LinkType kLinkTypes[] = {
    {10, "Osn_pr"},    {30, "Akt_new"},     {40, "Continue"}, {50, "Otm_akt"},    {60, "Ots_dok"},
    {70, "Priost"},    {80, "Restore"},     {90, "Raspost"},  {100, "Akt_Ratif"}, {110, "Akt_Utv"},
    {120, "Akt_Pris"}, {130, "Akt_Pravop"}, {65, "DopInf"},
};

/// An index with the keys of Back_sv. An item's reference is the linking record, with the slot in
/// the bits above kRecordBits.
inline constexpr std::string_view kBackReferenceExtension = ".obr";

/// Without that index, the items of Back_sv refer to the records of this data file.
inline constexpr std::string_view kLinkTableExtension = ".tbl";

#pragma pack(push, 1)
struct LinkTableRecord {
  uint32_t code;
  char unused[11];
  char reg_num[14];  ///< of the linking document
};
#pragma pack(pop)
static_assert(offsetof(LinkTableRecord, reg_num) == 15);

}  // namespace vrk
