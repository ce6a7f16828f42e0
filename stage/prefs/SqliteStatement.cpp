/*
 * Wraps one compiled SQL statement for repeated use: bind the parameters, step, read the columns
 * of the current row, then reset before the next use. The handle is finalized when its owner goes
 * away.
 */
#include "stage/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <fmt/format.h>

namespace stage {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Result<SqliteStatement> SqliteStatement::Prepare(sqlite3* database, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  // Passes the length, so the SQL view needs no terminator.
  const int code = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  SqliteStatement statement(raw);
  // Empty SQL compiles without an error but gives no statement, which is refused here too.
  if (code != SQLITE_OK || raw == nullptr) {
    return Result<SqliteStatement>::Fail(fmt::format("cannot prepare statement: {}", sqlite3_errmsg(database)));
  }
  return Result<SqliteStatement>::Ok(std::move(statement));
}

void SqliteStatement::BindInt64(int index, std::int64_t value) { sqlite3_bind_int64(statement_.get(), index, value); }

void SqliteStatement::BindDouble(int index, double value) { sqlite3_bind_double(statement_.get(), index, value); }

void SqliteStatement::BindText(int index, std::string_view value) {
  // An empty view may have no data pointer, which SQLite would store as NULL rather than "".
  const char* data = value.data() != nullptr ? value.data() : "";
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view may die before the step.
  sqlite3_bind_text64(statement_.get(), index, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::Step() { return sqlite3_step(statement_.get()) & 0xFF; }

void SqliteStatement::Reset() {
  sqlite3_reset(statement_.get());
  // sqlite3_reset keeps bound values, so they are cleared separately.
  sqlite3_clear_bindings(statement_.get());
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_.get(), column); }

std::int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(statement_.get(), column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = sqlite3_column_text(statement_.get(), column);
  // Asked after the text, since fetching it may convert the value and change its length.
  const int bytes = sqlite3_column_bytes(statement_.get(), column);
  return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : std::string();
}

}  // namespace stage
