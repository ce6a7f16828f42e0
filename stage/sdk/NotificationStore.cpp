/*
 * Persists notification entries as rows of one SQLite table and reads them back. Open prepares the
 * directory, the database and the table before it builds a store, so the other methods can count
 * on the table. Put and Remove report failure through a Status, while Find and Entries share
 * Select, which logs a statement that cannot be prepared and returns an empty list. Entries come
 * back as copies: a change reaches the database when it is passed to Put.
 */
#include "stage/sdk/NotificationStore.h"

#include <sqlite3.h>

#include "stage/base/Log.h"
#include "stage/prefs/SqliteStatement.h"

namespace stage::sdk {
namespace {

// The key covers path and id together, so package entry 7 and helper entry 7 are two rows. It is
// also what makes Put replace an entry instead of adding a second one.
constexpr std::string_view kSchema =
    "CREATE TABLE IF NOT EXISTS notifications ("
    " id INTEGER NOT NULL, path TEXT NOT NULL, channel TEXT NOT NULL, title TEXT NOT NULL,"
    " body TEXT NOT NULL, fire_at_utc_ms INTEGER NOT NULL, repeat_s INTEGER NOT NULL,"
    " intent_data TEXT NOT NULL, background_index INTEGER NOT NULL, scheduled INTEGER NOT NULL,"
    " displayed INTEGER NOT NULL, PRIMARY KEY (path, id))";

// Select reads these columns by position, counted from 0, so a change of order must be made in
// both places.
constexpr std::string_view kColumns =
    "SELECT id, path, channel, title, body, fire_at_utc_ms, repeat_s, intent_data, background_index,"
    " scheduled, displayed FROM notifications";

// Must stay the inverse of NotificationPathName: rows carry these names, and a row whose name is
// not matched is dropped on reading.
std::optional<NotificationPath> PathFromName(std::string_view name) {
  if (name == "package") return NotificationPath::Package;
  if (name == "helper") return NotificationPath::Helper;
  return std::nullopt;
}

Status StepDone(SqliteStatement& statement, const SqliteDatabase& database) {
  if (statement.Step() != SQLITE_DONE) return Status::Fail("notification store: " + database.ErrorText());
  return Status::Ok();
}

}  // namespace

std::string_view NotificationPathName(NotificationPath path) {
  return path == NotificationPath::Package ? "package" : "helper";
}

Result<std::unique_ptr<NotificationStore>> NotificationStore::Open(const std::filesystem::path& file) {
  if (!file.empty()) {
    std::error_code error;
    // The error-code overload does not throw when the directory cannot be made; the open below
    // then reports the failure.
    std::filesystem::create_directories(file.parent_path(), error);
  }
  auto opened = SqliteDatabase::Open(file.empty() ? std::string(":memory:") : file.string());
  if (!opened) return Result<std::unique_ptr<NotificationStore>>::FailFrom(opened);
  SqliteDatabase database = std::move(opened).Value();
  // Write-ahead logging: a crash loses nothing committed, and a schedule does not wait on a full sync.
  if (!file.empty()) {
    if (auto pragmas = database.Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"); !pragmas) {
      return Result<std::unique_ptr<NotificationStore>>::FailFrom(pragmas);
    }
  }
  if (auto schema = database.Execute(kSchema); !schema) return Result<std::unique_ptr<NotificationStore>>::FailFrom(schema);
  return Result<std::unique_ptr<NotificationStore>>::Ok(std::make_unique<NotificationStore>(std::move(database)));
}

Status NotificationStore::Put(const NotificationEntry& entry) {
  auto statement = SqliteStatement::Prepare(
      database_.Handle(),
      "INSERT OR REPLACE INTO notifications (id, path, channel, title, body, fire_at_utc_ms, repeat_s,"
      " intent_data, background_index, scheduled, displayed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
  if (!statement) return Status::FailFrom(statement);
  auto& put = statement.Value();
  // Parameters count from 1, in the order of the column list above, unlike the result columns in
  // Select.
  put.BindInt64(1, entry.id);
  put.BindText(2, NotificationPathName(entry.path));
  put.BindText(3, entry.channel);
  put.BindText(4, entry.title);
  put.BindText(5, entry.body);
  put.BindInt64(6, entry.fireAtUtcMs);
  put.BindInt64(7, entry.repeatSeconds);
  put.BindText(8, entry.intentData);
  put.BindInt64(9, entry.backgroundIndex);
  put.BindInt64(10, entry.scheduled ? 1 : 0);
  put.BindInt64(11, entry.displayed ? 1 : 0);
  return StepDone(put, database_);
}

Status NotificationStore::Remove(NotificationPath path, int id) {
  auto statement = SqliteStatement::Prepare(database_.Handle(), "DELETE FROM notifications WHERE path = ?1 AND id = ?2");
  if (!statement) return Status::FailFrom(statement);
  statement.Value().BindText(1, NotificationPathName(path));
  statement.Value().BindInt64(2, id);
  // Deleting a row that does not exist also ends in SQLITE_DONE, so an unknown id counts as
  // success.
  return StepDone(statement.Value(), database_);
}

std::optional<NotificationEntry> NotificationStore::Find(NotificationPath path, int id) const {
  auto found = Select(std::string(kColumns) + " WHERE path = ?1 AND id = ?2", path, id);
  // Empty for a missing entry and for a failed read alike; the key allows at most one match.
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::vector<NotificationEntry> NotificationStore::Entries() const {
  // Equal fire times are ordered by the path's text, helper before package, then by id, so the
  // order is fully determined.
  return Select(std::string(kColumns) + " ORDER BY fire_at_utc_ms, path, id", std::nullopt, 0);
}

std::vector<NotificationEntry> NotificationStore::Select(std::string_view sql, std::optional<NotificationPath> path,
                                                         int id) const {
  std::vector<NotificationEntry> entries;
  auto statement = SqliteStatement::Prepare(database_.Handle(), sql);
  if (!statement) {
    Log::Error("[StandIn] notification store: " + statement.Error());
    return entries;
  }
  auto& select = statement.Value();
  if (path) {
    select.BindText(1, NotificationPathName(*path));
    select.BindInt64(2, id);
  }
  // Rows are copied out before returning, so callers can write to the store while walking the
  // list. An error ends the loop just as the last row does, leaving the rows read so far.
  while (select.Step() == SQLITE_ROW) {
    const auto rowPath = PathFromName(select.ColumnText(1));
    if (!rowPath) continue;
    NotificationEntry entry;
    entry.id = static_cast<int>(select.ColumnInt64(0));
    entry.path = *rowPath;
    entry.channel = select.ColumnText(2);
    entry.title = select.ColumnText(3);
    entry.body = select.ColumnText(4);
    entry.fireAtUtcMs = select.ColumnInt64(5);
    entry.repeatSeconds = select.ColumnInt64(6);
    entry.intentData = select.ColumnText(7);
    entry.backgroundIndex = static_cast<int>(select.ColumnInt64(8));
    entry.scheduled = select.ColumnInt64(9) != 0;
    entry.displayed = select.ColumnInt64(10) != 0;
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace stage::sdk
