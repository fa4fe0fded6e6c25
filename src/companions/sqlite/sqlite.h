// An SQLite file and its statements. Texts are code page 1251 here and UTF-8 in the file.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace vrk::sqlite {

/// Every failure of this unit.
struct Error : std::runtime_error {
  using runtime_error::runtime_error;
};

/// A statement can only be made of a literal, so that values have to be bound.
struct Sql {
  consteval Sql(const char* literal) : text(literal) {}
  const char* text;
};

class Statement {
 public:
  /// Moves to the next row; false when there is none.
  bool Step();

  /// Columns count from 0. Null reads as 0 or as an empty text.
  int64_t Number(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;

  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };

  Statement(sqlite3* database, Sql sql);
  void Bind(int parameter, int64_t number);
  void Bind(int parameter, std::string_view text);

  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

/// The file is distrusted: its views and triggers never run.
class Database {
 public:
  enum class Mode { kRead, kCreate };

  Database(std::string_view path, Mode mode);

  /// A copy that no longer needs the file.
  Database CopyToMemory() const;

  /// The statement with its "?" bound to the values in order, before its first row.
  template <typename... Values>
  Statement Query(Sql sql, const Values&... values) const {
    Statement statement(database_.get(), sql);
    [[maybe_unused]] int parameter = 0;
    (statement.Bind(++parameter, values), ...);
    return statement;
  }

  /// Runs a statement that answers no rows.
  template <typename... Values>
  void Run(Sql sql, const Values&... values) {
    Query(sql, values...).Step();
  }

 private:
  struct Close {
    void operator()(sqlite3* database) const;
  };

  Database(const std::string& native_name, int flags);

  std::unique_ptr<sqlite3, Close> database_;
};

}  // namespace vrk::sqlite
