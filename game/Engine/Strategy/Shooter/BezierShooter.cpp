/*
 * Each shot picks an aim point, takes an arrow from the provider, gives it the shooter's damage
 * and fake flag, adds it to the world and only then starts its flight. The arrow returned is still
 * in the air; its landing callback retires it later.
 */
#include "Engine/Strategy/Shooter/BezierShooter.h"

#include "Engine/Components/ArrowMove.h"
#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Arrow.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Strategy/Shooter/CarryDamage.h"
#include "Engine/Strategy/Shooter/ShooterSound.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Shooter {

BezierShooter::BezierShooter(std::shared_ptr<Provider::IProvider> provider, bool towerPower)
    : provider_(std::move(provider)), towerPower_(towerPower) {}

Entities::Entity* BezierShooter::Shoot(Components::Shootable& shootable, bool isFake) {
  Manager::IEntityManager* world = shootable.EntityManager();
  if (world == nullptr || provider_ == nullptr) return nullptr;
  stage::Object& shooter = shootable.GetObject();
  const stage::Vector3 start = shootable.ShootPositions();
  const auto* dealer = shooter.GetComponent<Components::DamageDealer>();
  const auto* move = shooter.GetComponent<Components::Move>();
  const float reach = dealer != nullptr ? dealer->Range() : 0.0F;
  // Without a Move component the shooter counts as facing forward, towards larger x. From x 3 with
  // reach 5 the aim is 8, or -2 when facing back.
  stage::Vector3 aim{start.x + (move == nullptr || move->IsFaceToForward() ? reach : -reach), start.y, start.z};
  Entities::Entity* target = shootable.EnemyTarget();
  // A dead target counts as none, so the arrow keeps the full-reach aim.
  if (target != nullptr && !target->IsAlive()) target = nullptr;
  if (target != nullptr) {
    aim = target->GetObject().GetTransform().LocalPosition();
    aim.y += kAimAboveTarget;
  }

  Entities::Entity* arrow = provider_->CreateInstance(world, shootable.GetFaction(), nullptr);
  if (arrow == nullptr) return nullptr;
  stage::Object& arrowObject = arrow->GetObject();
  if (auto* flying = dynamic_cast<Entities::Arrow*>(arrow); flying != nullptr && target != nullptr) {
    flying->SetTargetType(target->Type());
  }
  // Written for real shots too, as a pooled arrow may still carry the flag of an earlier one.
  if (auto* arrowDealer = arrowObject.GetComponent<Components::DamageDealer>()) arrowDealer->SetIsFake(isFake);
  if (stage::Object* view = world->View()) arrowObject.GetTransform().SetParent(&view->GetTransform());
  arrowObject.GetTransform().SetLocalPosition(start);
  if (auto* arrowStats = arrowObject.GetComponent<Components::Shootable>()) CarryDamage(shootable, *arrowStats);
  world->AddEntity(*arrow);
  const Entities::Entity* owner = shootable.Entity();
  PlayShotSound(owner != nullptr ? owner->Type() : Entities::EntityType::Unknown, arrowObject.GetTransform());

  // Carries the aim on in the direction of flight: from x 2 to a target at 6 it becomes 6.5, from
  // 6 to 2 it becomes 1.5. Equal x values shift it down.
  aim.x += start.x < aim.x ? kAimPastTarget : -kAimPastTarget;
  if (auto* flight = arrowObject.GetComponent<Components::ArrowMove>()) {
    // The handle alone is not enough, because a pooled arrow can outlive its shot. The use taken
    // here ends with this shot, so a late landing cannot kill the arrow's next one.
    stage::Handle<Entities::Entity> flown(arrow);
    flight->Fly(
        aim,
        [flown, use = arrowObject.UseLife()] {
          if (Entities::Entity* landed = flown.Get(); landed != nullptr && use.Alive()) landed->KillMe();
        },
        towerPower_ ? kTowerFlightSpeed : 1.0F);
  }
  return arrow;
}

}  // namespace Engine::Strategy::Shooter
