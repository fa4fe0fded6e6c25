// The ways in which one document links to another, and how back references are stored.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/field_table.h"
#include "platform/cp1251.h"
#include "vrk_bd.h"

namespace vrk {

struct LinkType {
  uint32_t code;
  std::string_view card_field;  ///< where the linking document lists its targets
  std::string_view name;
};

/// A type's place here is its slot, which the .obr files and the host's flag texts use.
inline constexpr LinkType kLinkTypes[] = {
    {VRK_LINK_BASED_ON, "Osn_pr", "Основание для принятия"_cp},
    {VRK_LINK_AMENDS, "Akt_new", "Акты, измененные данным актом"_cp},
    {VRK_LINK_PROLONGS, "Continue", "Продлить действие"_cp},
    {VRK_LINK_REPEALS, "Otm_akt", "Отмененные акты"_cp},
    {VRK_LINK_REFERS_TO, "Ots_dok", "Отсылочные документы"_cp},
    {VRK_LINK_SUSPENDS, "Priost", "Акты, действие которых приостановлено"_cp},
    {VRK_LINK_RESTORES, "Restore", "Возобновить действие"_cp},
    {VRK_LINK_EXTENDS, "Raspost", "Распространить действие"_cp},
    {VRK_LINK_RATIFIED_BY, "Akt_Ratif", "Акт о ратификации"_cp},
    {VRK_LINK_APPROVED_BY, "Akt_Utv", "Акт об утверждении договора"_cp},
    {VRK_LINK_ACCEDED_BY, "Akt_Pris", "Акт о присоединении"_cp},
    {VRK_LINK_SUCCEEDED_BY, "Akt_Pravop", "Акт о правопреемстве"_cp},
    {VRK_LINK_MORE_INFORMATION, "DopInf", "Документы с дополнительной информацией"_cp},
};

inline constexpr size_t kLinkSlots = std::size(kLinkTypes);

using LinkSlotSet = std::bitset<kLinkSlots>;

constexpr std::optional<size_t> SlotOfLinkType(uint32_t code) {
  for (size_t slot = 0; slot < kLinkSlots; ++slot) {
    if (kLinkTypes[slot].code == code) return slot;
  }
  return std::nullopt;
}

/// In two databases one type of link is a matter of its own: it is asked for under another code,
/// and has its own flag after those of the slots.
struct SeparateLink {
  uint16_t database;
  uint32_t stored_code;
  uint32_t asked_code;
};

inline constexpr SeparateLink kSeparateLinks[] = {
    {VRK_DB_REFERRING, VRK_LINK_REFERS_TO, VRK_LINK_REFERS_TO_APART},
    {VRK_DB_ON_BASE, VRK_LINK_AMENDS, VRK_LINK_AMENDS_IN_BASE},
};

inline constexpr size_t kLinkFlags = kLinkSlots + std::size(kSeparateLinks);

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
