/*
 * Writes documents into a stored selection. The callers' list is first split into batches that
 * each belong to one source, either grouped by database or singly in reverse order. PutSelection
 * then locks the file if it has a name already, creates or reads the selection, lets one editor
 * apply the batches in memory and saves once at the end. A failure on the way therefore returns
 * before the file is written.
 */
#include "search/selections/put.h"

#include <ranges>

#include "search/combsps.h"
#include "search/selections/editor.h"

namespace vrk {
namespace {

bool Creates(uint16_t mode) { return mode == VRK_PUT_CREATE || mode == VRK_PUT_CREATE_SHORT; }

/// The mode of every batch after the first.
uint16_t FollowingMode(uint16_t mode) {
  // Creating and replacing clear the selection, so repeating them would wipe out the batches
  // before. A replacement in three batches runs as replace, append, append.
  return mode == VRK_PUT_APPEND_NEW || mode == VRK_PUT_REMOVE ? mode : uint16_t{VRK_PUT_APPEND};
}

/// The base database has no cards, so it never stays the current one.
Db_NPA& SelectSource(OpenSet& databases, const Batch& batch) {
  if (batch.source != Batch::kBaseSource) return *databases.SelectSlot(batch.source);
  // Makes the first slot current while the records still come from the base database.
  databases.SelectSlot(0);
  return *databases.base();
}

std::optional<Db_Viborka> StartSelection(const PutRequest& request, const Db_NPA& first) {
  if (Creates(request.mode)) {
    const bool is_short = request.mode == VRK_PUT_CREATE_SHORT;
    return Db_Viborka::VibCreate(request.title, first.paths().base,
                                 is_short ? VibFormat::kShort : request.format);
  }
  std::optional<Db_Viborka> held = Db_Viborka::VibOpenRead(request.path, request.format).value;
  // A replacement drops the old records anyway, so it alone may meet a file of the other format.
  // The file must still open, even for that.
  if (held && held->holds_other_format() && request.mode != VRK_PUT_REPLACE) return std::nullopt;
  return held;
}

/// Whether the put writes a file under a name that nothing bears yet.
bool NamesNewFile(const PutRequest& request) {
  // A short creation gets a new name even if a path is given; an ordinary one with a path writes
  // to that path and needs its lock.
  return request.mode == VRK_PUT_CREATE_SHORT ||
         (request.mode == VRK_PUT_CREATE && request.path.empty());
}

Result<std::string> Save(const Db_Viborka& selection, const PutRequest& request,
                         const Db_NPA& first, WriteLock* lock) {
  if (NamesNewFile(request)) {
    return selection.SaveUnderNewName(request.folder, first.header().update_number);
  }
  // `lock` is null only for a new file, which has returned above.
  const Code code = selection.Save(*lock);
  return {code, std::string(code == VRK_OK ? request.path : "")};
}

}  // namespace

std::vector<Batch> BatchesByDatabase(const OpenSet& databases, const DocumentList& list,
                                     WithBase with_base) {
  std::vector<Batch> batches;
  for (size_t slot = 0; slot < databases.slots().size(); ++slot) {
    batches.push_back({slot, RecordsOf(list, databases.slots()[slot].number)});
  }
  if (with_base == WithBase::kYes && databases.IsBasePaired()) {
    batches.push_back({Batch::kBaseSource, RecordsOf(list, VRK_DB_BASE)});
  }
  // Databases without documents in the list drop out, so the first batch is one that has records
  // to put.
  std::erase_if(batches, [](const Batch& batch) { return batch.records.empty(); });
  return batches;
}

std::vector<Batch> BatchesInReverse(const OpenSet& databases, const DocumentList& list) {
  std::vector<Batch> batches;
  // One batch per document, because grouping would lose the order across databases. Documents 1 of
  // A, 2 of B and 3 of A become the batches A3, B2, A1.
  for (const ENRec document : list | std::views::reverse) {
    const bool in_base = document.database == VRK_DB_BASE && databases.IsBasePaired();
    const auto source = in_base ? Batch::kBaseSource : databases.FindSlotByNum(document.database);
    // A document whose database has no open slot is left out.
    if (source) batches.push_back({*source, {document.record}});
  }
  return batches;
}

Result<std::string> PutSelection(Engine& engine, const PutRequest& request,
                                 const std::vector<Batch>& batches) {
  if (batches.empty() || request.mode > VRK_PUT_REMOVE) return {};
  // The file is held from before it is read until it is replaced, so that no other process's
  // change comes in between and is lost.
  std::optional<WriteLock> own;
  WriteLock* lock = request.held;
  // A lock held by the caller is used as it is and stays the caller's; one taken here lasts until
  // this function returns. For a new name `lock` stays null.
  if (lock == nullptr && !NamesNewFile(request)) lock = &own.emplace(WriteLock::Take(request.path));
  if (lock != nullptr && !lock->permits_writing()) return {CodeOf(*lock)};

  // The source of the first batch also supplies the base path for a new selection and the update
  // number for a new file name.
  const Db_NPA& first = SelectSource(engine.databases, batches.front());
  std::optional<Db_Viborka> selection = StartSelection(request, first);
  if (!selection) return {VRK_FILE_MISSING};

  SelectionEditor editor(engine, *selection, request.keeps_on_base);
  uint16_t mode = request.mode;
  for (const Batch& batch : batches) {
    const Code code = editor.VibPutMode(mode, SelectSource(engine.databases, batch), batch.records);
    if (code != VRK_OK) return {code};
    // Changes the mode after the first batch, once any clearing has been done.
    mode = FollowingMode(mode);
  }
  return Save(*selection, request, first, lock);
}

}  // namespace vrk
