/*
 * Prepares the entries of a query for searching: words are lowered in place and rubric texts
 * become numbers.
 */
#include "engine/conditions.h"

#include <algorithm>
#include <limits>

#include "engine/words.h"
#include "platform/cp1251.h"

namespace vrk {

std::string LowerInPlace(MASKA& entry) {
  std::string word = LowerFirstWord(WordOf(entry));
  // A word that fills the whole field is stored without a terminator.
  const size_t with_terminator = std::min(word.size() + 1, sizeof entry.word);
  if (!word.empty()) std::copy_n(word.c_str(), with_terminator, entry.word);
  return word;
}

std::optional<RubricNumber> RubricOf(const MASKA_IdxRub& entry) {
  RubricNumber parts{};
  size_t part = 0;
  for (const char c : FieldText(entry.rubric)) {
    if (IsDigit(c)) {
      if (part == parts.size()) break;  // a sixth part is read no more than the rest of the text
      const uint32_t value = parts[part] * 10u + (c - '0');
      // Checked after every digit, before the value is narrowed to 16 bits, so 65536 is refused
      // rather than read as 0.
      if (value > std::numeric_limits<uint16_t>::max()) return std::nullopt;
      parts[part] = value;
    } else if (c == '.') {
      // Dots only advance the part, so "1..3" gives 1, 0, 3, 0, 0.
      part = std::min(part + 1, parts.size());
    } else {
      break;
    }
  }
  if (parts == RubricNumber{}) return std::nullopt;
  return parts;
}

}  // namespace vrk
