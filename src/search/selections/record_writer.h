// From documents to the records of a selection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "search/reg_numbers.h"
#include "search/selections/selection_file.h"

namespace vrk {

/// The small ways in which the put modes differ when they write a plain record. Files in use
/// depend on them.
struct WriterStyle {
  bool lower_case;       ///< otherwise the registration number stands as on the card
  bool on_base_as_base;  ///< VRK_DB_ON_BASE is stored as VRK_DB_BASE
};

/// Whether a record's database field can hold the database's number.
bool FitsDatabaseField(uint16_t number);

/// Describes documents of one database, from their cards or, for the base database, its index.
class RecordWriter {
 public:
  /// VRK_WRITE_FAILED when the database's number does not fit a record, VRK_INDEX_MISSING when the
  /// base database's index cannot be read.
  static Result<std::optional<RecordWriter>> For(Engine& engine, Db_NPA& database,
                                                 VibFormat format);

  std::string DatabaseField(WriterStyle style) const;

  /// The views last until the next call. A document whose card cannot be read gets an empty
  /// registration number, which a reader reports as missing.
  VibRecord Describe(uint32_t record, WriterStyle style);

 private:
  RecordWriter(Db_NPA& database, VibFormat format) : database_(&database), format_(format) {}

  void ReadFields(uint32_t record);

  Db_NPA* database_;
  VibFormat format_;
  std::optional<RegNumTable> base_numbers_;
  std::string database_field_, date_, update_, reg_num_;
};

}  // namespace vrk
