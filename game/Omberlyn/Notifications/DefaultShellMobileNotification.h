// The library's notification service: the analytics layer over AndroidMobileNotification, with
// the "test-notification" command.
#pragma once

#include <memory>
#include <optional>

#include "Omberlyn/Notifications/AnalyticsShellMobileNotification.h"
#include "Omberlyn/Notifications/AndroidMobileNotification.h"
#include "Omberlyn/Notifications/CmdListener.h"

namespace Omberlyn::Notifications {

class DefaultShellMobileNotification final : public AnalyticsShellMobileNotification {
 public:
  DefaultShellMobileNotification(IAnalyticsManager* analyticsManager, stage::sdk::NotificationColor iconColor,
                                 bool enableLog);
  ~DefaultShellMobileNotification() override;
  DefaultShellMobileNotification(const DefaultShellMobileNotification&) = delete;
  DefaultShellMobileNotification& operator=(const DefaultShellMobileNotification&) = delete;

  // The analytics layer's start, then the platform start (which may wait for the permission).
  // Memoised: a second call must not register the analytics layer's observer twice.
  [[nodiscard]] stage::Task<void> Initialize() override;
  void Dispose() override;

 protected:
  [[nodiscard]] IAnalyticsManager* AnalyticsManager() const override { return analyticsManager_; }
  [[nodiscard]] IShellMobileNotification& Bridge() const override { return *bridge_; }

 private:
  IAnalyticsManager* analyticsManager_;
  std::unique_ptr<AndroidMobileNotification> bridge_;
  std::unique_ptr<CmdListener> cmdListener_;
  std::optional<stage::Task<void>> started_;
};

}  // namespace Omberlyn::Notifications
