// Reading and writing the parts of a query record. No write ever leaves its field.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/conditions.h"
#include "engine/words.h"
#include "vrk_bd.h"

namespace vrk {

/// Leaves room in a word's field for a "*" and the terminator.
inline constexpr size_t kLongestWord = sizeof(MASKA::word) - 2;

/// Views into a text or a record, which must outlive them.
using WordList = std::vector<std::string_view>;

/// VrkCondition values, in the order in which they combine.
using ConditionOrder = std::vector<uint16_t>;

inline std::string_view FreeString(const ZAPROS1& query) { return FieldText(query.free); }

/// A copy of the query with as much of `text` as fits for its free string.
ZAPROS1 WithFreeString(const ZAPROS1& query, std::string_view text);

ConditionOrder OrderOf(const ZAPROS1& query);
bool NamesCondition(const ZAPROS1& query, VrkCondition condition);
void SetOrder(ZAPROS1& query, const ConditionOrder& order);
ZAPROS1 WithOrder(const ZAPROS1& query, const ConditionOrder& order);

/// 0 for an empty list.
inline uint32_t FirstCode(const VrkCodeBlock& block) { return block.entries[0].value; }

/// 0 unless the list holds exactly one code.
inline uint32_t SingleCode(const VrkCodeBlock& block) {
  return IsEmpty(block.entries[1]) ? FirstCode(block) : 0;
}

/// Switches an empty block on with one code.
void RequireCode(VrkCodeBlock& block, uint32_t code);

/// The words of a sentence that can be searched for: at most `limit`, and none so long that it
/// would crowd a word's field.
WordList SplitWords(std::string_view text, decltype(NextTokenNoDot) next_token = NextTokenNoDot,
                    size_t limit = VRK_MAX_ENTRIES);

WordList WordsOf(const VrkTextBlock& block);

/// These write a block's first entries and leave the later ones as they are: without operators,
/// or joined as alternatives.
void WriteWords(VrkTextBlock& block, std::span<const std::string_view> words);
void WriteAlternatives(VrkTextBlock& block, std::span<const std::string_view> words);

/// Adds a word behind the last one, unless the list is full.
void AppendWord(VrkTextBlock& block, uint16_t op, std::string_view word);

/// These replace the word flags of `to`, or its word list and the flags.
void CopyWordFlags(const VrkTextBlock& from, VrkTextBlock& to);
void CopyWords(const VrkTextBlock& from, VrkTextBlock& to);

/// Switches a block on, to find its words in their order with at most `window` others among them.
void RequireInOrder(VrkTextBlock& block, int32_t window);

/// The title block for VRK_COND_CODE_AKT, otherwise the text block.
inline VrkTextBlock& WordBlock(ZAPROS1& query, VrkCondition condition) {
  return condition == VRK_COND_CODE_AKT ? query.Code_akt : query.Text;
}

}  // namespace vrk
