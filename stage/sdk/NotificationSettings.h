// Settings of the notification stand-ins: where the schedule lives, how the permission prompt
// answers, and the platform values the notification service asks for.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/base/Json.h"

namespace stage::sdk {

enum class NotificationPermissionMode { Granted, Denied, Ask };

struct NotificationSettings {
  // Holds notifications.db and standins/*.jsonl; empty keeps everything in memory.
  std::filesystem::path dataDirectory;
  NotificationPermissionMode permission = NotificationPermissionMode::Granted;
  // "ask" answers by itself after this much real time (headless runs have no one to click).
  std::int64_t askDelayMs = 500;
  bool askAllows = true;
  int androidSdkLevel = 33;
  std::string productName = "Varnhold";
  // The app was opened by tapping this displayed notification.
  std::optional<int> launchTapId;

  // Members of a stand-in settings file; absent or mistyped members keep their value:
  // "notification_permission" ("granted", "denied", "ask"), "notification_ask_delay_ms",
  // "notification_ask_answer" ("allow", "deny"), "android_sdk_level", "product_name".
  void Apply(const Json& settings);
  // "--notification-permission MODE" and "--notification-tap ID"; bad values are logged and ignored.
  void ApplyArguments(const std::vector<std::string_view>& arguments);
};

}  // namespace stage::sdk
