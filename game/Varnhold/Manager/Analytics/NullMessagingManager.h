// The game's push messaging: there is none, so nothing happens.
#pragma once

#include "Varnhold/Manager/Analytics/MessagingManager.h"

namespace Varnhold::Manager {

class NullMessagingManager final : public MessagingManager {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  void SetOnTokenReceivedCallback(std::function<void(const std::string&)>) override {}
  void Start() override {}
};

}  // namespace Varnhold::Manager
