#include "search.h"

#include <algorithm>
#include <optional>
#include <span>

#include "encoding.h"

namespace host {
namespace {

constexpr struct {
  std::string_view word;
  uint32_t code;
} kActTypes[] = {
    {"закон", 1},   {"постановление", 2}, {"пастанова", 2}, {"указ", 3},     {"приказ", 6},
    {"кодекс", 11}, {"кодэкс", 11},       {"декрет", 12},   {"договор", 16}, {"дагавор", 16},
};

constexpr MASKA kByDate[] = {{.word = "D_pr"}, {}};

std::optional<uint32_t> ActTypeOf(std::string_view word) {
  for (const auto& type : kActTypes) {
    if (type.word == word) return type.code;
  }
  return std::nullopt;
}

ZAPROS1 MakeQuery(std::span<const std::string> words) {
  ZAPROS1 query{};
  if (const std::optional<uint32_t> type = words.empty() ? std::nullopt : ActTypeOf(words[0])) {
    query.Vid_akt.op = VRK_AND;
    query.Vid_akt.entries[0] = {VRK_AND, VRK_EQUAL, *type};
    words = words.subspan(1);
  }
  query.Code_akt.op = VRK_AND;
  query.Code_akt.window = -1;
  for (size_t i = 0; i < std::min<size_t>(words.size(), VRK_MAX_ENTRIES); ++i) {
    query.Code_akt.entries[i].op = VRK_AND;
    ToField(query.Code_akt.entries[i].word, words[i]);
  }
  return query;
}

}  // namespace

std::vector<ENRec> Search(Engine& engine, const std::vector<std::string>& words) {
  ZAPROS1 query = MakeQuery(words);
  const Schala databases = engine.databases();
  SchalaE hits{};
  Check(VrkSearchBd(&query, &databases, nullptr, &hits), "VrkSearchBd");
  Check(VrkSortBd(&hits, &hits, kByDate, VRK_DESCENDING), "VrkSortBd");
  // The items lie in the engine's buffer, which the next list replaces.
  return {hits.items, hits.items + hits.count};
}

}  // namespace host
