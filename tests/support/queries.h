// Filling the blocks of a query in a line each. Words are given in UTF-8.
//
//   ZAPROS1 query{};
//   FillWords(query.Code_akt, "закон труд*");
//   FillCodes(query.Vid_akt, {2, 5}, VRK_OR);
//   Fill(query.D_pr, {{VRK_AND, VRK_GREATER, "01.01.2000"}});
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/cp1251.h"
#include "platform/text.h"
#include "vrk_bd.h"

namespace vrk::test {

inline MASKA Word(std::string_view word, uint16_t op = VRK_AND) {
  MASKA entry = {.op = op};
  FillField(entry.word, FromUtf8(word));
  return entry;
}

/// The words between blanks, joined by "and", and the empty entry that ends a list. Field names
/// make it a list of sort keys.
inline std::vector<MASKA> Words(std::string_view words) {
  std::vector<MASKA> entries;
  for (const std::string_view word : Split(words, " ")) entries.push_back(Word(word));
  entries.push_back({});
  return entries;
}

template <typename Block>
using EntryOf = std::remove_extent_t<decltype(Block::entries)>;

/// Makes `entries` the block's list and `op` its operator. A text block gets no window.
template <typename Block>
void Fill(Block& block, const std::vector<EntryOf<Block>>& entries, uint16_t op = VRK_AND) {
  block = {.op = op};
  if constexpr (std::is_same_v<Block, VrkTextBlock>) block.window = -1;
  std::copy_n(entries.begin(), std::min<size_t>(entries.size(), VRK_MAX_ENTRIES), block.entries);
}

/// All of the words.
template <typename Block>
void FillWords(Block& block, std::string_view words, uint16_t op = VRK_AND) {
  Fill(block, Words(words), op);
}

/// Any of the codes.
inline void FillCodes(VrkCodeBlock& block, std::initializer_list<uint32_t> codes,
                      uint16_t op = VRK_AND) {
  std::vector<MASKA_Code> entries;
  for (const uint32_t code : codes) entries.push_back({VRK_OR, VRK_EQUAL, code});
  Fill(block, entries, op);
}

}  // namespace vrk::test
