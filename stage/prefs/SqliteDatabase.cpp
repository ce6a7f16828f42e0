/*
 * Opens and closes a SQLite connection and turns its errors into Result and Status values that
 * carry the message text.
 */
#include "stage/prefs/SqliteDatabase.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace stage {

void SqliteDatabase::Closer::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }

Result<SqliteDatabase> SqliteDatabase::Open(const std::string& path) {
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Wrapped before the code is checked, since SQLite usually gives a handle even when opening
  // fails, and it must still be closed.
  SqliteDatabase database(raw);
  if (code != SQLITE_OK) {
    return Result<SqliteDatabase>::Fail(
        fmt::format("cannot open {}: {}", path, raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code)));
  }
  sqlite3_extended_result_codes(raw, 0);
  return Result<SqliteDatabase>::Ok(std::move(database));
}

Status SqliteDatabase::Execute(std::string_view sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(handle_.get(), std::string(sql).c_str(), nullptr, nullptr, &message);
  if (code == SQLITE_OK) return Status::Ok();
  // SQLite allocated the message, so it is copied here and then freed.
  const std::string text = message != nullptr ? message : sqlite3_errstr(code);
  sqlite3_free(message);
  return Status::Fail(text);
}

std::string SqliteDatabase::ErrorText() const { return sqlite3_errmsg(handle_.get()); }

// The low byte is the primary code: 261 gives 5, SQLITE_BUSY.
int SqliteDatabase::ErrorCode() const { return sqlite3_errcode(handle_.get()) & 0xFF; }

}  // namespace stage
