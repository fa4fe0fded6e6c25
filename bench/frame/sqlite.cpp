/*
 * Wraps a SQLite connection and its prepared statements, turning error codes into exceptions
 * through Check. A Statement can be called repeatedly: each call binds, steps through the rows and
 * resets.
 */
#include "frame/sqlite.h"

#include "frame/part.h"
#include "platform/path.h"
#include "platform/text.h"

namespace vrk::bench {

Sqlite::Sqlite(std::string_view path) {
  sqlite3* opened = nullptr;
  const int code =
      sqlite3_open_v2(NativePath(path).c_str(), &opened,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Taken over before the check, since SQLite usually gives a handle even when opening fails; it
  // must be closed, and Check reads the message from it.
  database_.reset(opened);
  Check(code);
  // A negative cache size counts KiB, so this allows about 1 GB.
  Execute("PRAGMA cache_size = -1000000; PRAGMA temp_store = MEMORY; PRAGMA synchronous = OFF");
}

void Sqlite::Execute(const std::string& sql) {
  Check(sqlite3_exec(database_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

Sqlite::Statement Sqlite::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr));
  return Statement(statement);
}

void Sqlite::Check(int code) const {
  Require(code == SQLITE_OK, Concat("SQLite to succeed: ", sqlite3_errmsg(database_.get())));
}

std::vector<uint32_t> Sqlite::Statement::operator()(std::initializer_list<Value> values) const {
  sqlite3_stmt* const statement = statement_.get();
  int parameter = 0;
  for (const Value& value : values) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      sqlite3_bind_text(statement, ++parameter, text->data(), text->size(), SQLITE_STATIC);
    } else {
      sqlite3_bind_int64(statement, ++parameter, std::get<int64_t>(value));
    }
  }
  std::vector<uint32_t> column;
  while (sqlite3_step(statement) == SQLITE_ROW) column.push_back(sqlite3_column_int(statement, 0));
  // Reset repeats the error of a failed step, which the loop above takes for the end of the rows.
  Require(sqlite3_reset(statement) == SQLITE_OK, "a statement to run");
  return column;
}

}  // namespace vrk::bench
