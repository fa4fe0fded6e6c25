// The field table: the index files of a database, and what their items refer to.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/btree/key.h"

namespace vrk {

struct IndexedField {
  std::string_view name;
  std::string_view extension;
  BtKeyFormat key;
};

/// The order is fixed: the index checks report a row by its number.
inline constexpr IndexedField kFieldTable[] = {
    {"Reg_num", ".id1", {13, false, BtKeyType::kString}},
    {"Idx_ryb_EPK", ".id2", {10, true, BtKeyType::kBytes}},
    {"Komb_vod", ".vod", {20, true, BtKeyType::kString}},
    {"Ur_s", ".i25", {4, true, BtKeyType::kUnsigned}},
    {"Ur_s_org", ".i26", {2, true, BtKeyType::kUnsigned}},
    {"Vid_akt", ".id3", {4, true, BtKeyType::kUnsigned}},
    {"Org_pr", ".id4", {4, true, BtKeyType::kUnsigned}},
    {"Idx_ryb", ".id5", {10, true, BtKeyType::kBytes}},
    {"Code_akt", ".id6", {20, true, BtKeyType::kString}},
    {"Num_pr", ".id8", {16, true, BtKeyType::kString}},
    {"D_pr", ".id9", {4, true, BtKeyType::kUnsigned}},
    {"Term", ".id7", {4, true, BtKeyType::kUnsigned}},
    {"D_vvod", ".i10", {4, true, BtKeyType::kUnsigned}},
    {"D_end", ".i11", {4, true, BtKeyType::kUnsigned}},
    {"D_reg", ".i12", {4, true, BtKeyType::kUnsigned}},
    {"Ist_publ", ".i13", {4, true, BtKeyType::kUnsigned}},
    {"Back_sv", ".kog", {13, true, BtKeyType::kString}},
    {"Text", ".t00", {10, true, BtKeyType::kString}},
    {"Country", ".i14", {4, true, BtKeyType::kUnsigned}},
    {"D_Podpis", ".i15", {4, true, BtKeyType::kUnsigned}},
    {"D_Ratif", ".i16", {4, true, BtKeyType::kUnsigned}},
    {"Razdel", ".i17", {4, true, BtKeyType::kUnsigned}},
    {"Num_gos_reg", ".i18", {17, true, BtKeyType::kString}},
    {"D_gos_reg", ".i19", {4, true, BtKeyType::kUnsigned}},
    {"Num_publ", ".i20", {8, true, BtKeyType::kString}},
    {"D_publ_full", ".i21", {4, true, BtKeyType::kUnsigned}},
    {"Mesto_podpis", ".i22", {4, true, BtKeyType::kUnsigned}},
    {"Pr_norm", ".i23", {4, true, BtKeyType::kUnsigned}},
    {"Status", ".i24", {4, true, BtKeyType::kUnsigned}},
    {"Sl_priz", ".i28", {24, true, BtKeyType::kString}},
    {"ForPPrakt", ".i29", {2, true, BtKeyType::kUnsigned}},
};

/// The row of that exact name, or null.
constexpr const IndexedField* FindField(std::string_view name) {
  for (const IndexedField& field : kFieldTable) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

/// The row of a field that the code names; a misspelt name does not compile.
consteval const IndexedField& Field(std::string_view name) {
  size_t row = 0;
  while (kFieldTable[row].name != name) ++row;
  return kFieldTable[row];
}

/// An item's reference holds the record number in its low 19 bits and a tag in its top byte.
inline constexpr uint32_t kRecordBits = 19;
inline constexpr uint32_t kTagShift = 24;

constexpr uint32_t RecordOf(uint32_t reference) { return reference % (1u << kRecordBits); }

/// 0 marks the value by which the document is sorted.
constexpr uint32_t TagOf(uint32_t reference) { return reference >> kTagShift; }

}  // namespace vrk
