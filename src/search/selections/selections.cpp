/*
 * Carries out the host's operations on selections: writing document lists, reading update lists,
 * merging, creating, renaming, deleting and listing files. The put methods check the list, split
 * it into batches and go through PutAndName, which reports a new file's path in the caller's
 * vib_name. Where an operation concerns the favourites, they are adjusted after the file. The
 * tables are members and outlast a call, so what List returned holds only until a later call
 * refills or frees them.
 */
#include "search/selections/selections.h"

#include <algorithm>

#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/text.h"
#include "search/combsps.h"
#include "search/selections/get.h"
#include "search/selections/put.h"
#include "search/selections/record_writer.h"

namespace vrk {
namespace {

// The path and title are views into `name`, which must outlive the request and keep its path
// unchanged until the put is done.
PutRequest RequestOf(const vib_name& name, uint16_t mode, VibFormat format) {
  return {
      .path = FieldText(name.path), .title = FieldText(name.title), .mode = mode, .format = format};
}

Result<std::string> PutAndName(Engine& engine, vib_name& name, const PutRequest& request,
                               const std::vector<Batch>& batches) {
  Result<std::string> put = PutSelection(engine, request, batches);
  // A path is brought back only when a create asked for a new name; otherwise name.path stays as
  // the caller gave it.
  const bool newly_named = request.mode == VRK_PUT_CREATE && request.path.empty();
  if (newly_named && !put.value.empty()) SetFieldText(name.path, put.value);
  return put;
}

/// A record cannot name such a database, so the put writes nothing rather than drop them.
bool NamesUnstorableDatabase(const DocumentList& list, uint16_t mode) {
  // The whole list is asked, because the batches leave out databases that are not open, and no
  // writer would refuse those. Short records carry no database number and pass. 19999 can be
  // stored and 20000 cannot.
  return mode <= VRK_PUT_REMOVE && mode != VRK_PUT_CREATE_SHORT &&
         std::ranges::any_of(list,
                             [](ENRec document) { return !FitsDatabaseField(document.database); });
}

bool IsFavouritesFolder(std::string_view folder) {
  std::string path = ToLower(folder);
  std::ranges::replace(path, '/', '\\');
  // The search starts at the second character, so "c:\favorites" matches and "\favorites" alone
  // does not. Folders below a matching one match too.
  return path.find("\\favorites", 1) != path.npos;
}

}  // namespace

Code Selections::Put(vib_name& name, const DocumentList& list, uint16_t mode) {
  if (NamesUnstorableDatabase(list, mode)) return VRK_WRITE_FAILED;
  PutRequest request = RequestOf(name, mode, VibFormat::kPlain);
  // When the path is a folder, the swap makes it the request's folder and leaves the path empty,
  // which asks for a new name.
  if (mode == VRK_PUT_CREATE && FolderExists(request.path)) std::swap(request.path, request.folder);
  const Result<std::string> put = PutAndName(
      engine_, name, request, BatchesByDatabase(engine_.databases, list, WithBase::kYes));

  if (mode == VRK_PUT_CREATE && !put.value.empty()) {
    FavorUpdate(favourites_, name, FavouriteChange::kAdd);
  }
  // Done whatever the put answered, as the refresh reads the count from the file itself.
  if (mode == VRK_PUT_APPEND_NEW) FavorUpdate(favourites_, name, FavouriteChange::kRefresh);
  // A file of bare numbers goes under a new name and is no favourite; the file that name.path
  // names is left as it was, and so is its favourite.
  return put.code;
}

Code Selections::PutUpdateList(vib_name& name, const DocumentList& list, uint16_t mode) {
  if (NamesUnstorableDatabase(list, mode)) return VRK_WRITE_FAILED;
  // Emptied only after the check, so a refused put leaves the side table as it was.
  side_table_ = std::string();
  const std::vector<Batch> batches = BatchesByDatabase(engine_.databases, list, WithBase::kNo);
  return PutAndName(engine_, name, RequestOf(name, mode, VibFormat::kExtended), batches).code;
}

Code Selections::PutWorkingList(vib_name& name, const DocumentList& list, uint16_t mode) {
  // Higher modes succeed without writing anything, even when the list names a database that cannot
  // be stored.
  if (mode > VRK_PUT_REPLACE) return VRK_OK;
  if (NamesUnstorableDatabase(list, mode)) return VRK_WRITE_FAILED;
  // Replacing passes the documents on singly, from the last to the first; the other modes group
  // them by database.
  const std::vector<Batch> batches =
      mode == VRK_PUT_REPLACE ? BatchesInReverse(engine_.databases, list)
                              : BatchesByDatabase(engine_.databases, list, WithBase::kYes);
  PutRequest request = RequestOf(name, mode, VibFormat::kPlain);
  request.keeps_on_base = true;
  return PutAndName(engine_, name, request, batches).code;
}

Result<DocumentList> Selections::GetUpdateList(std::string_view path, uint16_t mode) {
  // The qualified name reaches the free function, which this method would otherwise hide.
  return vrk::GetUpdateList(engine_, path, mode, side_table_);
}

Code Selections::MergeUpdateLists(std::string_view into, std::string_view from) {
  if (!FileExists(into) || !FileExists(from)) return VRK_OK;
  // Held from the first read on, so that what another process adds or removes meanwhile stays so.
  WriteLock lock = WriteLock::Take(into);
  if (!lock.permits_writing()) return CodeOf(lock);
  const Result<DocumentList> ours = GetUpdateList(into, VRK_SIDE_DATES);
  Result<DocumentList> theirs = GetUpdateList(from, VRK_SIDE_DATES);
  if (!theirs.ok()) return theirs.code;
  // With nothing in the target there is nothing to unite, and the other list goes on as it was
  // read.
  if (!ours.value.empty()) theirs.value = CombSps(engine_, VRK_OR, ours.value, theirs.value);
  // The lock goes along in `held`, so that the put works under it instead of taking one of its
  // own.
  const PutRequest request{
      .path = into, .mode = VRK_PUT_APPEND_NEW, .format = VibFormat::kExtended, .held = &lock};
  return PutSelection(engine_, request,
                      BatchesByDatabase(engine_.databases, theirs.value, WithBase::kNo))
      .code;
}

// On entry name.path is the folder, and on success it is the path of the new file. The favourite
// gets a count of zero through a copy, so the caller's name.count is not touched.
Code Selections::VibCreateEmpty(vib_name& name) {
  const Db_NPA* const database = engine_.databases.current();
  if (database == nullptr) return VRK_NO_CURRENT_DATABASE;
  if (!FolderExists(FieldText(name.path))) return VRK_FAILED;
  const Result<std::string> created =
      Db_Viborka::VibCreate(FieldText(name.title), database->paths().base, VibFormat::kPlain)
          .SaveUnderNewName(FieldText(name.path), database->header().update_number);
  if (!created.ok()) return created.code;
  SetFieldText(name.path, created.value);
  vib_name entry = name;
  entry.count = 0;
  return favourites_.Append(entry);
}

Code Selections::Rename(vib_name& name) {
  const Code code = VibSetTitle(FieldText(name.path), FieldText(name.title));
  // The favourite is found by its path, and a file that is no favourite is passed over.
  FavorUpdate(favourites_, name, FavouriteChange::kRefresh);
  return code;
}

void Selections::Delete(vib_name name) {
  // A deletion never fails, but it waits for a change in progress, which would bring the file back.
  const WriteLock lock = WriteLock::Take(FieldText(name.path));
  RemoveFile(FieldText(name.path));
  FavorUpdate(favourites_, name, FavouriteChange::kRemove);
}

// The folder is a copy, so its text outlasts the freeing of the tables even when the caller took
// it from one of their entries.
Result<vib_sps> Selections::List(std::string folder) {
  // Values in braces are evaluated from left to right, so the table is filled before View looks at
  // it. If filling fails, the table is empty and the view has no entries.
  if (IsFavouritesFolder(folder)) return {FavorListSps(favourites_, folder), favourites_.View()};
  FreeVibSpsTable();
  return {selection_list_.Fill(ScanSelections(folder)), selection_list_.View()};
}

// Pointers from an earlier view of the list end here; the favourites keep theirs.
void Selections::FreeVibSpsTable() {
  selection_list_.Free();
  side_table_ = std::string();
}

}  // namespace vrk
