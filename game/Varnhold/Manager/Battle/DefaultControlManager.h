// The control state the level view makes for each side when it builds a battle.
#pragma once

#include <map>

#include "Varnhold/Manager/Battle/IControlManager.h"

namespace Varnhold::Manager {

class DefaultControlManager final : public IControlManager {
 public:
  struct BoosterEffect {
    std::int32_t Amount = 0;
    bool Enable = false;
  };

  void SetCommand(Engine::Manager::ControlCommand command) override { command_ = command; }
  [[nodiscard]] Engine::Manager::ControlCommand Command() const override { return command_; }
  void EnableBooster(Engine::Entities::EntityType entityType, Engine::Strategy::IDBooster idBooster,
                     std::int32_t amount) override;
  void DisableBooster(Engine::Entities::EntityType entityType, Engine::Strategy::IDBooster idBooster) override;
  [[nodiscard]] bool IsBoosterEnable(Engine::Entities::EntityType entityType,
                                     Engine::Strategy::IDBooster idBooster) const override;
  [[nodiscard]] std::int32_t GetBoosterAmount(Engine::Entities::EntityType entityType,
                                              Engine::Strategy::IDBooster idBooster) const override;

 private:
  // Null when the kind has no record for the effect; records are never removed.
  [[nodiscard]] const BoosterEffect* Find(Engine::Entities::EntityType entityType,
                                          Engine::Strategy::IDBooster idBooster) const;

  Engine::Manager::ControlCommand command_ = Engine::Manager::ControlCommand::Defense;
  std::map<Engine::Entities::EntityType, std::map<Engine::Strategy::IDBooster, BoosterEffect>> boosterState_;
};

}  // namespace Varnhold::Manager
