// The matches of one fight state (prepare or fight): which dealers are engaged with which
// receiver; the fighting activity ends the matches that no longer hold once per step.
#pragma once

namespace Engine::Components {
class DamageDealer;
class DamageReceiver;
}  // namespace Engine::Components

namespace Engine::Manager {

class IFightManager {
 public:
  virtual ~IFightManager() = default;

  // A pair already matched is kept once.
  virtual void AddNewMatch(Components::DamageReceiver& receiver, Components::DamageDealer& dealer) = 0;
  virtual void RemoveMatch(Components::DamageReceiver& receiver, Components::DamageDealer& dealer) = 0;
  [[nodiscard]] virtual int GetNumOfDealer(const Components::DamageReceiver& receiver) const = 0;
  virtual void ProcessFighting() = 0;
};

}  // namespace Engine::Manager
