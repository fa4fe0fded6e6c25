// The changes that a put makes to a selection, one database at a time.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/engine.h"
#include "search/selections/record_writer.h"
#include "search/selections/selection_file.h"

namespace vrk {

/// Works on a selection in memory, which must outlive it. A change that fails changes nothing.
class SelectionEditor {
 public:
  /// `keeps_on_base` stores VRK_DB_ON_BASE as itself in every mode, so that a reader gives back
  /// the very documents that were put.
  SelectionEditor(Engine& engine, Db_Viborka& selection, bool keeps_on_base)
      : engine_(engine), selection_(selection), keeps_on_base_(keeps_on_base) {}

  /// Applies a VrkPutMode to records of one database.
  Code VibPutMode(uint16_t mode, Db_NPA& database, std::span<const uint32_t> records);

 private:
  Result<RecordWriter*> WriterFor(Db_NPA& database);
  void Append(RecordWriter& writer, std::span<const uint32_t> records, WriterStyle style);
  Code AppendNew(RecordWriter& writer, const Db_NPA& database, std::span<const uint32_t> records);
  Code Remove(const Db_NPA& database, std::span<const uint32_t> records);
  WriterStyle StyleOf(WriterStyle style) const;

  Engine& engine_;
  Db_Viborka& selection_;
  bool keeps_on_base_;
  std::map<const Db_NPA*, Result<std::optional<RecordWriter>>> writers_;
};

}  // namespace vrk
