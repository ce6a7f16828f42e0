// Push messaging, as the start-up registers it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

class MessagingManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "MessagingManager";

  virtual void SetOnTokenReceivedCallback(std::function<void(const std::string& token)> callback) = 0;
  virtual void Start() = 0;
};

}  // namespace Varnhold::Manager
