/*
 * Wraps SQLite so that handles free themselves and failures become exceptions. A Database prepares
 * a Statement and binds its values; the caller then steps it, and may read columns only after Step
 * has answered true. Texts change between code page 1251 and UTF-8 on the way in and out.
 */
#include "companions/sqlite/sqlite.h"

#include <sqlite3.h>

#include "platform/cp1251.h"
#include "platform/path.h"

namespace vrk::sqlite {
namespace {

void Check(int status) {
  if (status == SQLITE_NOMEM) throw std::bad_alloc();
  if (status != SQLITE_OK) throw Error(sqlite3_errstr(status));
}

/// A name that SQLite cannot take for a URI or for one of its special names.
std::string PlainFileName(std::string_view path) {
  const std::string native = NativePath(path);
  // "a.db" becomes "./a.db", and ":memory:" becomes "./:memory:", an ordinary file.
  return native.starts_with('/') ? native : "./" + native;
}

constexpr int kCreateFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;

}  // namespace

Statement::Statement(sqlite3* database, Sql sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database, sql.text, -1, &statement, nullptr));
  statement_.reset(statement);
}

void Statement::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

void Statement::Bind(int parameter, int64_t number) {
  Check(sqlite3_bind_int64(statement_.get(), parameter, number));
}

void Statement::Bind(int parameter, std::string_view text) {
  const std::string utf8 = ToUtf8(text);
  // SQLITE_TRANSIENT makes SQLite copy the text, since `utf8` is gone when this method returns.
  Check(sqlite3_bind_text64(statement_.get(), parameter, utf8.data(), utf8.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

bool Statement::Step() {
  const int status = sqlite3_step(statement_.get());
  // Both row and done are nonzero codes, which Check would throw for.
  if (status != SQLITE_ROW && status != SQLITE_DONE) Check(status);
  return status == SQLITE_ROW;
}

int64_t Statement::Number(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string Statement::Text(int column) const {
  const unsigned char* const utf8 = sqlite3_column_text(statement_.get(), column);
  return utf8 ? FromUtf8(reinterpret_cast<const char*>(utf8)) : "";
}

Database::Database(std::string_view path, Mode mode)
    : Database(PlainFileName(path), mode == Mode::kRead ? SQLITE_OPEN_READONLY : kCreateFlags) {}

// Takes the name as it stands, which lets CopyToMemory pass the real ":memory:".
Database::Database(const std::string& native_name, int flags) {
  sqlite3* database = nullptr;
  const int status = sqlite3_open_v2(native_name.c_str(), &database, flags, nullptr);
  // SQLite may hand out a handle even when opening fails, so it is owned before the status is
  // checked.
  database_.reset(database);
  Check(status);
  for (const int feature : {SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_ENABLE_TRIGGER,
                            SQLITE_DBCONFIG_TRUSTED_SCHEMA}) {
    Check(sqlite3_db_config(database, feature, 0, nullptr));
  }
}

// With sqlite3_close_v2 a Statement may outlive its Database: the connection lingers until its
// last statement is finalized.
void Database::Close::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

Database Database::CopyToMemory() const {
  constexpr int kAllPages = -1;
  Database copy(":memory:", kCreateFlags);
  sqlite3_backup* const backup =
      sqlite3_backup_init(copy.database_.get(), "main", database_.get(), "main");
  if (backup == nullptr) throw Error(sqlite3_errmsg(copy.database_.get()));
  const int status = sqlite3_backup_step(backup, kAllPages);
  sqlite3_backup_finish(backup);
  // The backup is finished before this check, so a throw does not leak it.
  if (status != SQLITE_DONE) Check(status);
  return copy;
}

}  // namespace vrk::sqlite
