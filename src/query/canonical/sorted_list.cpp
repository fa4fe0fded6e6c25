/*
 * Writes sorted lists to files, finds a text by its beginning, and deals joined dictionary forms
 * out to four lists by their number.
 */
#include "query/canonical/sorted_list.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk {

namespace {

std::string Lines(const SortedList& list) {
  std::string content;
  list.ForEach([&](const std::string& text) { content.append(text).append("\r\n"); });
  return content;
}

}  // namespace

bool SortedList::Save(std::string_view path) const { return ReplaceWholeFile(path, Lines(*this)); }

bool SortedList::Save(WriteLock& file) const { return ReplaceWholeFile(file, Lines(*this)); }

const std::string* SortedList::FindByPrefix(const std::string& prefix) const {
  // The set's order disregards case but starts_with does not, so the search runs on past texts
  // that differ in case; without a match it goes to the end.
  const auto found =
      std::find_if(texts_.lower_bound(prefix), texts_.end(),
                   [&](const std::string& text) { return text.starts_with(prefix); });
  return found == texts_.end() ? nullptr : &*found;
}

void MultiFormLists::Add(std::string_view forms) {
  const size_t bars = std::ranges::count(forms, '|');
  // One bar means two forms and goes to canon_2.txt; six bars are cut to 4, which is index 3,
  // canon_many.txt.
  if (bars > 0) lists_[std::min(bars, lists_.size()) - 1].Add(forms);
}

bool MultiFormLists::Save() const {
  bool saved = true;
  for (size_t i = 0; i < lists_.size(); ++i) saved &= lists_[i].Save(kFiles[i]);
  return saved;
}

}  // namespace vrk
