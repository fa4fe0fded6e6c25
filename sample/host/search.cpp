#include "search.h"

#include "reading.h"

namespace host {

std::vector<ENRec> Search(Engine& engine, const std::vector<std::string>& words) {
  constexpr MASKA kByDate[] = {{.word = "D_pr"}, {}};
  ZAPROS1 query = ReadSentence(words);
  const Schala databases = engine.databases();
  SchalaE hits{};
  Check(VrkSearchBd_AndSort(&query, &databases, nullptr, &hits, kByDate, VRK_DESCENDING),
        "VrkSearchBd_AndSort");
  // The items lie in the engine's buffer, which the next list replaces.
  return {hits.items, hits.items + hits.count};
}

}  // namespace host
