// What the host does with its stored lists, and the tables that it reads in place.
#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "search/selections/selection_table.h"

namespace vrk {

/// A put that creates a file under a new name leaves that name in `name.path`.
class Selections {
 public:
  explicit Selections(Engine& engine) : engine_(engine) {}

  Code Put(vib_name& name, const DocumentList& list, uint16_t mode);
  Code PutUpdateList(vib_name& name, const DocumentList& list, uint16_t mode);
  Code PutWorkingList(vib_name& name, const DocumentList& list, uint16_t mode);

  /// Reads a list with text updates, and replaces the side table.
  Result<DocumentList> GetUpdateList(std::string_view path, uint16_t mode);

  /// Null when there is none.
  char* side_table() { return side_table_.empty() ? nullptr : side_table_.data(); }

  /// Adds to one list with text updates the documents of another that it lacks.
  Code MergeUpdateLists(std::string_view into, std::string_view from);

  /// Creates a selection without documents in the folder `name.path`, as a favourite.
  Code VibCreateEmpty(vib_name& name);
  Code Rename(vib_name& name);
  void Delete(vib_name name);

  /// Fills the favourites from a favourites folder, and the selection list from any other.
  Result<vib_sps> List(std::string folder);
  vib_sps favourites() { return favourites_.View(); }

  /// Frees the selection list and the side table; frees the favourites.
  void FreeVibSpsTable();
  void FreeFavorTable() { favourites_.Free(); }

 private:
  Engine& engine_;
  SelectionTable selection_list_{SelectionTable::kMaxSelections};
  SelectionTable favourites_{SelectionTable::kMaxFavourites};
  std::string side_table_;
};

}  // namespace vrk
