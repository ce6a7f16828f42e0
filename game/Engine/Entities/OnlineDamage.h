// How a unit's blows and death travel in an online battle. Each device drives its own units (the
// Ally side) and replays the peer's: a blow dealt here to the peer's unit is applied here and
// announced to the peer; our own units are hurt only by what the peer announces, so that both
// devices count every blow once.
#pragma once

#include <functional>

namespace Engine::Components {
class DamageReceiver;
}

namespace Engine::Entities {

class Entity;

namespace OnlineDamage {

// Wires the receiver's take-damage callback to `local`; online, also its server-damage callback.
void Wire(Entity& unit, Components::DamageReceiver& receiver, bool online, std::function<void(float amount)> local);
// Online: tells the peer that the unit has died.
void SendDie(const Entity& unit, bool online);

}  // namespace OnlineDamage
}  // namespace Engine::Entities
