// The conditions of a query: where each has its block, and which index answers it.
#pragma once

#include <cstdint>
#include <variant>

#include "engine/field_table.h"
#include "vrk_bd.h"

namespace vrk {

struct Condition {
  VrkCondition number;
  std::variant<VrkCodeBlock ZAPROS1::*, VrkDateBlock ZAPROS1::*, VrkStringBlock ZAPROS1::*,
               VrkRubricBlock ZAPROS1::*, VrkTextBlock ZAPROS1::*>
      block;
  const IndexedField& field;
};

/// In the order in which they combine when a query names none.
inline constexpr Condition kConditions[] = {
    {VRK_COND_RAZDEL, &ZAPROS1::Razdel, Field("Razdel")},
    {VRK_COND_VID_AKT, &ZAPROS1::Vid_akt, Field("Vid_akt")},
    {VRK_COND_ORG_PR, &ZAPROS1::Org_pr, Field("Org_pr")},
    {VRK_COND_D_PR, &ZAPROS1::D_pr, Field("D_pr")},
    {VRK_COND_PR_NORM, &ZAPROS1::Pr_norm, Field("Pr_norm")},
    {VRK_COND_D_PODPIS, &ZAPROS1::D_Podpis, Field("D_Podpis")},
    {VRK_COND_CODE_AKT, &ZAPROS1::Code_akt, Field("Code_akt")},
    {VRK_COND_TEXT, &ZAPROS1::Text, Field("Text")},
    {VRK_COND_D_VVOD, &ZAPROS1::D_vvod, Field("D_vvod")},
    {VRK_COND_NUM_PR, &ZAPROS1::Num_pr, Field("Num_pr")},
    {VRK_COND_IDX_RYB, &ZAPROS1::Idx_ryb, Field("Idx_ryb")},
    {VRK_COND_D_GOS_REG, &ZAPROS1::D_gos_reg, Field("D_gos_reg")},
    {VRK_COND_NUM_GOS_REG, &ZAPROS1::Num_gos_reg, Field("Num_gos_reg")},
    {VRK_COND_D_END, &ZAPROS1::D_end, Field("D_end")},
    {VRK_COND_D_REG, &ZAPROS1::D_reg, Field("D_reg")},
    {VRK_COND_REG_NUM, &ZAPROS1::Reg_num, Field("Reg_num")},
    {VRK_COND_COUNTRY, &ZAPROS1::Country, Field("Country")},
    {VRK_COND_TERM, &ZAPROS1::Term, Field("Term")},
    {VRK_COND_IST_PUBL, &ZAPROS1::Ist_publ, Field("Ist_publ")},
    {VRK_COND_D_PUBL_FULL, &ZAPROS1::D_publ_full, Field("D_publ_full")},
    {VRK_COND_NUM_PUBL, &ZAPROS1::Num_publ, Field("Num_publ")},
    {VRK_COND_D_RATIF, &ZAPROS1::D_Ratif, Field("D_Ratif")},
    {VRK_COND_MESTO_PODPIS, &ZAPROS1::Mesto_podpis, Field("Mesto_podpis")},
    {VRK_COND_STATUS, &ZAPROS1::Status, Field("Status")},
};

/// Null for a number that names no condition.
constexpr const Condition* FindCondition(uint16_t number) {
  for (const Condition& condition : kConditions) {
    if (condition.number == number) return &condition;
  }
  return nullptr;
}

}  // namespace vrk
