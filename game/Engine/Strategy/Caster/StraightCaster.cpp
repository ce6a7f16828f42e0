/*
 * Holds one ray between Begin and End. Begin takes it from the provider, attaches it to the
 * shooter, gives it the shooter's damage and then adds it to the world; End kills it.
 */
#include "Engine/Strategy/Caster/StraightCaster.h"

#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Strategy/Shooter/CarryDamage.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Caster {

StraightCaster::StraightCaster(std::shared_ptr<Provider::IProvider> provider) : provider_(std::move(provider)) {}

void StraightCaster::Begin(Components::Shootable& shootable) {
  Manager::IEntityManager* world = shootable.EntityManager();
  if (casting_ || world == nullptr || provider_ == nullptr) return;
  // Set before the ray is made, so if the provider returns none, further Begin calls do nothing
  // until End.
  casting_ = true;
  Entities::Entity* ray = provider_->CreateInstance(world, shootable.GetFaction(), nullptr);
  ray_ = ray;
  if (ray == nullptr) return;
  stage::Transform& transform = ray->GetObject().GetTransform();
  transform.SetParent(&shootable.GetObject().GetTransform(), false);
  transform.SetLocalPosition(shootable.ShootPositions());
  if (auto* stats = ray->GetObject().GetComponent<Components::Shootable>()) Shooter::CarryDamage(shootable, *stats);
  world->AddEntity(*ray);
}

void StraightCaster::End() {
  if (!casting_) return;
  casting_ = false;
  // The handle gives null if the ray has already gone.
  if (Entities::Entity* ray = ray_.Get()) ray->KillMe();
  ray_.Reset();
}

}  // namespace Engine::Strategy::Caster
