// The custom notification bridge the service uses: forwards to the Android one.
#pragma once

#include <memory>

#include "Omberlyn/Notifications/AndroidCustomNotificationBridge.h"

namespace Omberlyn::Notifications {

// Holds the Android bridge through the interface pointer, so callers of this class reach it by
// virtual calls and nothing is decided or stored here.
class DefaultCustomNotificationBridge final : public ICustomNotificationBridge {
 public:
  explicit DefaultCustomNotificationBridge(bool enableLog)
      : bridge_(std::make_unique<AndroidCustomNotificationBridge>(enableLog)) {}

  // The record's static type picks the overload, so delay records and time-of-day records keep
  // separate paths down to the Android bridge.
  void Schedule(const ScheduleDataTime& data) override { bridge_->Schedule(data); }
  void Schedule(const ScheduleDataDay& data) override { bridge_->Schedule(data); }
  [[nodiscard]] bool GetNotificationData(int& id, std::string& extraData) override {
    return bridge_->GetNotificationData(id, extraData);
  }
  void CancelNotification(int id) override { bridge_->CancelNotification(id); }

 private:
  std::unique_ptr<ICustomNotificationBridge> bridge_;
};

}  // namespace Omberlyn::Notifications
