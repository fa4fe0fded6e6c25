// The documents that a sort works on, and their keys.
#pragma once

#include <string_view>
#include <vector>

#include "engine/bitset.h"
#include "engine/engine.h"
#include "engine/field_table.h"
#include "engine/numbering.h"
#include "search/sort/sort_index.h"

namespace vrk {

/// The documents of a list that exist, as a set of global numbers.
class ListedDocuments {
 public:
  ListedDocuments(Engine& engine, const DocumentList& list);

  const Bitset& set() const { return set_; }

  /// Where temporary indexes are made.
  std::string_view temp_folder() const;

  /// The documents of some global numbers, named as lists name their databases.
  DocumentList ListOf(const NumberList& globals) const;

  /// Calls `visit(BtItem)` for every value by which a listed document sorts in `field`, in key
  /// order; the item's reference is the global number. A database without the index has no values.
  /// False when an index is damaged or the temporary one fails.
  template <typename Visit>
  [[nodiscard]] bool ForEachValue(const IndexedField& field, bool descending, Visit visit) const {
    SortIndex sorted(temp_folder(), field.key.length, field.key.type);
    for (const size_t slot : slots_) {
      if (!AddSortKeys(slot, field, sorted)) return false;
    }
    return sorted.ForEach(descending, visit);
  }

 private:
  bool AddSortKeys(size_t slot, const IndexedField& field, SortIndex& sorted) const;

  Engine& engine_;
  GlobalNumbering numbering_;
  Bitset set_;
  std::vector<size_t> slots_;  ///< of the open databases that the list names, ascending
};

}  // namespace vrk
