// The process's notification stand-ins, as the notification service reaches them. The app
// installs them once with its settings; tests install a fresh set per test.
#pragma once

#include "stage/sdk/NotificationHelper.h"
#include "stage/sdk/NotificationPackage.h"
#include "stage/sdk/NotificationScheduler.h"
#include "stage/sdk/NotificationSettings.h"

namespace stage::sdk {

class NotificationStandIn final {
 public:
  // Main thread. Replaces the current set, opens the schedule, starts firing and, for
  // launchTapId, leaves the launch intent of that shown notification pending.
  static void Install(NotificationSettings settings);
  static void Uninstall();

  // Without an install: an in-memory set with the default settings.
  [[nodiscard]] static const NotificationSettings& Settings();
  [[nodiscard]] static NotificationScheduler& Scheduler();
  [[nodiscard]] static NotificationPackage& Package();
  [[nodiscard]] static NotificationHelper& Helper();
};

}  // namespace stage::sdk
