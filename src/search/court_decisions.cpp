#include "search/court_decisions.h"

#include "engine/field_index.h"
#include "engine/numbering.h"
#include "search/combsps.h"
#include "search/reg_numbers.h"

namespace vrk {
namespace {

/// Sets `counterparts[i]` for each `list[i]` of database `from` that has one in database `to`.
Code FindCounterparts(Engine& engine, uint16_t from, uint16_t to, const DocumentList& list,
                      DocumentList& counterparts) {
  const Db_NPA* const source = engine.databases.Find(from);
  const Db_NPA* const target = engine.databases.Find(to);
  if (source == nullptr || target == nullptr) return VRK_PAIR_NOT_OPEN;
  const auto source_index = OpenFieldIndex(engine.btree, *source, Field("Reg_num"));
  const auto target_index = OpenFieldIndex(engine.btree, *target, Field("Reg_num"));
  if (!source_index || !target_index) return VRK_INDEX_MISSING;
  if (RecordsOf(list, from).empty()) return VRK_OK;

  const Result<RegNumTable> numbers = RegNumTable::Read(*source_index, *source);
  if (!numbers.ok()) return numbers.code;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string_view number = numbers.value.Of(list[i].record).substr(0, kRegNumLength);
    if (list[i].database != from || number.empty()) continue;
    const auto [code, record] = GetNumZapFromRegNum(*target_index, number);
    if (code != VRK_OK) return code;
    if (record != 0) counterparts[i] = {to, record};
  }
  return VRK_OK;
}

}  // namespace

Result<DocumentList> RemovePairedDecisions(Engine& engine, DocumentList list) {
  if (list.empty()) return {};
  list = RemoveRepeats(engine, std::move(list));
  DocumentList acts(list.size());
  const Code code = FindCounterparts(engine, VRK_DB_COURT, VRK_DB_ACTS, list, acts);
  if (code != VRK_OK) return {code};

  const GlobalNumbering numbering(engine.databases);
  const Bitset listed = numbering.SetOf(list);
  DocumentList kept;
  for (size_t i = 0; i < list.size(); ++i) {
    const std::optional<uint32_t> act = numbering.GetGlobNum_ENRec(acts[i]);
    if (!act || !listed.GetBit(*act)) kept.push_back(list[i]);
  }
  return {VRK_OK, std::move(kept)};
}

Result<DocumentList> CounterpartsOf(Engine& engine, const DocumentList& list) {
  DocumentList counterparts(list.size());
  Code code = FindCounterparts(engine, VRK_DB_ACTS, VRK_DB_COURT, list, counterparts);
  if (code == VRK_OK)
    code = FindCounterparts(engine, VRK_DB_COURT, VRK_DB_ACTS, list, counterparts);
  if (code == VRK_INDEX_MISSING) return {code};
  return {code, std::move(counterparts)};
}

}  // namespace vrk
