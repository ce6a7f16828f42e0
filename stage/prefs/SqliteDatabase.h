// RAII owner of one SQLite connection.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "stage/base/Result.h"

struct sqlite3;

namespace stage {

class SqliteDatabase final {
 public:
  // Opens (creating if needed) a database file, or ":memory:". A failed open still returns the
  // handle's error text; the connection is closed either way.
  [[nodiscard]] static Result<SqliteDatabase> Open(const std::string& path);

  // Runs statements without parameters (schema, pragmas); never for text built from data.
  [[nodiscard]] Status Execute(std::string_view sql);
  [[nodiscard]] sqlite3* Handle() const { return handle_.get(); }
  [[nodiscard]] std::string ErrorText() const;
  // The primary result code of the last failed call (SQLITE_BUSY, SQLITE_NOTADB, ...).
  [[nodiscard]] int ErrorCode() const;

 private:
  struct Closer {
    void operator()(sqlite3* handle) const;
  };
  explicit SqliteDatabase(sqlite3* handle) : handle_(handle) {}

  std::unique_ptr<sqlite3, Closer> handle_;
};

}  // namespace stage
