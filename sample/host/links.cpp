#include "links.h"

#include <cstring>

namespace host {

std::vector<ENRec> LinkingDocuments(Engine& engine, ENRec document, VrkLinkType type) {
  constexpr MASKA kByDate[] = {{.word = "D_pr"}, {}};

  // The engine normalises the number in place, so it gets a copy.
  char reg_num[sizeof(VrkCard::Reg_num) + 1] = {};
  std::memcpy(reg_num, engine.ReadCard(document).Reg_num, sizeof(VrkCard::Reg_num));

  uint32_t code = type;
  const Schala types = {1, &code}, databases = engine.databases();
  SchalaE found{};
  Check(VrkGetBackSv_AndSort(&types, reg_num, &databases, &found, kByDate, VRK_ASCENDING),
        "VrkGetBackSv_AndSort");
  return {found.items, found.items + found.count};
}

}  // namespace host
