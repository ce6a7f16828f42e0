// The rules every saved record of a player-data service follows: one compact JSON object per
// service under one key, "{}" for a first run, members in declaration order, enumeration-keyed maps
// under the members' names, date-times as the text of their 64-bit code.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Varnhold/Manager/Storage/DataManager.h"
#include "stage/base/DateTime.h"
#include "stage/base/EnumNames.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

class SavedRecord final {
 public:
  SavedRecord() = delete;

  static constexpr std::string_view kFirstRun = "{}";
  // A damaged record's text is kept under its key followed by this, in the same store.
  static constexpr std::string_view kBackupSuffix = "_backup";

  // The record saved under the key, or nullopt for a first run: nothing saved, exactly "{}", or a
  // text that is not a JSON object. The last is logged and copied to the backup key: a damaged
  // record restarts its service from its first-run values rather than stopping start-up, and the
  // player's progress stays recoverable.
  [[nodiscard]] static std::optional<stage::Json> Read(DataManager& store, const std::string& key);
  // Rewrites the whole record, compactly and in member order.
  static void Write(DataManager& store, const std::string& key, const stage::Json& record);

  // The saved text of a date-time: its 64-bit code as signed decimal text.
  [[nodiscard]] static std::string DateText(const stage::DateTime& dateTime);
  // The date-time of a saved text; nullopt for "" (never) and, with an error line naming the
  // member, for a text that is not a valid code.
  [[nodiscard]] static std::optional<stage::DateTime> ReadDate(std::string_view text, std::string_view member);

  // {"Sword": value, ...} in the map's order.
  template <typename E, typename V>
  [[nodiscard]] static stage::Json MapToJson(const std::map<E, V>& map, const stage::EnumNames<E>& names) {
    stage::Json object = stage::Json::object();
    for (const auto& [key, value] : map) object[names.Name(key)] = value;
    return object;
  }
  // The map of a saved object; members with unknown names are skipped, values that do not read as
  // V read as its zero value. Not an object: the fallback.
  template <typename E, typename V>
  [[nodiscard]] static std::map<E, V> MapFromJson(const stage::Json& object, const stage::EnumNames<E>& names,
                                                  std::map<E, V> fallback) {
    if (!object.is_object()) return fallback;
    std::map<E, V> map;
    for (const auto& [name, value] : object.items()) {
      const auto key = names.Parse(name);
      if (!key) {
        stage::Log::Warning("Skipping the unknown saved member \"" + name + "\"");
        continue;
      }
      map[*key] = stage::JsonAs(value, V{});
    }
    return map;
  }
};

}  // namespace Varnhold::Manager
