#include "engine/conditions.h"

#include <algorithm>

#include "engine/words.h"

namespace vrk {

std::string LowerInPlace(MASKA& entry) {
  std::string word = LowerFirstWord(WordOf(entry));
  const size_t with_terminator = std::min(word.size() + 1, sizeof entry.word);
  if (!word.empty()) std::copy_n(word.c_str(), with_terminator, entry.word);
  return word;
}

}  // namespace vrk
