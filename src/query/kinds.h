// The kinds of condition that the front end tells apart in a query.
#pragma once

#include <cstdint>

#include "vrk_bd.h"

namespace vrk {

/// A set of Kind bits.
using KindMask = uint16_t;

enum Kind : KindMask {
  kActType = 1,
  kIssuer = 2,
  kDate = 4,  ///< of adoption
  kNumber = 8,
  kStateNumber = 16,  ///< the state registration number
  kTextWords = 32,    ///< the words of the Text condition, in the text
  kTitleWords = 64,   ///< the same words in the title; no query names this kind
};

/// The kinds that a document's card answers.
inline constexpr KindMask kCardKinds = kActType | kIssuer | kDate | kNumber;

struct KindOfCondition {
  Kind kind;
  VrkCondition condition;
};

inline constexpr KindOfCondition kKindsOfConditions[] = {
    {kActType, VRK_COND_VID_AKT}, {kIssuer, VRK_COND_ORG_PR},           {kDate, VRK_COND_D_PR},
    {kNumber, VRK_COND_NUM_PR},   {kStateNumber, VRK_COND_NUM_GOS_REG}, {kTextWords, VRK_COND_TEXT},
};

/// What the order list of a query names. A condition that is listed twice counts twice.
struct Kinds {
  KindMask mask = 0;
  int count = 0;
  int card_count = 0;

  bool Has(KindMask any_of) const { return (mask & any_of) != 0; }
};

Kinds KindsOf(const ZAPROS1& query);

}  // namespace vrk
