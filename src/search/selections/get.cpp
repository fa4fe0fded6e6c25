/*
 * Reads a stored selection back into documents by resolving its records against each open database
 * in turn. ReadOne does this for one database and can drop deleted records; ReadAll repeats it
 * over the slots and, if asked, the base database, and keeps each record's position in the file.
 * The public functions differ in the format they open, in the rules they pass and in what they do
 * with those positions, which serve to build a side table or to restore an order across databases.
 */
#include "search/selections/get.h"

#include <algorithm>
#include <functional>

#include "engine/field_index.h"
#include "search/selections/resolution.h"

namespace vrk {
namespace {

/// How a kind of list is read.
struct ReadRules {
  bool keeps_deleted = false;  ///< but never those of the base database
  bool reads_base = false;
};

struct Entry {
  size_t position;  ///< in the file
  ENRec document;
};

using Entries = std::vector<Entry>;

using Opened = Result<std::optional<Db_Viborka>>;

Result<std::vector<ResolvedRecord>> ReadOne(Engine& engine, const Db_NPA& database,
                                            const Opened& selection, bool keeps_deleted) {
  // Callers pass the opened file on unchecked, so a failure to open it surfaces here, once for
  // each database.
  if (!selection.ok()) return {selection.code};
  auto found = VibGetList(engine.btree, *selection.value, database);
  // With nothing found there is nothing to filter, and the deleted records are not read.
  if (keeps_deleted || found.value.empty()) return found;
  const Result<Bitset> deleted = DeletedRecords(engine.btree, database);
  if (!deleted.ok()) return {deleted.code};
  std::erase_if(found.value,
                [&](ResolvedRecord one) { return deleted.value.HasRecord(one.record); });
  return found;
}

NumberList RecordNumbers(const std::vector<ResolvedRecord>& found) {
  NumberList records;
  for (const ResolvedRecord one : found) records.push_back(one.record);
  return records;
}

Result<Entries> ReadAll(Engine& engine, const Opened& selection, ReadRules rules) {
  Result<Entries> all;
  const auto read = [&](const Db_NPA& database, uint16_t number, bool keeps_deleted) {
    const auto found = ReadOne(engine, database, selection, keeps_deleted);
    for (const auto [position, record] : found.value)
      all.value.push_back({position, {number, record}});
    // Overwritten by each database, as are the engine's result numbers below, while the documents
    // accumulate.
    all.code = found.code;
    engine.results.numbers = RecordNumbers(found.value);
  };
  OpenSet& databases = engine.databases;
  for (size_t slot = 0; slot < databases.slots().size(); ++slot) {
    read(*databases.SelectSlot(slot), databases.slots()[slot].number, rules.keeps_deleted);
  }
  if (rules.reads_base && databases.IsBasePaired()) {
    // Deleted records are dropped here even when the rules keep them for the other databases.
    read(*databases.base(), VRK_DB_BASE, false);
    // Leaves the first slot current, and not the base database.
    databases.SelectSlot(0);
  }
  return all;
}

Result<DocumentList> Documents(const Result<Entries>& entries) {
  Result<DocumentList> documents{entries.code};
  for (const Entry& entry : entries.value) documents.value.push_back(entry.document);
  return documents;
}

// `when_empty` supplies both the default and the width of the cell, so `text` must not be longer.
// The update "5" with the default "00000" becomes "5" and four zero bytes.
void AppendCell(std::string& table, std::string_view text, std::string_view when_empty) {
  if (text.empty()) text = when_empty;
  table.append(text).append(when_empty.size() - text.size(), '\0');
}

/// Hosts get 22 bytes for each record of the file, filled up with "0" and terminated.
std::string SideTable(const Db_Viborka& selection, const Entries& entries, uint16_t mode) {
  constexpr size_t kBytesPerRecord = 22;
  std::string table;
  // Cells follow the order of the documents returned, database by database, and not that of the
  // file.
  for (const Entry& entry : entries) {
    const VibRecord record = selection[entry.position];
    if (mode == VRK_SIDE_DATES) AppendCell(table, record.date, "00/00/0000");
    if (mode == VRK_SIDE_NUMBERS) AppendCell(table, record.update, "00000");
  }
  // The string's own terminator is the last byte: 3 records need 66 bytes, so 65 characters are
  // stored. Three dates take 30 of them, and "0" fills the rest. The selection must not be empty,
  // or the subtraction would wrap around.
  table.resize(std::max(table.size(), kBytesPerRecord * selection.size() - 1), '0');
  return table;
}

}  // namespace

Result<NumberList> GetSelectionOf(Engine& engine, const Db_NPA& database, std::string_view path) {
  const auto found =
      ReadOne(engine, database, Db_Viborka::VibOpenRead(path, VibFormat::kPlain), false);
  return {found.code, RecordNumbers(found.value)};
}

Result<DocumentList> GetSelection(Engine& engine, std::string_view path) {
  return Documents(
      ReadAll(engine, Db_Viborka::VibOpenRead(path, VibFormat::kPlain), {.reads_base = true}));
}

Result<DocumentList> GetUpdateList(Engine& engine, std::string_view path, uint16_t mode,
                                   std::string& side_table) {
  const bool extended = mode != VRK_SIDE_NONE;
  const Opened selection =
      Db_Viborka::VibOpenRead(path, extended ? VibFormat::kExtended : VibFormat::kPlain);
  // Only a plain list keeps its deleted documents; with a side table they are left out of both the
  // list and the table.
  const Result<Entries> entries = ReadAll(engine, selection, {.keeps_deleted = !extended});
  // Keeps an empty selection away from SideTable, which needs at least one record.
  const bool has_table = extended && selection.value && selection.value->size() > 0;
  side_table = has_table ? SideTable(*selection.value, entries.value, mode) : "";
  return Documents(entries);
}

Result<DocumentList> GetWorkingList(Engine& engine, std::string_view path) {
  Result<Entries> entries = ReadAll(engine, Db_Viborka::VibOpenRead(path, VibFormat::kPlain),
                                    {.keeps_deleted = true, .reads_base = true});
  // ReadAll delivers the entries grouped by database, so the file's order has to be restored from
  // the positions. Entries of equal position stay in slot order.
  std::ranges::stable_sort(entries.value, std::greater(), &Entry::position);
  return Documents(entries);
}

}  // namespace vrk
