// SQLite as a peer, tuned as someone who cared for its speed would tune it.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vrk::bench {

/// A database file with a cache that holds all of it. Every failure ends the part.
class Sqlite {
 public:
  using Value = std::variant<int64_t, std::string_view>;

  /// A prepared statement, which must not outlive its database.
  class Statement {
   public:
    explicit Statement(sqlite3_stmt* statement) : statement_(statement, sqlite3_finalize) {}

    /// Binds the values, runs to the end and answers the first column of every row.
    std::vector<uint32_t> operator()(std::initializer_list<Value> values = {}) const;

   private:
    std::shared_ptr<sqlite3_stmt> statement_;
  };

  explicit Sqlite(std::string_view path);

  /// Runs statements that are separated by semicolons.
  void Execute(const std::string& sql);

  Statement Prepare(const std::string& sql);

 private:
  void Check(int code) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close};
};

}  // namespace vrk::bench
