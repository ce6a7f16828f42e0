/*
 * Fixes the blast's centre and damage at the cast but picks its victims only when the blow lands.
 * With a cast at x 4, a unit that has since walked to 7 escapes, while one that has stepped to 5
 * is hit.
 */
#include "Engine/Strategy/Shooter/MagicShooter.h"

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/AreaAttack.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IFactionManager.h"
#include "Engine/Strategy/Shooter/EffectShot.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Shooter {

Entities::Entity* MagicShooter::Shoot(Components::Shootable& shootable, bool isFake) {
  Entities::Entity* target = shootable.EnemyTarget();
  Manager::IEntityManager* world = shootable.EntityManager();
  if (target == nullptr || !target->IsAlive() || world == nullptr || provider_ == nullptr) return nullptr;
  const stage::Vector3 destination = target->GetObject().GetTransform().LocalPosition();
  const float damage = shootable.GetDamage();
  const bool ally = shootable.GetFaction() == Entities::FactionType::Ally;
  // The blow keeps the world as a plain pointer, so this token must be checked before that pointer
  // is used.
  const stage::Liveness worldLife = world->Life();
  Entities::Entity* effect = PlaceEffect(
      *provider_, shootable, destination, Components::ActionAnimation::Magic,
      [world, worldLife, ally, destination, damage](Components::DamageDealer& dealer) {
        if (!worldLife.Alive()) return;
        Entities::UnitAttack::PlaySound(Varnhold::Manager::Audio::WizardExplosion, dealer.GetTransform());
        // The search goes to the other side's manager: an ally's blast asks the enemy manager, any
        // other faction's asks the ally manager.
        const Manager::IFactionManager* opponents = ally ? world->EnemyManager() : world->AllyManager();
        if (opponents == nullptr) return;
        const std::vector<Components::DamageReceiver*> hit = opponents->GetEnemiesInRange(destination, kBlastRadius);
        Entities::AreaAttack::Fell(hit);
        dealer.AddReceivers(hit, damage);
      });
  if (effect != nullptr) {
    // Still in time, since the blow waits 0.2 s after PlaceEffect returns. Both true and false are
    // written, so a reused effect keeps no old flag.
    if (auto* dealer = effect->GetObject().GetComponent<Components::DamageDealer>()) dealer->SetIsFake(isFake);
  }
  return effect;
}

}  // namespace Engine::Strategy::Shooter
