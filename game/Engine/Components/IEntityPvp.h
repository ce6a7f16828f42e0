// What a unit tells the online peer about itself: present only on the units of an online battle,
// so a unit asks for it with GetComponent and does nothing without it.
#pragma once

#include <string>

#include "Engine/Components/ActionAnimation.h"
#include "stage/core/Object.h"
#include "stage/core/Vector.h"

namespace Engine::Components {

class IEntityPvp {
 public:
  virtual ~IEntityPvp() = default;

  // The unit's online link; null outside an online battle.
  [[nodiscard]] static IEntityPvp* Of(const stage::Object& unit) { return unit.GetComponent<IEntityPvp>(); }

  // The unit's online id, which the peer names it by (the target of an attack).
  [[nodiscard]] virtual const std::string& EntityID() const = 0;
  // A live unit's animation; the same one again is throttled (1 s, 2 s when walking or running).
  virtual void SendAnimation(ActionAnimation animation) = 0;
  virtual void SendFaceTo(bool forward) = 0;
  // A live unit's attack on the unit of that id; the unit stops moving.
  virtual void SendFightInformation(const std::string& targetID, ActionAnimation animation) = 0;
  // `unit`'s attack on `target`, when both are units of the online battle.
  static void SendFight(const stage::Object& unit, const stage::Object& target, ActionAnimation animation) {
    IEntityPvp* link = Of(unit);
    const IEntityPvp* enemy = Of(target);
    if (link != nullptr && enemy != nullptr) link->SendFightInformation(enemy->EntityID(), animation);
  }
  virtual void SendTakeDame(float amount) = 0;
  virtual void SendDie() = 0;
  // A wizard's summoning.
  virtual void SendSpawnInformation() = 0;
  virtual void SendStopFighting() = 0;
  // The velocity the unit's own mover gave it, sent when it changes.
  virtual void SendVelocity(stage::Vector2 velocity) = 0;

 protected:
  IEntityPvp() = default;
  IEntityPvp(const IEntityPvp&) = default;
  IEntityPvp& operator=(const IEntityPvp&) = default;
};

}  // namespace Engine::Components
