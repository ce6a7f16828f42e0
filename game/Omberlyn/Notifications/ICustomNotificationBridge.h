// The app's own notification class, which draws notifications with a background picture.
#pragma once

#include <string>

#include "Omberlyn/Notifications/ScheduleData.h"

namespace Omberlyn::Notifications {

class ICustomNotificationBridge {
 public:
  virtual ~ICustomNotificationBridge() = default;
  virtual void Schedule(const ScheduleDataTime& data) = 0;
  virtual void Schedule(const ScheduleDataDay& data) = 0;
  // The notification whose tap opened the app; false when the answer cannot be read.
  [[nodiscard]] virtual bool GetNotificationData(int& id, std::string& extraData) = 0;
  virtual void CancelNotification(int id) = 0;
};

}  // namespace Omberlyn::Notifications
