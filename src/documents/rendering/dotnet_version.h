// What the registry says of the .NET Framework, by whose version the transform library is chosen.
#pragma once

#include <string>

#include "platform/registry.h"
#include "vrk_bd.h"

namespace vrk {

/// The highest version of the policy key with its highest build, as in "2.0.50727"; empty for none.
std::string GetDotNetVersion(const TRegistry& registry);

VrkDotNetVersion CheckDotNetVersion(const TRegistry& registry);

bool IsDotNet4Installed(const TRegistry& registry);

}  // namespace vrk
