// Calls the app's notification helper class by name (here its desktop stand-in).
#pragma once

#include <string>
#include <string_view>

#include "Omberlyn/Notifications/ICustomNotificationBridge.h"
#include "stage/base/Result.h"

namespace stage::sdk {
class NotificationHelper;
}

namespace Omberlyn::Notifications {

class AndroidCustomNotificationBridge final : public ICustomNotificationBridge {
 public:
  // What the helper answers for the tapped notification: {"id": ..., "extraData": ...}.
  struct IntentExtraData {
    int ID = -1;
    std::string ExtraData;

    [[nodiscard]] static stage::Result<IntentExtraData> FromJson(std::string_view text);
  };

  explicit AndroidCustomNotificationBridge(bool enableLog);

  void Schedule(const ScheduleDataTime& data) override;
  void Schedule(const ScheduleDataDay& data) override;
  [[nodiscard]] bool GetNotificationData(int& id, std::string& extraData) override;
  void CancelNotification(int id) override;

 private:
  stage::sdk::NotificationHelper& notificationHelper_;
  bool enableLog_;
};

}  // namespace Omberlyn::Notifications
