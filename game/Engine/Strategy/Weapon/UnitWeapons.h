// The weapons the fighting units build when they join a battle: one reload timer on the unit's
// attack cooldown (the wizard's summoning has its own), the weapon of the unit's kind, and the
// unit's attack as the weapon's callback. The weapon is installed on the unit's Shootable.
#pragma once

#include <functional>

#include "Engine/Strategy/Weapon/HealerWeapon.h"
#include "Engine/Strategy/Weapon/MagicWeapon.h"
#include "Engine/Strategy/Weapon/MeleeWeapon.h"
#include "Engine/Strategy/Weapon/ShootWeapon.h"

namespace Engine::Components {
class Shootable;
}

namespace Engine::Strategy::Weapon {

inline constexpr const char* kArrowTemplate = "Prefabs/Entities/Arrow";
inline constexpr const char* kHealeeTemplate = "Prefabs/Entities/Healee";
inline constexpr const char* kMagicTemplate = "Prefabs/Entities/Magic";

MeleeWeapon& SetupMeleeWeapon(Components::Shootable& shootable, std::function<void()> onShoot);
// Arrows from the pool; a tower archer's fly faster. A fake bow (an online opponent's mirrored
// archer) shows its arrows but they deal nothing.
ShootWeapon& SetupBowWeapon(Components::Shootable& shootable, bool towerPower, bool isFake,
                            std::function<void()> onShoot);
HealerWeapon& SetupHealerWeapon(Components::Shootable& shootable, HealerWeapon::ShootCallback onShoot);
// The spawn channel is served first, so a summoning wins over a blast that is ready in the same
// step. A missing spawn callback (a mirrored wizard) leaves the summoning to the online peer.
MagicWeapon& SetupMagicWeapon(Components::Shootable& shootable, float spawnDelaySeconds, bool isFake,
                              MagicWeapon::SpawnCallback onSpawn, MagicWeapon::ShootCallback onShoot);

}  // namespace Engine::Strategy::Weapon
