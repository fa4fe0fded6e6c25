/*
 * Answers questions about one table of a reference book with SQL queries on `fields`, `records`
 * and `field_values`, narrowed by the table's id. Nothing is kept between calls, so an answer
 * reflects what the book holds at that moment. A lookup that needs a row goes through FirstRow,
 * which turns an empty result into a refusal, while a list may simply come back empty.
 */
#include "companions/qevn/table.h"

#include "platform/cp1251.h"
#include "platform/text.h"

namespace vrk::qevn {
namespace {

Codes CodesOf(sqlite::Statement rows) {
  Codes codes;
  while (rows.Step()) codes.push_back(rows.Number(0));
  return codes;
}

/// The statement at its first row. Refuses with VRK_BAD_RECORD when it has none.
sqlite::Statement FirstRow(sqlite::Statement statement) {
  if (!statement.Step()) throw Refusal{VRK_BAD_RECORD};
  return statement;
}

}  // namespace

sqlite::Statement Table::FieldRow(uint32_t field) const {
  return FirstRow(
      book_.Query("SELECT name, type FROM fields WHERE table_id = ? AND field = ?", id_, field));
}

sqlite::Statement Table::RecordRow(uint32_t code) const {
  return FirstRow(
      book_.Query("SELECT parent FROM records WHERE table_id = ? AND code = ?", id_, code));
}

uint32_t Table::FieldCount() const {
  // An aggregate without GROUP BY yields one row even over nothing, so a table without fields
  // answers 0 and is not refused.
  return FirstRow(book_.Query("SELECT count(*) FROM fields WHERE table_id = ?", id_)).Number(0);
}

std::string Table::FieldName(uint32_t field) const { return FieldRow(field).Text(0); }

VrkReferenceField Table::FieldInfo(uint32_t field) const {
  // Each value is followed by a line feed or by the terminator.
  const sqlite::Statement sizes = FirstRow(
      book_.Query("SELECT max(count), ifnull(max(size), 1) FROM ("
                  "  SELECT count(*) AS count, sum(length(value) + 1) AS size FROM field_values"
                  "  WHERE table_id = ? AND field = ? GROUP BY code)",
                  id_, field));
  return {.type = static_cast<uint32_t>(FieldRow(field).Number(1)),
          .most_values = static_cast<uint32_t>(sizes.Number(0)),
          .buffer_size = static_cast<uint32_t>(sizes.Number(1))};
}

Codes Table::Records() const {
  return CodesOf(book_.Query("SELECT code FROM records WHERE table_id = ? ORDER BY code", id_));
}

std::vector<std::string> Table::Values(uint32_t code, uint32_t field) const {
  // Both rows are fetched only for their refusal; without them an unknown field or record would
  // look like one that has no values.
  FieldRow(field);
  RecordRow(code);
  sqlite::Statement rows = book_.Query(
      "SELECT value FROM field_values WHERE table_id = ? AND field = ? AND code = ?"
      " ORDER BY position",
      id_, field, code);
  std::vector<std::string> values;
  while (rows.Step()) values.push_back(rows.Text(0));
  return values;
}

Codes Table::Search(uint32_t field, std::string_view part) const {
  FieldRow(field);
  // SQLite knows the letter case of ASCII only, so the comparison is ours.
  sqlite::Statement rows = book_.Query(
      "SELECT code, value FROM field_values WHERE table_id = ? AND field = ? ORDER BY code", id_,
      field);
  const std::string wanted = ToLower(part);
  Codes codes;
  while (rows.Step()) {
    const uint32_t code = rows.Number(0);
    // The order by code brings a record's values together, so a look at the last listed code is
    // enough to list a record once.
    const bool listed = !codes.empty() && codes.back() == code;
    if (!listed && Contains(ToLower(rows.Text(1)), wanted)) codes.push_back(code);
  }
  return codes;
}

uint32_t Table::Find(uint32_t field, std::string_view value) const {
  sqlite::Statement rows = book_.Query(
      "SELECT code FROM field_values WHERE table_id = ? AND field = ? AND value = ? ORDER BY code",
      id_, field, value);
  // An unknown field and a value that no record has end in the same refusal.
  return FirstRow(std::move(rows)).Number(0);
}

Codes Table::Children(int32_t parent) const {
  // VRK_NO_CODE stands above the top records and has no row of its own to check.
  if (parent != VRK_NO_CODE) RecordRow(parent);
  return CodesOf(book_.Query(
      "SELECT code FROM records WHERE table_id = ? AND parent = ? ORDER BY code", id_, parent));
}

int32_t Table::Parent(uint32_t code) const { return RecordRow(code).Number(0); }

uint32_t Table::RubricField() const {
  sqlite::Statement rows =
      book_.Query("SELECT field FROM fields WHERE table_id = ? AND type = ? ORDER BY field", id_,
                  VRK_FIELD_RUBRIC_NUMBER);
  return FirstRow(std::move(rows)).Number(0);
}

}  // namespace vrk::qevn
