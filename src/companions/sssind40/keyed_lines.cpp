/*
 * Walks the bytes line by line and hands out views into them, so keys and rests last only as long
 * as the bytes do.
 */
#include "companions/sssind40/keyed_lines.h"

namespace vrk::sssind {

bool ReadKeyedLines(std::string_view bytes, size_t start, uint64_t count,
                    const std::function<bool(const KeyedLine&)>& take) {
  // Each line holds at least a character, a tab, a character and its end.
  constexpr size_t kShortestLine = 4;
  // The start is checked first, since the subtraction would wrap otherwise, and dividing keeps a
  // huge count from overflowing a product. Ten bytes left admit two lines at most.
  if (start > bytes.size() || count > (bytes.size() - start) / kShortestLine) return false;
  std::string_view previous;
  for (uint64_t i = 0; i < count; ++i) {
    const size_t end = bytes.find('\n', start);
    if (end == bytes.npos) return false;
    const std::string_view line = bytes.substr(start, end - start);
    const size_t tab = line.find('\t');
    if (tab == line.npos) return false;
    const KeyedLine keyed{line.substr(0, tab), line.substr(tab + 1), start};
    if ((i > 0 && keyed.key <= previous) || !take(keyed)) return false;
    previous = keyed.key;
    start = end + 1;
  }
  return start == bytes.size();
}

}  // namespace vrk::sssind
