/*
 * Turns a document into the texts of one selection record. For checks once that the database's
 * number fits and, for the base database, reads its table of registration numbers. Describe then
 * fills the writer's own strings through ReadFields and DatabaseField and returns views of them,
 * so each call overwrites what the last one returned.
 */
#include "search/selections/record_writer.h"

#include <algorithm>

#include "engine/field_index.h"
#include "engine/words.h"
#include "platform/text.h"
#include "search/selections/resolution.h"

namespace vrk {
namespace {

// Numbers 5 and 10005 both give "5", which is why NamesDatabase accepts either.
std::string DatabaseDigits(int32_t number) {
  return std::to_string(number < kDatabaseNumberWrap ? number : number - kDatabaseNumberWrap);
}

}  // namespace

// Four characters suffice up to 19999, stored as "9999"; 20000 gives "10000", which is too long.
bool FitsDatabaseField(uint16_t number) {
  return DatabaseDigits(number).size() <= VibRecord::kDatabaseSize;
}

Result<std::optional<RecordWriter>> RecordWriter::For(Engine& engine, Db_NPA& database,
                                                      VibFormat format) {
  RecordWriter writer(database, format);
  if (format != VibFormat::kShort && !FitsDatabaseField(database.number())) {
    return {VRK_WRITE_FAILED};
  }
  if (&database == engine.databases.base()) {
    const std::unique_ptr<BtIndex> index = OpenFieldIndex(engine.btree, database, Field("Reg_num"));
    if (!index) return {VRK_INDEX_MISSING};
    Result<RegNumTable> numbers = RegNumTable::Read(*index, database);
    if (!numbers.ok()) return {numbers.code};
    writer.base_numbers_ = std::move(numbers.value);
  }
  return {VRK_OK, std::move(writer)};
}

std::string RecordWriter::DatabaseField(WriterStyle style) const {
  const int32_t number = database_->number();
  if (number == VRK_DB_ON_BASE && style.on_base_as_base && format_ == VibFormat::kPlain) {
    return std::to_string(VRK_DB_BASE);
  }
  return DatabaseDigits(number);
}

VibRecord RecordWriter::Describe(uint32_t record, WriterStyle style) {
  constexpr size_t kCutFromShortRecord = 2;
  ReadFields(record);
  if (format_ == VibFormat::kShort) {
    // The minimum keeps the size from wrapping when the number has fewer than two characters.
    reg_num_.resize(reg_num_.size() - std::min(reg_num_.size(), kCutFromShortRecord));
  } else if (style.lower_case || format_ == VibFormat::kExtended) {
    reg_num_ = LowerFirstWord(reg_num_);
  }
  database_field_ = DatabaseField(style);
  return {database_field_, date_, update_, reg_num_};
}

void RecordWriter::ReadFields(uint32_t record) {
  // Cleared first, so that a card that cannot be read leaves no texts of the previous document.
  date_ = update_ = reg_num_ = "";
  if (base_numbers_) {
    reg_num_ = base_numbers_->Of(record);
    return;
  }
  const bool extended = format_ == VibFormat::kExtended;
  if (database_->GetRec(record, extended ? Db_NPA::Fields::kAll : Db_NPA::Fields::kLeading) !=
      VRK_OK) {
    return;
  }
  const VrkCard& card = database_->card();
  reg_num_ = CopyRegNum(card);
  date_ = FieldText(card.D_updT[0]);
  update_ = ZeroPadded(card.Num_updT[0], VibRecord::kUpdateSize);
  // Append would keep the first five characters of a longer number. Here the last five stay, so
  // "123456" becomes "23456".
  if (database_->number() >= kDatabaseNumberWrap) {
    update_.erase(0, update_.size() - VibRecord::kUpdateSize);
  }
}

}  // namespace vrk
