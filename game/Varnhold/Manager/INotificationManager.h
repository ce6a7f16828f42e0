// The game's local reminders, as the player-data services reach them.
#pragma once

#include <string_view>

#include "Varnhold/Manager/IService.h"

namespace Varnhold::Manager {

class INotificationManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "INotificationManager";

  // Replaces the pending hourly-gift reminder with one due after the delay.
  virtual void AddHourlyGiftNotification(float delayHours) = 0;
};

}  // namespace Varnhold::Manager
