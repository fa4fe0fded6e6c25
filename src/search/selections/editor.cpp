/*
 * Changes a selection in memory by appending, replacing or removing the records of one database
 * per call. Appending goes through a writer that is made once per database and kept for later
 * calls, after the selection has been read against that database. Whatever can fail comes before
 * the first change to the selection or, when appending only new records, is undone afterwards.
 * Saving the selection is left to the caller.
 */
#include "search/selections/editor.h"

#include <algorithm>
#include <vector>

#include "engine/bitset.h"
#include "engine/field_table.h"
#include "engine/words.h"
#include "platform/path.h"
#include "platform/temporary.h"
#include "search/selections/resolution.h"

namespace vrk {
namespace {

constexpr WriterStyle kCreating = {.lower_case = false, .on_base_as_base = true};
constexpr WriterStyle kAppendingNew = {.lower_case = true, .on_base_as_base = true};
constexpr WriterStyle kAppending = {.lower_case = true, .on_base_as_base = false};

/// The temporary index of the registration numbers that a selection holds.
constexpr std::string_view kIndexName = "held.id1";

}  // namespace

Code SelectionEditor::VibPutMode(uint16_t mode, Db_NPA& database,
                                 std::span<const uint32_t> records) {
  // Removal describes no records, so it goes ahead without a writer.
  if (mode == VRK_PUT_REMOVE) return Remove(database, records);
  const auto [code, writer] = WriterFor(database);
  if (code != VRK_OK) return code;
  if (mode == VRK_PUT_APPEND_NEW) return AppendNew(*writer, database, records);
  // Modes other than the two that append start from an empty selection. This must follow
  // WriterFor, which reads the old contents and may fail; clearing earlier would lose them.
  if (mode != VRK_PUT_APPEND) selection_.Clear();
  Append(*writer, records, StyleOf(mode == VRK_PUT_APPEND ? kAppending : kCreating));
  return VRK_OK;
}

WriterStyle SelectionEditor::StyleOf(WriterStyle style) const {
  // `keeps_on_base_` can switch this option off but not on, so kAppending stays as it is.
  style.on_base_as_base &= !keeps_on_base_;
  return style;
}

/// Before a database first writes, it reads the selection: that proves its index sound, so that
/// the records can be read back, and reports its missing documents.
Result<RecordWriter*> SelectionEditor::WriterFor(Db_NPA& database) {
  // The result is kept even when it is a failure, so a database that failed once returns the same
  // code on later calls. Map entries do not move, so the pointer handed out stays valid as other
  // databases are added.
  const auto [entry, is_new] = writers_.try_emplace(&database);
  auto& writer = entry->second;
  if (is_new) {
    writer.code = VibGetList(engine_.btree, selection_, database).code;
    if (writer.ok()) writer = RecordWriter::For(engine_, database, selection_.format());
  }
  return {writer.code, writer.ok() ? &*writer.value : nullptr};
}

void SelectionEditor::Append(RecordWriter& writer, std::span<const uint32_t> records,
                             WriterStyle style) {
  for (const uint32_t record : records) selection_.Append(writer.Describe(record, style));
}

Code SelectionEditor::AppendNew(RecordWriter& writer, const Db_NPA& database,
                                std::span<const uint32_t> records) {
  const WriterStyle style = StyleOf(kAppendingNew);
  const std::string own_field = writer.DatabaseField(style);
  std::vector<std::pair<std::string, uint32_t>> held;
  for (uint32_t i = 0; i < selection_.size(); ++i) {
    const VibRecord record = selection_[i];
    // A record may refer to this database in either way, and both count as held.
    if (record.database == own_field || NamesDatabase(record, database)) {
      held.emplace_back(LowerFirstWord(record.reg_num), i + 1);
    }
  }
  // Gives the index its keys in ascending order, equal ones by position.
  std::ranges::sort(held);

  // The index lives in a private folder, so that nothing of it can stay behind in the user's.
  const std::optional<TemporaryFolder> folder = TemporaryFolder::Create();
  // Declared in this order so that the index is destroyed first, then its file, then the folder
  // around them.
  std::optional<TemporaryFile> file;
  if (folder) file = TemporaryFile::Create(JoinPath(folder->path(), kIndexName));
  const auto index = file ? engine_.btree.BtCreateIndex(*file, Field("Reg_num").key) : nullptr;
  if (!index) return VRK_FILE_MISSING;
  for (const auto& [reg_num, position] : held) index->BtInsertKey(reg_num, position);

  // What is appended does not enter the index: a document listed twice is appended twice.
  const size_t old_size = selection_.size();
  for (const uint32_t record : records) {
    const VibRecord described = writer.Describe(record, style);
    if (!index->BtFindKey(described.reg_num)) selection_.Append(described);
  }
  // A failed lookup looks like a number that is not held, so the records appended on its word are
  // taken back. With 5 records before and 2 appended, positions 5 and 6 go.
  if (!index->failed()) return VRK_OK;
  selection_.RemoveIf([&](size_t position) { return position >= old_size; });
  return VRK_WRITE_FAILED;
}

Code SelectionEditor::Remove(const Db_NPA& database, std::span<const uint32_t> records) {
  const auto held = VibGetList(engine_.btree, selection_, database);
  if (!held.ok()) return held.code;
  const Bitset listed = Bitset::OfRecords(database.record_count(), records);
  // Positions are gathered first and removed in one pass, so they all refer to the unchanged
  // selection. A document held twice loses both its records.
  Bitset dropped(selection_.size());
  for (const auto [position, record] : held.value) {
    if (listed.HasRecord(record)) dropped.SetBit(position);
  }
  selection_.RemoveIf([&](size_t position) { return dropped.GetBit(position); });
  return VRK_OK;
}

}  // namespace vrk
