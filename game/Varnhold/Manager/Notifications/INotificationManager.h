// The game's local reminders, as the player-data services and screens reach them.
#pragma once

#include <string_view>

#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

class INotificationManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "INotificationManager";

  virtual void RetentionReminder() = 0;
  // Replaces the pending hourly-gift reminder with one due after the delay.
  virtual void AddHourlyGiftNotification(float delayHours) = 0;
  virtual void AddUpgradeNotification(int id, float hours) = 0;
  virtual void RemoveNotification(int id) = 0;
};

}  // namespace Varnhold::Manager
