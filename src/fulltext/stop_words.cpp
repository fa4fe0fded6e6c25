#include <string>
#include <unordered_set>

#include "fulltext/alphabet.h"
#include "platform/text.h"

namespace vrk {

bool IsStopWordEntry(std::string_view word) {
  // Every query word is asked about, so the list is read into a set once.
  static const std::unordered_set<std::string_view> entries = [] {
    std::unordered_set<std::string_view> set;
    for (std::string_view rest = kStopWords; !rest.empty();) {
      const size_t end = rest.find(';');
      if (end == std::string_view::npos) break;  // An entry is followed by ";".
      set.insert(rest.substr(0, end));
      rest.remove_prefix(end + 1);
    }
    return set;
  }();
  return entries.contains(word);
}

}  // namespace vrk
