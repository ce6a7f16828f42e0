#include "Engine/Strategy/Shooter/CarryDamage.h"

#include "Engine/Components/Shootable.h"

namespace Engine::Strategy::Shooter {

void CarryDamage(const Components::Shootable& shooter, Components::Shootable& projectile) {
  projectile.Amount = shooter.Amount;
  projectile.Speed = shooter.Speed;
  projectile.SkillDamage = shooter.SkillDamage;
  projectile.BoostDamage = shooter.BoostDamage;
  projectile.DamageStats = shooter.DamageStats;
  // A strike's bonus rides on the arrow it releases.
  projectile.SetCustomDamage(shooter.CustomDamage());
}

}  // namespace Engine::Strategy::Shooter
