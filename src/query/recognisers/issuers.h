// Recognises the short names of issuing bodies.
#pragma once

#include <string>

#include "vrk_bd.h"

namespace vrk {

/// The title phrase under which the acts about the query's issuing body are found.
std::string GetOrganFromStr(const ZAPROS1& query);

}  // namespace vrk
