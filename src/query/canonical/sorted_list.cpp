#include "query/canonical/sorted_list.h"

#include <algorithm>

#include "platform/file_system.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk {

std::optional<SortedList> SortedList::Read(std::string_view path) {
  SortedList list;
  if (!FileExists(path)) return list;
  const std::optional<std::string> content = ReadWholeFile(path, kWordListLimit);
  if (!content) return std::nullopt;
  for (const std::string_view line : SplitLines(*content)) list.Add(line);
  return list;
}

bool SortedList::Save(std::string_view path) const {
  std::string content;
  for (const std::string& text : texts_) content += text + "\r\n";
  return ReplaceWholeFile(path, content);
}

const std::string* SortedList::FindByPrefix(const std::string& prefix) const {
  const auto found =
      std::find_if(texts_.lower_bound(prefix), texts_.end(),
                   [&](const std::string& text) { return text.starts_with(prefix); });
  return found == texts_.end() ? nullptr : &*found;
}

void MultiFormLists::Add(std::string_view forms) {
  const size_t bars = std::ranges::count(forms, '|');
  if (bars > 0) lists_[std::min(bars, lists_.size()) - 1].Add(forms);
}

void MultiFormLists::Save() const {
  for (size_t i = 0; i < lists_.size(); ++i) lists_[i].Save(kFiles[i]);
}

}  // namespace vrk
