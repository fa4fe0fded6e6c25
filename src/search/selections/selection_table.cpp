/*
 * Lists the selection files of a folder and keeps them in tables that the host reads through an
 * array of pointers. ScanSelections finds the files, Fill and Append copy them into a table, and
 * View hands out the pointers. The pointer at each place belongs to the entry at the same place,
 * which holds only while the entries are never reallocated. FavorUpdate adjusts a single favourite
 * after its file has changed.
 */
#include "search/selections/selection_table.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"
#include "search/selections/selection_file.h"

namespace vrk {
namespace {

vib_name EntryOf(std::string_view path, std::string_view title, uint32_t count) {
  vib_name entry{.count = count};
  SetFieldText(entry.path, path);
  SetFieldText(entry.title, title);
  return entry;
}

bool ComesBefore(const vib_name& a, const vib_name& b) {
  const int by_title = Collate(FieldText(a.title), FieldText(b.title));
  return (by_title != 0 ? by_title : Collate(FieldText(a.path), FieldText(b.path))) < 0;
}

}  // namespace

std::vector<vib_name> ScanSelections(std::string_view folder) {
  std::vector<vib_name> entries;
  for (const std::string& name : ListFolder(folder)) {
    if (!ToLower(name).starts_with("vib")) continue;
    const std::string path = JoinPath(folder, name);
    if (const std::optional<VibHeader> header = ReadVibHeader(path)) {
      entries.push_back(EntryOf(path, FieldText(header->title), header->count));
    }
  }
  return entries;
}

Code VibReadCount(vib_name& name) {
  const std::string_view path = FieldText(name.path);
  if (const std::optional<VibHeader> header = ReadVibHeader(path)) {
    name.count = header->count;
    return VRK_OK;
  }
  // Opening the file again tells one of another kind, which is accepted with its old count, from
  // one that does not open.
  return File::Open(path) ? VRK_OK : VRK_FILE_MISSING;
}

Code SelectionTable::Fill(std::vector<vib_name> entries) {
  Free();
  if (entries.size() > limit_) return VRK_NO_MEMORY;
  for (const vib_name& entry : entries) Append(entry);
  return VRK_OK;
}

Code SelectionTable::Append(const vib_name& entry) {
  if (size() == limit_) {
    Free();
    return VRK_NO_MEMORY;
  }
  // Room for the whole limit is taken with the first entry, so later ones never move the array and
  // pointers already handed out stay good.
  entries_.reserve(limit_);
  pointers_.reserve(limit_);
  pointers_.push_back(
      &entries_.emplace_back(EntryOf(FieldText(entry.path), FieldText(entry.title), entry.count)));
  return VRK_OK;
}

void SelectionTable::Remove(const vib_name& entry) {
  // The entry must lie in this table, as its place is worked out from its address. Removing entry
  // 1 of 0 to 3 moves entries 2 and 3 to places 1 and 2, where pointers already stand, so only the
  // last pointer goes.
  entries_.erase(entries_.begin() + (&entry - entries_.data()));
  pointers_.back() = nullptr;
  pointers_.pop_back();
}

void SelectionTable::Free() { *this = SelectionTable(limit_); }

vib_name* SelectionTable::Find(std::string_view path) {
  const auto found = std::ranges::find_if(entries_, [&](const vib_name& entry) {
    return EqualsIgnoringCase(FieldText(entry.path), path);
  });
  return found == entries_.end() ? nullptr : &*found;
}

vib_sps SelectionTable::View() {
  return {static_cast<uint16_t>(size()), entries_.empty() ? nullptr : pointers_.data()};
}

Code FavorListSps(SelectionTable& favourites, std::string_view folder) {
  std::vector<vib_name> entries = ScanSelections(folder);
  std::ranges::stable_sort(entries, ComesBefore);
  return favourites.Fill(std::move(entries));
}

void FavorUpdate(SelectionTable& favourites, vib_name& name, FavouriteChange change) {
  if (change == FavouriteChange::kAdd) {
    // At 2047 favourites the sum reaches 2048 and the addition is dropped, because Append on a
    // full table would empty it.
    if (favourites.size() + 1 >= SelectionTable::kMaxFavourites) return;
    VibReadCount(name);
    favourites.Append(name);
    return;
  }
  vib_name* const entry = favourites.Find(FieldText(name.path));
  if (entry == nullptr) return;
  if (change == FavouriteChange::kRemove) return favourites.Remove(*entry);
  // The entry is then overwritten in place and keeps its own spelling of the path, so the host's
  // pointer to it stays good.
  VibReadCount(name);
  *entry = EntryOf(FieldText(entry->path), FieldText(name.title), name.count);
}

}  // namespace vrk
