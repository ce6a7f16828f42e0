// The notification stand-ins' persistent schedule: one SQLite table in the data directory, written
// with bound parameters only. The package and the helper keep separate entries under the same ids,
// as the two real systems do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/base/Result.h"
#include "stage/prefs/SqliteDatabase.h"

namespace stage::sdk {

enum class NotificationPath { Package, Helper };

[[nodiscard]] std::string_view NotificationPathName(NotificationPath path);

struct NotificationEntry {
  int id = 0;
  NotificationPath path = NotificationPath::Package;
  std::string channel;
  std::string title;
  std::string body;
  std::int64_t fireAtUtcMs = 0;
  std::int64_t repeatSeconds = 0;  // 0 or less: fires once
  std::string intentData;
  int backgroundIndex = -1;
  bool scheduled = true;   // still to fire
  bool displayed = false;  // has fired and is still shown

  friend bool operator==(const NotificationEntry&, const NotificationEntry&) = default;
};

class NotificationStore final {
 public:
  // The file (created when missing), or an in-memory store for an empty path.
  [[nodiscard]] static Result<std::unique_ptr<NotificationStore>> Open(const std::filesystem::path& file);
  // Over an open database whose table exists (Open does both).
  explicit NotificationStore(SqliteDatabase database) : database_(std::move(database)) {}

  // Replaces the entry of the same path and id.
  [[nodiscard]] Status Put(const NotificationEntry& entry);
  [[nodiscard]] Status Remove(NotificationPath path, int id);
  [[nodiscard]] std::optional<NotificationEntry> Find(NotificationPath path, int id) const;
  // Earliest fire time first; rows that cannot be read are left out.
  [[nodiscard]] std::vector<NotificationEntry> Entries() const;

 private:
  [[nodiscard]] std::vector<NotificationEntry> Select(std::string_view sql, std::optional<NotificationPath> path,
                                                      int id) const;

  SqliteDatabase database_;
};

}  // namespace stage::sdk
