// The heavy units' area blow (giant and boss): a target close in x turns the chosen attack into a
// close one, the blow's radius decides whether it lands about the target or about the attack
// effect in front of the unit, and it reaches every living unit of the other side in that circle.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Components/ActionAnimation.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace stage {
class Object;
}
namespace Engine::Components {
class DamageReceiver;
}

namespace Engine::Entities {

class Entity;
class Soldier;

namespace AreaAttack {

// A target closer than these in x gets Attack1_1, then Attack1_2.
inline constexpr float kNearReach = 1.0F;
inline constexpr float kCloseReach = 2.0F;
// The close attacks' radius, about the target.
inline constexpr float kCloseRadius = 1.0F;
// From this radius on the blow is centred on the attack effect.
inline constexpr float kEffectCentredRadius = 2.0F;

[[nodiscard]] Components::ActionAnimation ChooseActionAnimation(float unitX, stage::Vector3 target,
                                                                Components::ActionAnimation fallback);
[[nodiscard]] bool IsCloseAttack(Components::ActionAnimation action);
// The effect sits at `effectLocal` from the unit on its facing side (mirrored in every
// coordinate when it faces backward).
[[nodiscard]] stage::Vector3 Centre(stage::Vector3 unit, stage::Vector3 effectLocal, bool facesForward, float radius,
                                    stage::Vector3 target);
// The living receivers of the attacker's other side strictly within the radius, in the world's
// order; empty outside a world.
[[nodiscard]] std::vector<Components::DamageReceiver*> Reached(const Entity& attacker, stage::Vector3 centre,
                                                               float radius);
// The hit of an area attack up to its damage: nothing for a dead unit or one without a dealer;
// else the Attack sound of its kind and the receivers reached about the blow's centre, `effect`
// being the attack effect in front of the unit.
[[nodiscard]] std::optional<std::vector<Components::DamageReceiver*>> Strike(Soldier& unit, const stage::Object* effect,
                                                                             float radius, stage::Vector3 target);
// Plays the particles of an effect object, when it has them.
void PlayEffect(const stage::Handle<stage::Object>& effect);
[[nodiscard]] bool IsStatue(const Components::DamageReceiver& receiver);
// A heavy blow's effect on the units it reached: soldiers fall and statues sound the heavy hit;
// miners and towers only take the damage.
void Fell(const std::vector<Components::DamageReceiver*>& reached);
// The same, except that soldiers are thrown back from the attacker instead when `throws` is set,
// outside online battles and with throwing switched on.
void KnockDown(const Soldier& attacker, const std::vector<Components::DamageReceiver*>& reached, bool throws);

}  // namespace AreaAttack

}  // namespace Engine::Entities
