// A query of the free-text search as one line of a table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "query/record.h"
#include "support/installation.h"

namespace vrk::test {

/// What the user typed and the conditions that a host made of it, in UTF-8.
struct Asked {
  std::string_view typed;
  std::string_view text = "";  ///< words between blanks
  std::vector<uint32_t> types = {};
  std::vector<uint32_t> issuers = {};
  std::string_view date = "";
  std::string_view numbers = "";  ///< words between blanks
  std::string_view state_number = "";
};

/// The record, to be interpreted. Its order list names the conditions that are given.
inline ZAPROS1 Query(const Asked& asked) {
  ZAPROS1 query{.status = '2', .interpret = '1'};
  FillField(query.free, FromUtf8(asked.typed));
  ConditionOrder order;
  const auto add_codes = [&](VrkCondition condition, VrkCodeBlock& block, const auto& codes) {
    if (codes.empty()) return;
    std::vector<MASKA_Code> entries;
    for (const uint32_t code : codes) entries.push_back({VRK_OR, VRK_EQUAL, code});
    Fill(block, entries);
    order.push_back(condition);
  };
  const auto add_words = [&](VrkCondition condition, auto& block, std::string_view words) {
    if (words.empty()) return;
    FillWords(block, words);
    order.push_back(condition);
  };
  add_codes(VRK_COND_VID_AKT, query.Vid_akt, asked.types);
  add_codes(VRK_COND_ORG_PR, query.Org_pr, asked.issuers);
  if (!asked.date.empty()) {
    Fill(query.D_pr, {{VRK_AND, VRK_GREATER_OR_EQUAL}, {VRK_AND, VRK_LESS_OR_EQUAL}});
    for (const int end : {0, 1}) SetFieldText(query.D_pr.entries[end].date, asked.date);
    order.push_back(VRK_COND_D_PR);
  }
  add_words(VRK_COND_NUM_PR, query.Num_pr, asked.numbers);
  add_words(VRK_COND_NUM_GOS_REG, query.Num_gos_reg, asked.state_number);
  add_words(VRK_COND_TEXT, query.Text, asked.text);
  query.Text.window = 3;
  SetOrder(query, order);
  return query;
}

/// The words of a block between blanks, in UTF-8, with "|" before an alternative.
inline std::string Spelled(const VrkTextBlock& block) {
  std::string text;
  for (const MASKA& entry : UsedEntries(block.entries)) {
    text += Concat(text.empty() ? "" : entry.op == VRK_OR ? " |" : " ", ToUtf8(WordOf(entry)));
  }
  return text;
}

/// The oldest first.
inline constexpr MASKA kByDate[] = {{.word = "D_pr"}, {}};

/// The registration numbers of the documents, between blanks. Tests make them telling names.
inline std::string Names(SchalaE list) {
  std::string names;
  for (const ENRec document : ToVector(list)) {
    const VrkCard* card = nullptr;
    EXPECT_EQ(VrkGetRecBd(document), VRK_OK);
    VrkGetAdrRec(&card);
    names += Concat(names.empty() ? "" : " ", FieldText(card->Reg_num));
  }
  return names;
}

/// An act with a telling name, adopted on the first day of `year`.
inline std::string Named(std::string_view name, int year, std::string_view rest) {
  return Concat("Reg_num: ", name, " | D_pr: 01.01.", std::to_string(year), " | ", rest);
}

}  // namespace vrk::test
