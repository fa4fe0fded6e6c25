/*
 * Reads and edits the order list, the code blocks and the word blocks of a query record. The order
 * list ends at its first 0 or, when full, at VRK_MAX_CONDITIONS. Filling a word block and
 * switching it on are separate steps: the word writers touch its entries, and RequireInOrder sets
 * its operator, options and window. The With functions change a copy and leave their argument as
 * it was.
 */
#include "query/record.h"

#include <algorithm>
#include <cstring>

namespace vrk {
namespace {

void WriteEntry(MASKA& entry, uint16_t op, std::string_view word) {
  entry.op = op;
  FillField(entry.word, word);
}

// Words beyond VRK_MAX_ENTRIES are dropped without notice. Three alternatives get the operators
// VRK_AND, VRK_OR, VRK_OR. A shorter list does not clear the entries behind it, so old words there
// stay in the block.
void WriteEntries(VrkTextBlock& block, std::span<const std::string_view> words, uint16_t first_op,
                  uint16_t later_op) {
  for (size_t i = 0; i < words.size() && i < VRK_MAX_ENTRIES; ++i) {
    WriteEntry(block.entries[i], i == 0 ? first_op : later_op, words[i]);
  }
}

}  // namespace

ZAPROS1 WithFreeString(const ZAPROS1& query, std::string_view text) {
  ZAPROS1 copy = query;
  FillField(copy.free, text);
  return copy;
}

ConditionOrder OrderOf(const ZAPROS1& query) {
  ConditionOrder order;
  for (size_t i = 0; i < VRK_MAX_CONDITIONS && query.order[i] != 0; ++i) {
    order.push_back(uint16_t{query.order[i]});
  }
  return order;
}

// Sees what OrderOf sees: a code behind the first 0 does not count.
bool NamesCondition(const ZAPROS1& query, VrkCondition condition) {
  return std::ranges::count(OrderOf(query), condition) > 0;
}

void SetOrder(ZAPROS1& query, const ConditionOrder& order) {
  // Writes every slot, with 0 behind the list, because a code left over from a longer order would
  // otherwise still be read. Codes beyond VRK_MAX_CONDITIONS are cut off.
  for (size_t i = 0; i < VRK_MAX_CONDITIONS; ++i) query.order[i] = i < order.size() ? order[i] : 0;
}

ZAPROS1 WithOrder(const ZAPROS1& query, const ConditionOrder& order) {
  ZAPROS1 copy = query;
  SetOrder(copy, order);
  return copy;
}

void RequireCode(VrkCodeBlock& block, uint32_t code) {
  block.op = VRK_AND;
  // Sets the first value alone; codes in later entries would stay in force, hence the need for an
  // empty block.
  block.entries[0].value = code;
}

WordList SplitWords(std::string_view text, decltype(NextTokenNoDot) next_token, size_t limit) {
  WordList words;
  while (words.size() < limit) {
    const std::string_view word = next_token(text);
    if (word.empty()) break;
    // An overlong word is skipped whole, not shortened, and does not use up the limit: with a
    // limit of 2, a short, an overlong and a short word give both short ones.
    if (word.size() <= kLongestWord) words.push_back(word);
  }
  return words;
}

WordList WordsOf(const VrkTextBlock& block) {
  WordList words;
  // The entry is bound by reference because the views point into the block; a copy would leave
  // them dangling.
  for (const MASKA& entry : UsedEntries(block.entries)) words.push_back(WordOf(entry));
  return words;
}

void WriteWords(VrkTextBlock& block, std::span<const std::string_view> words) {
  WriteEntries(block, words, 0, 0);
}

void WriteAlternatives(VrkTextBlock& block, std::span<const std::string_view> words) {
  WriteEntries(block, words, VRK_AND, VRK_OR);
}

void AppendWord(VrkTextBlock& block, uint16_t op, std::string_view word) {
  // The number of used entries is also the index of the first free one.
  const size_t used = UsedEntries(block.entries).size();
  if (used < VRK_MAX_ENTRIES) WriteEntry(block.entries[used], op, word);
}

void CopyWordFlags(const VrkTextBlock& from, VrkTextBlock& to) {
  std::memcpy(to.word_flags, from.word_flags, sizeof to.word_flags);
}

void CopyWords(const VrkTextBlock& from, VrkTextBlock& to) {
  CopyWordFlags(from, to);
  // Copies the empty entries too, so no old word of `to` survives. Its operator, options and
  // window stay, so RequireInOrder may be called before or after.
  std::ranges::copy(from.entries, to.entries);
}

void RequireInOrder(VrkTextBlock& block, int32_t window) {
  block.op = VRK_AND;
  // Assigns the options and so discards earlier ones; further flags have to be added after this
  // call.
  block.options = VRK_TEXT_IN_ORDER;
  block.window = window;
}

}  // namespace vrk
