// A projectile or ray deals its shooter's damage: the range, and the upgrades, boosters, named
// bonuses and strike bonus in force when it leaves, so upgrading an archer or the statue's laser
// counts.
#pragma once

namespace Engine::Components {
class Shootable;
}

namespace Engine::Strategy::Shooter {

void CarryDamage(const Components::Shootable& shooter, Components::Shootable& projectile);

}  // namespace Engine::Strategy::Shooter
