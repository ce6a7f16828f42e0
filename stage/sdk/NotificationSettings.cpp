/*
 * Overrides the default notification settings from a JSON object and from command-line arguments.
 * Both sources use the same mode parser, and an unknown mode leaves the earlier one in place, so
 * the last valid mode applied wins.
 */
#include "stage/sdk/NotificationSettings.h"

#include <charconv>
#include <string>

#include "stage/base/Log.h"

namespace stage::sdk {
namespace {

std::optional<NotificationPermissionMode> PermissionModeFromName(std::string_view name) {
  if (name == "granted") return NotificationPermissionMode::Granted;
  if (name == "denied") return NotificationPermissionMode::Denied;
  if (name == "ask") return NotificationPermissionMode::Ask;
  return std::nullopt;
}

void ApplyPermissionName(NotificationSettings& settings, std::string_view name) {
  if (const auto mode = PermissionModeFromName(name)) {
    settings.permission = *mode;
  } else {
    Log::Error("[StandIn] Unknown notification permission mode '" + std::string(name) +
               "' (granted, denied or ask)");
  }
}

}  // namespace

void NotificationSettings::Apply(const Json& json) {
  if (!json.is_object()) return;
  if (const Json* mode = FindMember(json, "notification_permission"); mode != nullptr && mode->is_string()) {
    ApplyPermissionName(*this, mode->get<std::string>());
  }
  askDelayMs = JsonValue(json, "notification_ask_delay_ms", askDelayMs);
  if (const Json* answer = FindMember(json, "notification_ask_answer"); answer != nullptr && answer->is_string()) {
    // The match is exact: any string other than "deny" counts as consent.
    askAllows = answer->get<std::string>() != "deny";
  }
  androidSdkLevel = JsonValue(json, "android_sdk_level", androidSdkLevel);
  productName = JsonValue(json, "product_name", productName);
}

void NotificationSettings::ApplyArguments(const std::vector<std::string_view>& arguments) {
  // The bound leaves room for a value and also copes with an empty list. The index moves by one,
  // so a value is itself tested as an option name on the next turn.
  for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
    const std::string_view value = arguments[index + 1];
    if (arguments[index] == "--notification-permission") ApplyPermissionName(*this, value);
    if (arguments[index] == "--notification-tap") {
      int id = -1;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
      // The end check rejects trailing text such as "12abc", a number too large for int comes back
      // as an error, and "-3" fails the range check.
      if (error == std::errc() && end == value.data() + value.size() && id >= 0) {
        launchTapId = id;
      } else {
        Log::Error("[StandIn] --notification-tap needs a notification id, not '" + std::string(value) + "'");
      }
    }
  }
}

}  // namespace stage::sdk
