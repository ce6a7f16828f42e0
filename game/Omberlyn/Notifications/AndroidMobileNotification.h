// Schedules through the platform's notification package, or, for a notification with a
// background picture, through the app's own notification class; reports notifications shown
// while the app runs and the one whose tap opened it.
#pragma once

#include <memory>
#include <string>

#include "Omberlyn/Notifications/ICustomNotificationBridge.h"
#include "Omberlyn/Notifications/IShellMobileNotification.h"
#include "stage/base/Event.h"
#include "stage/base/Liveness.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/sdk/NotificationPackage.h"

namespace Omberlyn::Notifications {

class AndroidMobileNotification final : public ObservableShellMobileNotification {
 public:
  static constexpr const char* kObjectName = "AndroidMobileNotification";
  static constexpr const char* kChannelId = "default_channel";

  // Also creates the hidden object "AndroidMobileNotification", kept across scenes, whose focus
  // hook runs the click check (when an engine is running).
  AndroidMobileNotification(stage::sdk::NotificationColor iconColor, std::string smallIcon, bool enableLog);
  ~AndroidMobileNotification() override;
  AndroidMobileNotification(const AndroidMobileNotification&) = delete;
  AndroidMobileNotification& operator=(const AndroidMobileNotification&) = delete;

  // Waits, frame by frame, for the permission answer; denied leaves the service uninitialised and
  // every later Schedule is dropped with a warning.
  [[nodiscard]] stage::Task<void> Initialize() override;
  void Schedule(const ScheduleDataTime& data) override;
  void Schedule(const ScheduleDataDay& data) override;
  void CancelNotification(int id) override;
  void Dispose() override;
  // The tapped notification that opened the app, from the package first, else from the helper.
  [[nodiscard]] bool GetDataFromClickedNotification(int& id, std::string& extraData);

  [[nodiscard]] bool Initialized() const { return initialized_; }

 private:
  void OnNotificationReceived(const stage::sdk::NotificationIntent& intent);
  void CheckClicked();
  // Steps shared by both records: false when nothing may be scheduled.
  [[nodiscard]] bool PrepareSchedule(int id, std::optional<std::string>& title);
  void Send(const ScheduleData& data, stage::DateTime fireTime, std::int64_t repeatSeconds);

  std::string smallIcon_;
  stage::sdk::NotificationColor iconColor_;
  std::unique_ptr<ICustomNotificationBridge> customNotificationBridge_;
  bool initialized_ = false;
  bool enableLog_;
  stage::sdk::NotificationPackage& package_;
  stage::ScopedConnection received_;
  stage::Handle<stage::Object> hiddenObject_;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Notifications
