// Stand-in for the platform's mobile-notifications package: permission request, channels,
// scheduled notifications with an explicit id, cancel, the launch intent and the received event.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "stage/base/DateTime.h"
#include "stage/base/Event.h"
#include "stage/sdk/NotificationScheduler.h"
#include "stage/sdk/NotificationSettings.h"

namespace stage::sdk {

enum class NotificationPermissionStatus { Pending, Allowed, Denied };

// The answer may arrive over later frames ("ask" answers by itself after a delay of real time).
class NotificationPermissionRequest final {
 public:
  explicit NotificationPermissionRequest(NotificationPermissionStatus answer, double answerAtSeconds = 0.0)
      : answer_(answer), answerAtSeconds_(answerAtSeconds) {}
  [[nodiscard]] NotificationPermissionStatus Status() const;

 private:
  NotificationPermissionStatus answer_;
  double answerAtSeconds_;
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

struct NotificationColor {
  float r = 1.0F;
  float g = 1.0F;
  float b = 1.0F;
  float a = 1.0F;
};

struct PackageNotification {
  std::string title;
  std::string text;
  DateTime fireTime;  // local
  std::optional<std::int64_t> repeatIntervalSeconds;
  NotificationColor color;
  std::string smallIcon;
  std::string intentData;
};

class NotificationPackage final {
 public:
  NotificationPackage(const NotificationSettings& settings, NotificationScheduler& scheduler)
      : settings_(settings), scheduler_(scheduler) {}

  [[nodiscard]] NotificationPermissionRequest RequestPermission();
  void RegisterChannel(const NotificationChannel& channel);
  // Replaces the notification of that id; refused with a log line on a channel never registered.
  bool Send(int id, const std::string& channelId, const PackageNotification& notification);
  void Cancel(int id);
  void CancelShown(int id);
  // The notification that opened the app, handed out once.
  [[nodiscard]] std::optional<NotificationIntent> TakeLaunchIntent();
  [[nodiscard]] Event<const NotificationIntent&>& OnReceived() { return scheduler_.Received(); }

  // Platform answers the notification service needs.
  [[nodiscard]] int AndroidSdkLevel() const { return settings_.androidSdkLevel; }
  [[nodiscard]] const std::string& ProductName() const { return settings_.productName; }

 private:
  const NotificationSettings& settings_;
  NotificationScheduler& scheduler_;
  std::map<std::string, NotificationChannel, std::less<>> channels_;
};

}  // namespace stage::sdk
