// The game's local reminders: come back 24 hours after each start, the hourly gift is ready, a
// timed upgrade has finished. Each is a delayed notification with a localised title and one of two
// localised bodies, scheduled through the library's notification service; a new reminder of an id
// replaces the old one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Omberlyn/Notifications/IShellMobileNotification.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "Varnhold/Manager/Notifications/INotificationManager.h"
#include "stage/base/Liveness.h"

namespace Varnhold::Manager {

class NotificationManager final : public INotificationManager {
 public:
  static constexpr int RetentionID = 1;
  static constexpr int HourlyID = 5;
  // How long start-up waits for the library's start (the permission prompt) before going on.
  static constexpr std::int64_t kStartWaitMs = 3000;

  // The current language's text of a key.
  using Translator = std::function<std::string(std::string_view key)>;

  // analytics is not owned and may be null (no notification events).
  NotificationManager(Omberlyn::IAnalyticsManager* analytics, Translator translate);
  ~NotificationManager() override;
  NotificationManager(const NotificationManager&) = delete;
  NotificationManager& operator=(const NotificationManager&) = delete;

  // Memoised; completes with true once the library has started or after kStartWaitMs, whichever
  // comes first, so an unanswered permission prompt never holds the loading screen. The
  // retention reminder is scheduled when the library's start ends; a failed start is logged.
  [[nodiscard]] stage::Task<bool> Initialize() override;

  void RetentionReminder() override;
  // A delay of zero or less (an unset reset period) schedules nothing.
  void AddHourlyGiftNotification(float hours) override;
  void AddUpgradeNotification(int id, float hours) override;
  void RemoveNotification(int id) override;

  [[nodiscard]] static int NotificationId(int type, int index) { return type * 1000 + index; }

 private:
  struct Reminder {
    int id;
    std::string_view titleKey;
    std::string_view bodyKey;
    std::string_view secondBodyKey;
    int backgroundIndex;
  };

  [[nodiscard]] stage::Task<bool> Start();
  [[nodiscard]] stage::Task<void> StartLibrary();
  void Schedule(const Reminder& reminder, float hours);

  std::unique_ptr<Omberlyn::Notifications::IShellMobileNotification> notificationService_;
  Translator translate_;
  stage::Task<bool> initializationTask_;
  stage::LifeAnchor life_;
};

}  // namespace Varnhold::Manager
