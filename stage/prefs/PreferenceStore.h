// The persistent preference store: one SQLite file ("preferences.sqlite" in the data directory)
// holding two disjoint namespaces. Every write is its own durable transaction (synchronous=FULL).
// A file SQLite cannot use is moved aside and a fresh store started, so a bad file never stops
// the game from starting twice. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "stage/base/Result.h"
#include "stage/prefs/IPreferences.h"
#include "stage/prefs/SqliteDatabase.h"
#include "stage/prefs/SqliteStatement.h"

namespace stage {

class PreferenceStore final {
 public:
  static constexpr std::string_view kFileName = "preferences.sqlite";

  // Opens "preferences.sqlite" in the player's data directory, creating the directory if needed.
  [[nodiscard]] static Result<std::unique_ptr<PreferenceStore>> OpenInDataDirectory();
  // Opens "preferences.sqlite" in `directory` (which must exist).
  [[nodiscard]] static Result<std::unique_ptr<PreferenceStore>> OpenInDirectory(const std::filesystem::path& directory);
  // Opens or creates `file`; an unusable file is renamed to "<file>.corrupt-<unix ms>" (with its
  // journal) and replaced by a new one. Fails only when no store can be made there at all, or
  // when another process holds the file locked (then nothing is moved).
  [[nodiscard]] static Result<std::unique_ptr<PreferenceStore>> Open(const std::filesystem::path& file);
  // The same store kept in memory only (tests, headless runs).
  [[nodiscard]] static std::unique_ptr<PreferenceStore> OpenInMemory();

  // Only the Open functions can make the key, so every store has been through the open sequence.
  class ConstructionKey final {
    friend class PreferenceStore;
    ConstructionKey() = default;
  };
  struct Statements;
  PreferenceStore(ConstructionKey key, SqliteDatabase database, std::unique_ptr<Statements> statements);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  [[nodiscard]] IPreferences& Preferences(PreferenceNamespace space);

 private:
  class View;
  // A record as read; monostate when it is absent or unreadable.
  using Value = std::variant<std::monostate, std::int32_t, float, std::string>;

  // What the open sequence learnt: a store, or why not and whether the file was only busy.
  struct Attempt {
    std::unique_ptr<PreferenceStore> store;
    std::string error;
    bool busy = false;
  };
  [[nodiscard]] static Attempt Connect(const std::string& path);

  [[nodiscard]] Value Read(PreferenceNamespace space, std::string_view key);
  // T is one of Value's stored types; defined (and only used) in the source file.
  template <typename T>
  Status Write(PreferenceNamespace space, std::string_view key, const T& value);
  Status Delete(PreferenceNamespace space, std::string_view key);
  Status RunTransaction(const std::function<void()>& writes);
  Status Fail(std::string text);

  SqliteDatabase database_;
  std::unique_ptr<Statements> statements_;
  std::array<std::unique_ptr<View>, 2> views_;
  int transactionDepth_ = 0;
  std::optional<std::string> transactionError_;
  std::set<std::pair<int, std::string>> reportedRecords_;
};

}  // namespace stage
