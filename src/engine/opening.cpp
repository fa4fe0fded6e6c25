/*
 * Opens a single database or a whole installation, and decides which index faults refuse a
 * database and which only give a warning. OpenInstallation checks the list, opens the base
 * database, then passes the other entries through OpenListed to OpenDatabase, and collects their
 * codes. OpenDatabase stores the index configuration in the engine before the checks, because
 * these read it from there.
 */
#include "engine/opening.h"

#include <algorithm>

#include "engine/index_checks.h"
#include "platform/cp1251.h"
#include "platform/file_system.h"
#include "platform/message.h"
#include "platform/temporary.h"
#include "platform/text.h"

namespace vrk {
namespace {

bool StaysOpen(Code code) {
  return code == VRK_OK || code == VRK_TEXT_INDEX_OUTDATED || code == VRK_TEXT_INDEX_MISSING;
}

IndexState FieldIndexState(Engine& engine, const Db_NPA& database) {
  if (!engine.index_config.UsesFullTextLibrary()) {
    return CheckIndexDates(engine.btree, database).state;
  }
  const auto [state, field] = CheckFieldIndexes(database, engine.index_config.type);
  // A state other than kCurrent comes with a field, so the pointer may be followed once the state
  // is known to be kMissing.
  const bool lacks_sort_index =
      state == IndexState::kMissing && (field->name == "Komb_vod" || field->name == "Ur_s_org");
  engine.sort_index_fault |= lacks_sort_index;
  // An outdated index, or a missing sort index, is tolerated when the bank records the header's
  // update number. If both are 41 and ".vod" is missing, the database opens, yet sort_index_fault
  // is set.
  const bool excused = (lacks_sort_index || state == IndexState::kOutdated) &&
                       database.header().update_number == database.bank().field_index_update;
  return excused ? IndexState::kCurrent : state;
}

Code TextIndexWarning(Engine& engine, const Db_NPA& database) {
  if (!engine.index_config.UsesFullTextLibrary()) return VRK_OK;
  const TextIndexState state = CheckTextIndexes(database, engine.index_config.type);
  // A missing text index is not excused by matching update numbers; an outdated one is, and so is
  // a wrong type.
  const bool excused = state != TextIndexState::kMissing &&
                       database.header().update_number == database.bank().text_index_update;
  if (state == TextIndexState::kCurrent || excused) return VRK_OK;
  engine.text_index_fault = true;
  if (state == TextIndexState::kWrongType) {
    ShowMessage("Неверный TypeIdx установлен в ini-файле "_cp, kEngineCaption);
  }
  return state == TextIndexState::kMissing ? VRK_TEXT_INDEX_MISSING : VRK_TEXT_INDEX_OUTDATED;
}

void OpenBase(Engine& engine, std::span<const ListedDatabase> listed) {
  const auto entry = std::ranges::find(listed, VRK_DB_BASE, &ListedDatabase::number);
  if (entry == listed.end()) return;
  auto base = std::make_unique<Db_NPA>(engine.cards);
  // A base that fails to open is replaced by null, and OpenListed then turns VRK_DB_ON_BASE away.
  if (base->OpenAsBase(entry->ini_path) != VRK_OK) base.reset();
  engine.databases.SetBase(std::move(base));
}

Code OpenListed(Engine& engine, uint16_t number, const std::string& ini_path) {
  OpenSet& databases = engine.databases;
  // A database that is already open counts as success and takes no second slot.
  if (databases.FindSlotByPath(ini_path)) return VRK_OK;
  if (databases.full()) return VRK_NO_SLOT;
  auto database = std::make_unique<Db_NPA>(engine.cards);
  const Code code = OpenDatabase(engine, *database, ini_path);
  if (!StaysOpen(code)) return code;
  if (number == VRK_DB_ON_BASE && code == VRK_OK &&
      (!databases.base() || databases.Find(VRK_DB_ON_BASE))) {
    return VRK_FILE_MISSING;
  }
  databases.Add({std::move(database), number, ini_path});
  return code;
}

/// Leaves the first database current and freshly opened, and the card empty.
void SelectFirst(Engine& engine) {
  OpenSet& databases = engine.databases;
  if (databases.full()) {
    databases.SelectSlot(kMaxDatabases - 1);
  } else if (Db_NPA* first = databases.SelectSlot(0)) {
    first->OpenBd(databases.slots().front().ini_path);
    engine.cards.ClearCard();
  }
}

}  // namespace

Code OpenDatabase(Engine& engine, Db_NPA& database, std::string_view ini_path) {
  if (const Code code = database.OpenBd(ini_path); code != VRK_OK) return code;
  engine.index_config = ReadIndexConfig(ini_path);
  if (const IndexState state = FieldIndexState(engine, database); state != IndexState::kCurrent) {
    // Closed here because a caller may go on holding the object after the refusal.
    database.CloseBd();
    return state == IndexState::kMissing ? VRK_INDEX_MISSING : VRK_INDEX_OUTDATED;
  }
  database.deleted_count.reset();
  return TextIndexWarning(engine, database);
}

Result<DocumentList> OpenInstallation(Engine& engine, const TIniFile& main_ini) {
  const std::vector<ListedDatabase> listed = ReadDatabaseList(main_ini);
  const std::string root = ReadRootFolder(main_ini);
  if (listed.empty()) return {VRK_BAD_DATABASE_LIST};
  if (!FolderExists(LinguisticFolder(root))) return {VRK_NO_LINGUISTIC_FOLDER};
  // One entry without a number rejects the whole list. The loop below dereferences the numbers and
  // relies on this. Up to here the engine is unchanged.
  if (std::ranges::any_of(listed, [](const ListedDatabase& entry) { return !entry.number; })) {
    return {VRK_BAD_DATABASE_LIST};
  }

  engine.main_ini = main_ini;
  // The base must come before the list, since OpenListed looks for it when it meets
  // VRK_DB_ON_BASE.
  OpenBase(engine, listed);
  DocumentList errors;
  for (const auto& [ini_path, number] : listed) {
    const Code code = number == VRK_DB_BASE ? VRK_OK : OpenListed(engine, *number, ini_path);
    // The pair holds a database number and a code in place of a record. Warnings are listed too,
    // so a database with an outdated text index is open and still makes the result
    // VRK_OPENED_WITH_ERRORS.
    if (code != VRK_OK) errors.push_back({*number, static_cast<uint32_t>(code)});
  }
  SelectFirst(engine);

  engine.writable = IsWritable(root);
  const bool any_open = engine.databases.current() != nullptr;
  if (any_open) engine.root_folder = root;
  return {any_open && errors.empty() ? VRK_OK : VRK_OPENED_WITH_ERRORS, std::move(errors)};
}

bool IsWritable(std::string_view root_folder) {
  // Tests by really creating a file in the database folder; only the success of that counts.
  return TemporaryFile::Create(Concat(root_folder, "\\database\\WrMode.fl")).has_value();
}

}  // namespace vrk
