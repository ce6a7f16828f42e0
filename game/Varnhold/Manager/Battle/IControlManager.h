// One army's control state during a battle: its standing order and the booster effects that are
// switched on for each of its unit kinds. Two live per battle, one per side; none outlives it.
#pragma once

#include <cstdint>

#include "Engine/Entities/EntityType.h"
#include "Engine/Manager/ControlCommand.h"
#include "Engine/Strategy/IDBooster.h"

namespace Varnhold::Manager {

class IControlManager {
 public:
  virtual ~IControlManager() = default;

  virtual void SetCommand(Engine::Manager::ControlCommand command) = 0;
  [[nodiscard]] virtual Engine::Manager::ControlCommand Command() const = 0;
  // Switches the effect on for the kind; a later amount replaces an earlier one.
  virtual void EnableBooster(Engine::Entities::EntityType entityType, Engine::Strategy::IDBooster idBooster,
                             std::int32_t amount) = 0;
  // Switches the effect off and keeps its amount; nothing happens for an effect never enabled.
  virtual void DisableBooster(Engine::Entities::EntityType entityType, Engine::Strategy::IDBooster idBooster) = 0;
  [[nodiscard]] virtual bool IsBoosterEnable(Engine::Entities::EntityType entityType,
                                             Engine::Strategy::IDBooster idBooster) const = 0;
  // The last amount enabled, whether or not the effect is still on; 0 for an effect never enabled.
  [[nodiscard]] virtual std::int32_t GetBoosterAmount(Engine::Entities::EntityType entityType,
                                                      Engine::Strategy::IDBooster idBooster) const = 0;
};

}  // namespace Varnhold::Manager
