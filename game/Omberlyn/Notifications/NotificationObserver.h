// What a notification service's observer hears: a notification shown while the app runs, and the
// one whose tap opened the app. Either callback may be unset.
#pragma once

#include <functional>
#include <string>

namespace Omberlyn::Notifications {

struct NotificationObserver {
  std::function<void(int id, const std::string& data)> OnNotificationShown;
  std::function<void(int id, const std::string& data)> OnNotificationClicked;
};

}  // namespace Omberlyn::Notifications
