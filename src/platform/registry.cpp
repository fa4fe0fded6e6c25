#include "platform/registry.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/module.h"
#include "platform/text.h"

namespace vrk {

TRegistry TRegistry::Open() {
  return TRegistry(TIniFile::Parse(ReadCompanionData("registry.ini").value_or("")));
}

std::vector<std::string> TRegistry::GetKeyNames(std::string_view key) const {
  const std::string parent = Concat(key, "\\");
  std::vector<std::string> names;
  for (const std::string_view section : keys_.Sections()) {
    if (!EqualsIgnoringCase(section.substr(0, parent.size()), parent)) continue;
    const std::string_view name = Before(section.substr(parent.size()), "\\");
    const auto same = [&](std::string_view listed) { return EqualsIgnoringCase(listed, name); };
    if (!name.empty() && std::ranges::none_of(names, same)) names.emplace_back(name);
  }
  return names;
}

}  // namespace vrk
