#include "search/evaluation.h"

#include <optional>
#include <vector>

#include "engine/combination.h"
#include "engine/conditions.h"
#include "engine/dates.h"
#include "search/condition_table.h"
#include "search/fields/field_search.h"
#include "search/text_conditions.h"

namespace vrk {
namespace {

/// In ZAPROS1::flags.
constexpr uint8_t kFirstAdoptionDateOnly = 0x01;

std::vector<const Condition*> OrderOf(const ZAPROS1& query) {
  std::vector<const Condition*> order;
  if (query.order[0] == 0) {
    for (const Condition& condition : kConditions) order.push_back(&condition);
  }
  for (size_t i = 0; i < VRK_MAX_CONDITIONS && query.order[i] != 0; ++i) {
    if (const Condition* condition = FindCondition(query.order[i])) order.push_back(condition);
  }
  return order;
}

/// A document without an end date is stored with the earliest date of all, which a lone "ended
/// before" must not find.
void ExcludeEndless(VrkDateBlock& block) {
  const uint16_t comparison = block.entries[0].comparison;
  if (UsedEntries(block.entries).size() == 1 &&
      (comparison == VRK_LESS || comparison == VRK_LESS_OR_EQUAL)) {
    block.entries[1] = DateEntry(VRK_AND_NOT, VRK_EQUAL, kNoEndDate);
  }
}

class Evaluation {
 public:
  Evaluation(Search& search, Db_NPA& database, ZAPROS1& query)
      : search_(search), engine_(search.engine), database_(database), query_(query) {}

  Result<Bitset> Run() && {
    if (IsEmpty(query_.Code_akt.entries[0])) query_.Code_akt.op = 0;
    for (const Condition* condition : OrderOf(query_)) {
      if (engine_.cancel.Take()) return {VRK_CANCELLED};
      const Code code =
          std::visit([&](auto block) { return Add(*condition, query_.*block); }, condition->block);
      if (code != VRK_OK) return {code};
    }
    return {VRK_OK, std::move(combination_).Finish()};
  }

 private:
  template <typename Block>
  Code Add(const Condition& condition, Block& block) {
    if (!IsOperator(block.op)) return VRK_OK;
    block.entries[0].op = AsFirstOperator(block.entries[0].op);
    std::optional<Result<Bitset>> found = Find(condition, block);
    if (!found) return VRK_OK;
    if (!found->ok()) return found->code;
    const uint16_t op = block.op;
    combination_.Add(std::exchange(first_, false) ? AsFirstOperator(op) : op,
                     std::move(found->value));
    return VRK_OK;
  }

  Result<Bitset> Find(const Condition& condition, VrkCodeBlock& block) {
    for (MASKA_Code& entry : block.entries) entry.comparison = VRK_EQUAL;
    return SearchCodeIdx(engine_, database_, condition.field, UsedEntries(block.entries));
  }

  Result<Bitset> Find(const Condition& condition, VrkDateBlock& block) {
    if (condition.number == VRK_COND_D_END) ExcludeEndless(block);
    const bool first_only =
        condition.number == VRK_COND_D_PR && (query_.flags & kFirstAdoptionDateOnly);
    return SearchDateIdx(engine_, database_, condition.field, UsedEntries(block.entries),
                         first_only ? DatesOfDocument::kFirst : DatesOfDocument::kAll);
  }

  Result<Bitset> Find(const Condition& condition, VrkStringBlock& block) {
    return SearchWordIdx(engine_, database_, condition.field, UsedEntries(block.entries));
  }

  Result<Bitset> Find(const Condition& condition, VrkRubricBlock& block) {
    const bool unified = database_.number() == VRK_DB_INTERNATIONAL && !search_.international_alone;
    return SearchRubIdx(engine_, database_, unified ? Field("Idx_ryb_EPK") : condition.field,
                        UsedEntries(block.entries));
  }

  /// Nothing for a block that takes no part.
  std::optional<Result<Bitset>> Find(const Condition& condition, VrkTextBlock&) {
    if (condition.number == VRK_COND_CODE_AKT) return SearchTitle(search_, database_, query_);
    if (condition.number == VRK_COND_NUM_PR) return SearchActNumber(search_, database_, query_);
    return SearchText(search_, database_, query_);
  }

  Search& search_;
  Engine& engine_;
  Db_NPA& database_;
  ZAPROS1& query_;
  Combination combination_{database_.record_count()};
  bool first_ = true;
};

}  // namespace

Result<Bitset> EvaluateQuery(Search& search, Db_NPA& database, ZAPROS1& query) {
  return Evaluation(search, database, query).Run();
}

}  // namespace vrk
