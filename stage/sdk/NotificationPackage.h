// Stand-in for the platform's mobile-notifications package: permission request, channels,
// scheduled notifications with an explicit id, cancel, the launch intent and the received event.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "stage/base/DateTime.h"
#include "stage/base/Event.h"
#include "stage/sdk/NotificationScheduler.h"
#include "stage/sdk/NotificationSettings.h"

namespace stage::sdk {

enum class NotificationPermissionStatus { Pending, Allowed, Denied };

// The answer may arrive over later frames: "ask" answers by itself after a delay of real time,
// or when an in-game prompt answers it. Copies share the answer.
class NotificationPermissionRequest final {
 public:
  // Answered by itself once the real-time clock reaches answerAtSeconds (at once by default).
  explicit NotificationPermissionRequest(NotificationPermissionStatus answer, double answerAtSeconds = 0.0)
      : state_(std::make_shared<State>(State{answer, answerAtSeconds})) {}
  // Pending until Answer is called on it or on a copy.
  [[nodiscard]] static NotificationPermissionRequest Unanswered() {
    return NotificationPermissionRequest(NotificationPermissionStatus::Pending);
  }

  [[nodiscard]] NotificationPermissionStatus Status() const;
  // The first answer wins: false for a request already answered or answering by itself.
  bool Answer(bool allowed) const;

 private:
  struct State {
    NotificationPermissionStatus answer;
    double answerAtSeconds;
  };
  std::shared_ptr<State> state_;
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
  // Answers the requests of the "ask" mode, e.g. with an in-game prompt; false when it cannot ask
  // (its view is gone), and the request then answers by itself.
  using PermissionAsker = std::function<bool(const NotificationPermissionRequest&)>;

  NotificationPackage(const NotificationSettings& settings, NotificationScheduler& scheduler)
      : settings_(settings), scheduler_(scheduler) {}

  [[nodiscard]] NotificationPermissionRequest RequestPermission();
  // While set, "ask" hands each request to the asker instead of answering it after a delay; an
  // empty asker restores the automatic answer.
  void SetPermissionAsker(PermissionAsker asker) { asker_ = std::move(asker); }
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
  PermissionAsker asker_;
};

}  // namespace stage::sdk
