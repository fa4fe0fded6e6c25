// Recognises free strings that are the title of one particular document.
#pragma once

#include "vrk_bd.h"

namespace vrk {

enum class SpecialTitle {
  kNone,
  kOpensWithWord,  ///< the only word of the Text condition opens the free string
  kStatute,  ///< the title of a body's statute, or such an opening word and "положение"
};

SpecialTitle GetSpecTitleFromStr(const ZAPROS1& query);

}  // namespace vrk
