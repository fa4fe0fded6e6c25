// The tables in which the host reads the selections of a folder, and the favourites.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/result.h"

namespace vrk {

/// The selection files of a folder, by name.
std::vector<vib_name> ScanSelections(std::string_view folder);

/// Sets the count from the file's header, and leaves it for a file of another kind.
/// VRK_FILE_MISSING when the file does not open.
Code VibReadCount(vib_name& name);

/// Owns the entries, which stay where they are until the table is refilled or emptied. An
/// operation that would pass the limit empties the table and answers VRK_NO_MEMORY.
class SelectionTable {
 public:
  static constexpr size_t kMaxSelections = 1024;
  static constexpr size_t kMaxFavourites = 2048;

  explicit SelectionTable(size_t limit) : limit_(limit) {}

  Code Fill(std::vector<vib_name> entries);
  Code Append(const vib_name& entry);
  void Remove(const vib_name& entry);
  void Free();

  /// The first entry with that path, in any letter case; null when there is none.
  vib_name* Find(std::string_view path);

  size_t size() const { return entries_.size(); }
  vib_sps View();

 private:
  size_t limit_;
  std::vector<vib_name> entries_;
  std::vector<vib_name*> pointers_;
};

/// Fills the favourites from a folder, ordered by title and then by path.
Code FavorListSps(SelectionTable& favourites, std::string_view folder);

enum class FavouriteChange { kAdd, kRefresh, kRemove };

/// Keeps the favourites in step with a change to a file. Adding and refreshing also bring
/// `name.count` up to date.
void FavorUpdate(SelectionTable& favourites, vib_name& name, FavouriteChange change);

}  // namespace vrk
