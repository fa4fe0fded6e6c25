/*
 * Reads act types out of a query and rewrites the query around them. One function turns a query
 * about a single known type into a title search, another classifies the free string, and a third
 * extends the list of act types in place. The first and the last share kActTypeWords, which ties a
 * type's code to its word and, where there is one, to its draft type. The free string is compared
 * in lower case.
 */
#include "query/recognisers/act_types.h"

#include <algorithm>

#include "query/classifiers.h"
#include "query/kinds.h"
#include "query/recognisers/word_tests.h"
#include "query/record.h"

namespace vrk {
namespace {

struct ActTypeWord {
  ActType type;
  std::string_view word;
  std::optional<ActType> draft;
};

constexpr ActTypeWord kActTypeWords[] = {
    {kLaw, "закон"_cp, kDraftLaw},
    {kResolution, "постановление"_cp},
    {kEdict, "указ"_cp},
    {kCode, "кодекс"_cp, kDraftCode},
};

const ActTypeWord* FindActType(uint32_t code) {
  const auto* const row = std::ranges::find(kActTypeWords, code, &ActTypeWord::type);
  return row == std::end(kActTypeWords) ? nullptr : row;
}

/// "проект" stands anywhere behind the act's word, or shortly before it.
bool AsksForDraft(std::string_view lower, std::string_view act_word) {
  constexpr size_t kReach = 12;
  const size_t draft = lower.find("проект"_cp);
  const size_t act = lower.find(act_word);
  // The first occurrence of either word counts. In "проект закона" they start at 0 and 7, and 7 <
  // 12 passes; in "проект нового закона" the act starts at 14 and fails.
  return draft != lower.npos && act != lower.npos && act < draft + kReach;
}

}  // namespace

std::optional<ZAPROS1> GetVidAktFromStr(const ZAPROS1& query) {
  const ActTypeWord* const act = FindActType(SingleCode(query.Vid_akt));
  if (act == nullptr || !NamesCondition(query, VRK_COND_VID_AKT)) return std::nullopt;

  std::string title = ToLower(FreeString(query));
  ReplaceFirst(title, act->word, "");
  WordList words = SplitWords(title, NextTokenNoDot, title.size());
  std::erase_if(words, IsDigitStr);

  ConditionOrder order;
  // Issuer and text conditions drop out of the order, and the title condition goes last.
  for (const auto kept : {VRK_COND_VID_AKT, VRK_COND_NUM_GOS_REG, VRK_COND_NUM_PR, VRK_COND_D_PR}) {
    if (NamesCondition(query, kept)) order.push_back(kept);
  }
  order.push_back(VRK_COND_CODE_AKT);

  ZAPROS1 by_title = WithOrder(query, order);
  WriteWords(by_title.Code_akt, words);
  RequireInOrder(by_title.Code_akt, 0);
  by_title.Org_pr.entries[0].value = kAnyIssuer;
  return by_title;
}

ActTypePrefix HasVidAktPrefix(const ZAPROS1& query) {
  if (KindsOf(query).count != 1) return ActTypePrefix::kNone;
  const std::string lower = ToLower(FreeString(query));
  // The space is part of the test: "закон о связи" matches, "закона о связи" does not.
  if (Contains(lower, "указ "_cp) || Contains(lower, "закон "_cp)) return ActTypePrefix::kNamed;
  return FirstCode(query.Org_pr) == kNationalAssembly ? ActTypePrefix::kAssemblyOnly
                                                      : ActTypePrefix::kNone;
}

void AddDraftActTypes(ZAPROS1& query) {
  const std::string lower = ToLower(FreeString(query));
  const std::span<MASKA_Code> named = UsedEntries(query.Vid_akt.entries);
  // `named` is measured before the loop, so added drafts are not visited themselves. `count` is
  // the next free entry, and a full list takes no draft.
  size_t count = named.size();
  for (const MASKA_Code& entry : named) {
    const ActTypeWord* const act = FindActType(entry.value);
    if (act && act->draft && AsksForDraft(lower, act->word) && count < VRK_MAX_ENTRIES) {
      MASKA_Code& added = query.Vid_akt.entries[count++];
      added.op = VRK_OR;
      added.value = *act->draft;
    }
  }
}

}  // namespace vrk
