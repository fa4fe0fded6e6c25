// The SQLite file of the reference book; see docs/formats/reference-book.md.
#include "builder/error.h"
#include "builder/output.h"
#include "builder/steps/steps.h"
#include "companions/sqlite/sqlite.h"
#include "platform/file_system.h"
#include "platform/path.h"

namespace vrk::builder {
namespace {

// WriteBook runs these in order, so a table must stand before its index. Having position in the
// key of field_values lets one record keep several values of the same field.
constexpr sqlite::Sql kSchema[] = {
    "CREATE TABLE book (version INTEGER, description TEXT)",
    "CREATE TABLE tables (id INTEGER PRIMARY KEY, name TEXT, alias TEXT)",
    "CREATE TABLE fields (table_id INTEGER, field INTEGER, name TEXT, type INTEGER,"
    " PRIMARY KEY (table_id, field)) WITHOUT ROWID",
    "CREATE TABLE records (table_id INTEGER, code INTEGER, parent INTEGER,"
    " PRIMARY KEY (table_id, code)) WITHOUT ROWID",
    "CREATE TABLE field_values (table_id INTEGER, field INTEGER, code INTEGER, position INTEGER,"
    " value TEXT, PRIMARY KEY (table_id, field, code, position)) WITHOUT ROWID",
    "CREATE INDEX children ON records (table_id, parent)",
};

// These numbers are stored in the file as field numbers, in both fields and field_values, so
// changing their order changes what is written.
enum Field { kName, kOtherNames, kRubricNumber };

// Describes the table and its fields first, then adds each record with its values. The rubric
// number is declared and filled under the same condition, so no value lacks its field.
void WriteTable(sqlite::Database& file, int id, const ReferenceTable& table) {
  const auto add_field = [&](Field field, std::string_view name, VrkReferenceFieldType type) {
    file.Run("INSERT INTO fields VALUES (?, ?, ?, ?)", id, field, name, type);
  };
  file.Run("INSERT INTO tables VALUES (?, ?, ?)", id, table.name, table.title);
  add_field(kName, "Наименование"_cp, VRK_FIELD_TEXT);
  add_field(kOtherNames, "Другие наименования"_cp, VRK_FIELD_TEXT);
  if (table.rubrics) add_field(kRubricNumber, "Номер"_cp, VRK_FIELD_RUBRIC_NUMBER);

  for (const ReferenceRecord& record : table.records) {
    const auto add_value = [&](Field field, size_t position, std::string_view value) {
      file.Run("INSERT INTO field_values VALUES (?, ?, ?, ?, ?)", id, field, record.code, position,
               value);
    };
    file.Run("INSERT INTO records VALUES (?, ?, ?)", id, record.code, record.parent);
    // The first name is the main one and the rest are other names, but the position runs on
    // through both. Names A, B and C are stored as kName at 0, kOtherNames at 1 and kOtherNames at
    // 2.
    for (size_t i = 0; i < record.names.size(); ++i) {
      add_value(i == 0 ? kName : kOtherNames, i, record.names[i]);
    }
    if (table.rubrics) add_value(kRubricNumber, 0, record.rubric_number);
  }
}

// One transaction spans the whole book: SQLite would otherwise commit each INSERT by itself, which
// is slow. If a statement throws, COMMIT is not reached and the unfinished rows are not kept.
void WriteBook(const ReferenceBook& book, std::string_view path) {
  sqlite::Database file(path, sqlite::Database::Mode::kCreate);
  file.Run("BEGIN");
  for (const sqlite::Sql statement : kSchema) file.Run(statement);
  file.Run("INSERT INTO book VALUES (?, ?)", book.version, book.description);
  int id = 0;
  // Table ids count from 1 in the order of the book, and tie the rows of the other tables to this
  // one.
  for (const ReferenceTable& table : book.tables) WriteTable(file, ++id, table);
  file.Run("COMMIT");
}

}  // namespace

void WriteReferenceBook(InstallationJob& job) {
  // emplace leaves a TypeSprav that the settings already give. It comes before the early return,
  // so the setting is there even without a book.
  job.installation.settings["VIEW"].emplace("TypeSprav", std::to_string(VRK_BOOKS_ON_DISK));
  if (!job.installation.reference_book) return;
  const std::string path = ReferenceBookPath(job.root);
  WriteFolder(FolderOf(path));
  // The schema has plain CREATE TABLE statements, which fail where a table of that name exists, so
  // the book must start from a new file.
  RemoveFile(path);
  try {
    WriteBook(*job.installation.reference_book, path);
  } catch (const sqlite::Error&) {
    // An SQLite error is reported like any other failed write, with the path but without SQLite's
    // own message.
    CheckWritten(false, path);
  }
}

}  // namespace vrk::builder
