// What the fighting unit classes' attacks share: stopping when the target is gone, the strike
// while the army attacks, the strike's flat damage, the plain melee blow on the target, and
// playing an animation that tells the online peer when it started.
#pragma once

#include <functional>
#include <limits>

#include "Engine/Components/ActionAnimation.h"
#include "Varnhold/Manager/Audio/Audio.h"

namespace stage {
class Transform;
}

namespace Engine::Entities {

class Soldier;

namespace UnitAttack {

// Flat damage added to a strike's blows.
inline constexpr float kStrikeDamage = 20.0F;
// The squared distance of units that do not approach: they fight from where they stand, as
// their target was found within their range.
inline constexpr float kNoApproach = std::numeric_limits<float>::infinity();

// The weapon stops shooting and the fight ends at once.
void StopFight(Soldier& unit);
// Without a live target: StopFight; true then.
bool StopWithoutTarget(Soldier& unit);
// The unit's strike flag is up and its army attacks.
[[nodiscard]] bool IsStrikeNow(const Soldier& unit);
void SetCustomDamage(Soldier& unit, float damage);
// The hit of a plain melee attack: nothing for a dead unit or one without a dealer; else the
// Attack sound of its kind, then one blow on a live target. True when the blow was dealt.
bool TakeDamageMelee(Soldier& unit);
// Plays the attack once: `hit` at its hit event; at its end the strike bonus goes and the fight
// serves a pending stop (OnAfterShoot).
void PlayAttack(Soldier& unit, Components::ActionAnimation action, std::function<void()> hit);
// Plays on the unit's skeleton whether or not it is driven here; true when it started.
bool Play(Soldier& unit, Components::ActionAnimation action, bool loop);
// Plays looped and, when it started, tells the online peer.
void PlaySent(Soldier& unit, Components::ActionAnimation action);
// The same, only for a unit driven here.
void PlayLocalSent(Soldier& unit, Components::ActionAnimation action);
void PlaySound(Varnhold::Manager::Audio audio, const stage::Transform& at);

}  // namespace UnitAttack

}  // namespace Engine::Entities
