/*
 * Moves a sort between list entries, which name a database and a record, and one range of global
 * numbers. Construction fixes the set of documents and the slots to read. Key collection then
 * filters each slot's field index by that set into one shared temporary index, and ListOf turns
 * ordered numbers back into entries.
 */
#include "search/sort/listed_documents.h"

#include <algorithm>

#include "engine/field_index.h"
#include "search/combsps.h"

namespace vrk {

ListedDocuments::ListedDocuments(Engine& engine, const DocumentList& list)
    : engine_(engine), numbering_(engine.databases), set_(numbering_.SetOf(list)) {
  for (const uint32_t database : GetNumBdFromSch(list)) {
    if (const auto slot = engine.databases.FindSlotByNum(database)) slots_.push_back(*slot);
  }
  std::ranges::sort(slots_);
}

std::string_view ListedDocuments::temp_folder() const {
  const Db_NPA* const current = engine_.databases.current();
  return current ? current->paths().temp_folder : std::string_view();
}

DocumentList ListedDocuments::ListOf(const NumberList& globals) const {
  DocumentList documents(globals.size());
  std::ranges::transform(globals, documents.begin(), [&](uint32_t global) {
    const size_t slot = numbering_.SlotOf(global);
    // Records count from 1 and offsets from 0: in a slot that starts at global 100, global 104 is
    // record 5.
    return ENRec{engine_.databases.slots()[slot].number, global - numbering_.FirstOfSlot(slot) + 1};
  });
  return documents;
}

bool ListedDocuments::AddSortKeys(size_t slot, const IndexedField& field, SortIndex& sorted) const {
  const Db_NPA& database = *engine_.databases.slots()[slot].database;
  const std::unique_ptr<BtIndex> index = OpenFieldIndex(engine_.btree, database, field);
  if (!index) return !engine_.btree.met_damage();
  const uint32_t first = numbering_.FirstOfSlot(slot);
  index->WalkFrom(index->BtNextKey(), [&](BtItem item) {
    const uint32_t offset = RecordOf(item.reference) - 1;
    // Record 0 wraps to the largest offset and fails the bound, which also keeps a number past the
    // last record from reaching the next slot's documents.
    if (TagOf(item.reference) == 0 && offset < database.record_count() &&
        set_.GetBit(first + offset)) {
      sorted.Add(item.key, first + offset);
    }
    return true;
  });
  return !index->failed();
}

}  // namespace vrk
