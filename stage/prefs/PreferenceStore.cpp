/*
 * Stores typed preferences in one SQLite table and recovers from a damaged file by starting a new
 * one. Opening runs Connect, which checks the file, creates the table and prepares three
 * statements; Open decides from the result whether to move the file aside and try once more. Each
 * View ties the store to one namespace and forwards calls to Read, Write, Delete and
 * RunTransaction, which share those statements. A failed write goes through Fail, which also marks
 * an open transaction so that it is rolled back at the end.
 */
#include "stage/prefs/PreferenceStore.h"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "stage/base/Clock.h"
#include "stage/base/DataDirectory.h"
#include "stage/base/Log.h"

namespace stage {
namespace {

constexpr std::string_view kInMemory = ":memory:";

// The kind column says which type a record was written as, so a read of another type is told
// apart from a damaged record.
enum class StoredKind : std::int64_t { Int = 1, Float = 2, String = 3 };

// The value column has no declared type, so SQLite keeps numbers and text as they were bound, and
// no NOT NULL, so a NaN float, bound as NULL, can be stored.
constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS preferences (
  namespace INTEGER NOT NULL,
  key TEXT NOT NULL,
  kind INTEGER NOT NULL,
  value,
  PRIMARY KEY (namespace, key)
) WITHOUT ROWID;
)sql";

constexpr std::string_view kSelect = "SELECT kind, value FROM preferences WHERE namespace = ?1 AND key = ?2";
// The primary key is namespace plus key, so a write replaces the old row whole, kind included: a
// key may change from Int to String.
constexpr std::string_view kUpsert = "INSERT OR REPLACE INTO preferences (namespace, key, kind, value) VALUES (?1, ?2, ?3, ?4)";
constexpr std::string_view kDelete = "DELETE FROM preferences WHERE namespace = ?1 AND key = ?2";

// Resets a statement however the use ends, so it never holds a read lock or old bindings.
class StatementUse final {
 public:
  explicit StatementUse(SqliteStatement& statement) : statement_(statement) {}
  ~StatementUse() { statement_.Reset(); }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  SqliteStatement& statement_;
};

// Moves a damaged file and its side files out of the way, keeping them for inspection.
Status MoveAside(const std::string& path) {
  std::string aside = fmt::format("{}.corrupt-{}", path, Clocks::Calendar().UnixMs());
  // Two moves in the same millisecond would share a name, so a taken name gets -1, then -2, until
  // one is free.
  for (int attempt = 1; std::filesystem::exists(aside); ++attempt) {
    aside = fmt::format("{}.corrupt-{}-{}", path, Clocks::Calendar().UnixMs(), attempt);
  }
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) return Status::Fail(fmt::format("cannot move {} aside: {}", path, error.message()));
  // A journal left behind could be taken by SQLite as belonging to the new file of the same name.
  // These renames are best effort: their errors are ignored.
  for (const std::string_view side : {"-journal", "-wal", "-shm"}) {
    std::error_code ignored;
    const std::string sideFile = path + std::string(side);
    if (std::filesystem::exists(sideFile, ignored)) std::filesystem::rename(sideFile, aside + std::string(side), ignored);
  }
  Log::Warning(fmt::format("[Preferences] {} was unreadable and was moved to {}; starting a fresh store", path, aside));
  return Status::Ok();
}

}  // namespace

struct PreferenceStore::Statements {
  SqliteStatement select;
  SqliteStatement upsert;
  SqliteStatement remove;
};

class PreferenceStore::View final : public IPreferences {
 public:
  View(PreferenceStore& store, PreferenceNamespace space) : store_(store), space_(space) {}

  [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override {
    return Get(key, defaultValue);
  }
  [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override {
    return Get(key, defaultValue);
  }
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override {
    return Get(key, std::string(defaultValue));
  }
  // Counts a record of any readable type, so HasKey can be true while GetInt returns its default;
  // an unreadable record counts as absent.
  [[nodiscard]] bool HasKey(std::string_view key) const override {
    return !std::holds_alternative<std::monostate>(store_.Read(space_, key));
  }

  Status SetInt(std::string_view key, std::int32_t value) override { return store_.Write(space_, key, value); }
  Status SetFloat(std::string_view key, float value) override { return store_.Write(space_, key, value); }
  Status SetString(std::string_view key, std::string_view value) override { return store_.Write(space_, key, value); }
  Status DeleteKey(std::string_view key) override { return store_.Delete(space_, key); }
  Status Save() override { return Status::Ok(); }
  Status Transaction(const std::function<void()>& writes) override { return store_.RunTransaction(writes); }

 private:
  template <typename T>
  [[nodiscard]] T Get(std::string_view key, T defaultValue) const {
    Value value = store_.Read(space_, key);
    // No conversion between types: an Int 5 asked for as a float gives the default.
    if (auto* stored = std::get_if<T>(&value)) return std::move(*stored);
    return defaultValue;
  }

  PreferenceStore& store_;
  PreferenceNamespace space_;
};

PreferenceStore::PreferenceStore(ConstructionKey /*key*/, SqliteDatabase database, std::unique_ptr<Statements> statements)
    : database_(std::move(database)), statements_(std::move(statements)) {
  // The slots follow the enum's numbers, which Preferences uses as the index. The same numbers are
  // stored in the namespace column, so changing them would cut off existing records.
  views_[0] = std::make_unique<View>(*this, PreferenceNamespace::Primary);
  views_[1] = std::make_unique<View>(*this, PreferenceNamespace::Secondary);
}

PreferenceStore::~PreferenceStore() = default;

IPreferences& PreferenceStore::Preferences(PreferenceNamespace space) { return *views_[static_cast<std::size_t>(space)]; }

PreferenceStore::Attempt PreferenceStore::Connect(const std::string& path) {
  auto opened = SqliteDatabase::Open(path);
  if (!opened) return {nullptr, opened.Error(), false};
  SqliteDatabase database = std::move(opened).Value();
  // Reads the error code at the moment of failure, so Open can tell a locked file, which it leaves
  // alone, from one to be moved aside.
  const auto failure = [&database](std::string_view step, const std::string& text) {
    const int code = database.ErrorCode();
    return Attempt{nullptr, fmt::format("{}: {}", step, text), code == SQLITE_BUSY || code == SQLITE_LOCKED};
  };
  // Another instance of the game may hold the file for a moment; wait rather than move it aside.
  sqlite3_busy_timeout(database.Handle(), 1000);
  if (auto pragmas = database.Execute("PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL;"); !pragmas) {
    return failure("settings", pragmas.Error());
  }
  auto check = SqliteStatement::Prepare(database.Handle(), "PRAGMA quick_check");
  if (!check) return failure("check", check.Error());
  // A sound file gives the single row "ok"; otherwise the first row already names a problem, so
  // one step is enough.
  const int checkStep = check.Value().Step();
  if (checkStep != SQLITE_ROW) return failure("check", database.ErrorText());
  if (const std::string verdict = check.Value().ColumnText(0); verdict != "ok") return failure("check", verdict);
  // Ends the check's query so it isn't still open while the schema is written.
  check.Value().Reset();
  if (auto schema = database.Execute(kSchema); !schema) return failure("schema", schema.Error());
  auto select = SqliteStatement::Prepare(database.Handle(), kSelect);
  auto upsert = SqliteStatement::Prepare(database.Handle(), kUpsert);
  auto remove = SqliteStatement::Prepare(database.Handle(), kDelete);
  for (const auto* statement : {&select, &upsert, &remove}) {
    if (!*statement) return failure("schema", statement->Error());
  }
  auto statements = std::make_unique<Statements>(
      Statements{std::move(select).Value(), std::move(upsert).Value(), std::move(remove).Value()});
  // Moving the database hands over the same connection handle, so the statements prepared on it
  // stay valid.
  return {std::make_unique<PreferenceStore>(ConstructionKey{}, std::move(database), std::move(statements)), {}, false};
}

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::OpenInDataDirectory() {
  const auto directory = DataDirectory::Ensure();
  if (!directory) return Result<std::unique_ptr<PreferenceStore>>::FailFrom(directory);
  return OpenInDirectory(directory.Value());
}

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::OpenInDirectory(const std::filesystem::path& directory) {
  return Open(directory / kFileName);
}

Result<std::unique_ptr<PreferenceStore>> PreferenceStore::Open(const std::filesystem::path& file) {
  using Opened = Result<std::unique_ptr<PreferenceStore>>;
  const std::string path = file.string();
  Attempt first = Connect(path);
  if (first.store) return Opened::Ok(std::move(first.store));
  std::error_code error;
  // Without a file there is nothing to move, so the first error stands; a busy file is left to its
  // holder.
  if (first.busy || !std::filesystem::exists(file, error)) {
    return Opened::Fail(fmt::format("preferences {}: {}", path, first.error));
  }
  Log::Error(fmt::format("[Preferences] cannot use {}: {}", path, first.error));
  if (auto moved = MoveAside(path); !moved) return Opened::FailFrom(moved);
  Attempt fresh = Connect(path);
  if (fresh.store) return Opened::Ok(std::move(fresh.store));
  return Opened::Fail(fmt::format("preferences {}: {}", path, fresh.error));
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
  Attempt attempt = Connect(std::string(kInMemory));
  if (!attempt.store) throw std::runtime_error("in-memory preference store: " + attempt.error);
  return std::move(attempt.store);
}

Status PreferenceStore::Fail(std::string text) {
  Log::Error(fmt::format("[Preferences] {}", text));
  // Keeps the first error only, so the transaction fails with it even if the callback ignores the
  // returned status.
  if (transactionDepth_ > 0 && !transactionError_) transactionError_ = text;
  return Status::Fail(std::move(text));
}

// Gives monostate in three cases: no row, a failed query, and a record whose value doesn't fit its
// kind. Only the last two are logged.
PreferenceStore::Value PreferenceStore::Read(PreferenceNamespace space, std::string_view key) {
  SqliteStatement& select = statements_->select;
  const StatementUse use(select);
  select.BindInt64(1, static_cast<std::int64_t>(space));
  select.BindText(2, key);
  const int step = select.Step();
  if (step == SQLITE_DONE) return {};
  if (step != SQLITE_ROW) {
    Log::Error(fmt::format("[Preferences] read of \"{}\" failed: {}", key, database_.ErrorText()));
    return {};
  }
  // Asked before the value is read, as SQLite's type answer is undefined once a column has been
  // converted.
  const int type = select.ColumnType(1);
  switch (static_cast<StoredKind>(select.ColumnInt64(0))) {
    case StoredKind::Int:
      if (type == SQLITE_INTEGER) {
        const std::int64_t number = select.ColumnInt64(1);
        // 3000000000 lies above the largest int32, 2147483647, so it is treated as unreadable
        // rather than cut down.
        if (std::in_range<std::int32_t>(number)) return Value(static_cast<std::int32_t>(number));
      }
      break;
    case StoredKind::Float:
      // SQLite keeps NaN as NULL.
      if (type == SQLITE_NULL) return Value(std::numeric_limits<float>::quiet_NaN());
      if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) return Value(static_cast<float>(select.ColumnDouble(1)));
      break;
    case StoredKind::String:
      if (type == SQLITE_TEXT) return Value(select.ColumnText(1));
      break;
  }
  // Logged once per record, since game code may read the same key every frame.
  if (reportedRecords_.emplace(static_cast<int>(space), std::string(key)).second) {
    Log::Error(fmt::format("[Preferences] the record \"{}\" is unreadable and reads as missing", key));
  }
  return {};
}

// T comes from the caller's argument and decides both the stored kind and the bind call; a type
// other than the three fails to compile.
template <typename T>
Status PreferenceStore::Write(PreferenceNamespace space, std::string_view key, const T& value) {
  SqliteStatement& upsert = statements_->upsert;
  const StatementUse use(upsert);
  upsert.BindInt64(1, static_cast<std::int64_t>(space));
  upsert.BindText(2, key);
  if constexpr (std::is_same_v<T, std::int32_t>) {
    upsert.BindInt64(3, static_cast<std::int64_t>(StoredKind::Int));
    upsert.BindInt64(4, value);
  } else if constexpr (std::is_same_v<T, float>) {
    upsert.BindInt64(3, static_cast<std::int64_t>(StoredKind::Float));
    upsert.BindDouble(4, value);
  } else {
    static_assert(std::is_same_v<T, std::string_view>);
    upsert.BindInt64(3, static_cast<std::int64_t>(StoredKind::String));
    upsert.BindText(4, value);
  }
  if (upsert.Step() != SQLITE_DONE) return Fail(fmt::format("write of \"{}\" failed: {}", key, database_.ErrorText()));
  // Forgets an earlier report, so if this record becomes unreadable again it is logged again.
  reportedRecords_.erase({static_cast<int>(space), std::string(key)});
  return Status::Ok();
}

Status PreferenceStore::Delete(PreferenceNamespace space, std::string_view key) {
  SqliteStatement& remove = statements_->remove;
  const StatementUse use(remove);
  remove.BindInt64(1, static_cast<std::int64_t>(space));
  remove.BindText(2, key);
  // Removing an absent key also ends in SQLITE_DONE, so it counts as success.
  if (remove.Step() != SQLITE_DONE) return Fail(fmt::format("delete of \"{}\" failed: {}", key, database_.ErrorText()));
  return Status::Ok();
}

Status PreferenceStore::RunTransaction(const std::function<void()>& writes) {
  // A nested call adds no savepoint: its writes stand or fall with the outer ones, and it returns
  // the first error recorded so far, even from a write before it.
  if (transactionDepth_ > 0) {
    writes();
    return transactionError_ ? Status::Fail(*transactionError_) : Status::Ok();
  }
  // IMMEDIATE takes the write lock now, so a locked file is reported before any of the writes run.
  if (auto begin = database_.Execute("BEGIN IMMEDIATE"); !begin) return Fail("cannot begin a transaction: " + begin.Error());
  transactionDepth_ = 1;
  transactionError_.reset();
  // Ends the transaction either way, committing only when asked to and when no write has failed.
  // Depth and error are cleared first, so the next call starts as an outer one.
  const auto finish = [this](bool keep) {
    transactionDepth_ = 0;
    std::optional<std::string> failed = std::exchange(transactionError_, std::nullopt);
    if (keep && !failed) {
      if (auto commit = database_.Execute("COMMIT"); commit) return Status::Ok();
      // Read before the rollback, whose own result would replace the text.
      failed = "commit failed: " + database_.ErrorText();
    }
    (void)database_.Execute("ROLLBACK");
    // The rollback can bring back an unreadable record, so each record may be reported anew.
    reportedRecords_.clear();
    return Status::Fail(failed.value_or("transaction abandoned"));
  };
  try {
    writes();
  } catch (...) {
    (void)finish(false);
    throw;
  }
  auto result = finish(true);
  if (!result) Log::Error(fmt::format("[Preferences] transaction rolled back: {}", result.Error()));
  return result;
}

}  // namespace stage
