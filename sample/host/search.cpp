#include "search.h"

#include <optional>

#include "reading.h"

namespace host {

namespace {

std::vector<ENRec> Find(Engine& engine, ZAPROS1 query) {
  constexpr MASKA kByDate[] = {{.word = "D_pr"}, {}};
  const Schala databases = engine.databases();
  SchalaE hits{};
  Check(VrkSearchBd_AndSort(&query, &databases, nullptr, &hits, kByDate, VRK_DESCENDING),
        "VrkSearchBd_AndSort");
  // The items lie in the engine's buffer, which the next list replaces.
  return {hits.items, hits.items + hits.count};
}

}  // namespace

std::vector<ENRec> Search(Engine& engine, const std::vector<std::string>& words) {
  // A lone number names the act that bears it, not those that cite it. When no act bears it, it
  // may be something else, such as the number of a statistical form: the sentence decides.
  if (const std::optional<ZAPROS1> number = ReadActNumber(words)) {
    if (std::vector<ENRec> acts = Find(engine, *number); !acts.empty()) return acts;
  }
  return Find(engine, ReadSentence(words));
}

}  // namespace host
