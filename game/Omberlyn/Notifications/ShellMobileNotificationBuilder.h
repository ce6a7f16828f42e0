// Makes the library's notification service.
#pragma once

#include <memory>

#include "Omberlyn/Notifications/IShellMobileNotification.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "stage/sdk/NotificationPackage.h"

namespace Omberlyn::Notifications {

class ShellMobileNotificationBuilder final {
 public:
  // Setters return the builder itself, so calls chain and end in Build. With none called, the
  // service gets no analytics manager and logging is off.
  class Builder final {
   public:
    // Not owned; must outlive the service. Null: no notification events.
    Builder& SetAnalyticsManager(IAnalyticsManager* analyticsManager) {
      analyticsManager_ = analyticsManager;
      return *this;
    }
    Builder& SetEnableLog(bool enableLog) {
      enableLog_ = enableLog;
      return *this;
    }
    [[nodiscard]] IAnalyticsManager* AnalyticsManager() const { return analyticsManager_; }
    // Fixed for every service: Build passes this colour on and no setter changes it.
    [[nodiscard]] static stage::sdk::NotificationColor IconColor() { return {1.0F, 1.0F, 1.0F, 1.0F}; }
    [[nodiscard]] bool EnableLog() const { return enableLog_; }

    // Settings are read at the time of the call, so later setter calls do not alter a service
    // already built.
    [[nodiscard]] std::unique_ptr<IShellMobileNotification> Build() const;

   private:
    IAnalyticsManager* analyticsManager_ = nullptr;
    bool enableLog_ = false;
  };
};

}  // namespace Omberlyn::Notifications
