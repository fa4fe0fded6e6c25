/*
 * Judges index files by comparing their file times with that of the pointer file, and folds the
 * results into one verdict. StateOfFile judges a single file; CheckEveryField applies a caller's
 * rule to the rows of the field table, and StateOfTextIndex takes the worst state among the files
 * of one full-text index. The folds with std::max and std::min rely on IndexState running from
 * kCurrent through kOutdated to kMissing.
 */
#include "engine/index_checks.h"

#include <algorithm>

#include "engine/field_index.h"
#include "platform/file_system.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk {
namespace {

IndexState StateOfFile(const Db_NPA& database, std::string_view path) {
  const std::optional<DosTime> time = FileTime(path);
  if (!time) return IndexState::kMissing;
  // The times must be equal, so an index newer than the pointer file counts as outdated too.
  return *time == database.pointer_file_time() ? IndexState::kCurrent : IndexState::kOutdated;
}

IndexState StateOfFieldIndex(const Db_NPA& database, const IndexedField& field) {
  return StateOfFile(database, FieldIndexPath(database.paths().base, field));
}

IndexState StateOfTextIndex(const Db_NPA& database, std::string_view suffix) {
  const std::string name = TextIndexName(database.paths().base, suffix);
  IndexState worst = IndexState::kCurrent;
  for (const std::string_view extension : kTextIndexExtensions) {
    worst = std::max(worst, StateOfFile(database, Concat(name, extension)));
  }
  return worst;
}

template <typename StateOf>
IndexVerdict CheckEveryField(StateOf state_of) {
  IndexVerdict verdict;
  for (const IndexedField& field : kFieldTable) {
    if (field.name == "Text") continue;
    const IndexState state = state_of(field);
    // An outdated index does not end the walk, because a missing one further down must replace it
    // in the verdict.
    if (state != IndexState::kCurrent) verdict = {state, &field};
    if (state == IndexState::kMissing) break;
  }
  return verdict;
}

bool HasExcuseFile(const Db_NPA& database) {
  return FileExists(Concat(FolderOf(database.paths().base),
                           std::to_string(database.header().update_number), ".bik"));
}

}  // namespace

IndexVerdict CheckIndexDates(BtToolbox& btree, const Db_NPA& database) {
  return CheckEveryField([&](const IndexedField& field) {
    return OpenFieldIndex(btree, database, field) ? StateOfFieldIndex(database, field)
                                                  : IndexState::kMissing;
  });
}

IndexVerdict CheckFieldIndexes(const Db_NPA& database, int32_t index_type) {
  const IndexState titles = index_type == IndexConfig::kFullText ? StateOfTextIndex(database, "6cf")
                                                                 : IndexState::kCurrent;
  const IndexVerdict verdict = CheckEveryField([&](const IndexedField& field) {
    // Titles are looked up in the full-text index, so its state stands in for this row and the
    // row's own file is not examined.
    if (field.name == "Code_akt") return titles;
    const IndexState own = StateOfFieldIndex(database, field);
    if (field.name == "Num_pr") return std::max(titles, own);
    // Capping the state at kOutdated keeps an absent practice index from ending the walk as
    // missing, and lets the excuse file cover it.
    return field.name == "ForPPrakt" ? std::min(own, IndexState::kOutdated) : own;
  });
  const bool excused = verdict.state == IndexState::kOutdated && HasExcuseFile(database);
  return excused ? IndexVerdict() : verdict;
}

TextIndexState CheckTextIndexes(const Db_NPA& database, int32_t index_type) {
  if (index_type != IndexConfig::kFullText) return TextIndexState::kWrongType;
  const IndexState state = StateOfTextIndex(database, "tcf");
  if (state == IndexState::kMissing) return TextIndexState::kMissing;
  return state == IndexState::kOutdated ? TextIndexState::kOutdated : TextIndexState::kCurrent;
}

}  // namespace vrk
