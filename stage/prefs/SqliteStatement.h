// RAII owner of one prepared SQLite statement. Values only ever reach SQL as bound parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "stage/base/Result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace stage {

class SqliteStatement final {
 public:
  [[nodiscard]] static Result<SqliteStatement> Prepare(sqlite3* database, std::string_view sql);

  // Parameters are numbered from 1, as in SQL's "?1".
  void BindInt64(int index, std::int64_t value);
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view value);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  [[nodiscard]] int Step();
  // Ready for the next use: clears the bindings too, so no value lingers into another call.
  void Reset();

  // Columns are numbered from 0.
  [[nodiscard]] int ColumnType(int column) const;
  [[nodiscard]] std::int64_t ColumnInt64(int column) const;
  [[nodiscard]] double ColumnDouble(int column) const;
  [[nodiscard]] std::string ColumnText(int column) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

}  // namespace stage
