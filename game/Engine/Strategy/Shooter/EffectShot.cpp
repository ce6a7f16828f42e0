/*
 * Places a pooled effect at once and leaves its animation and blow to a delayed call. The caller
 * gets the effect back before that call runs, so it can still adjust the dealer, as the wizard's
 * blast does with the fake flag. The end of the animation, not the blow, retires the effect.
 */
#include "Engine/Strategy/Shooter/EffectShot.h"

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Strategy/Shooter/ShooterSound.h"
#include "stage/core/Object.h"
#include "stage/tween/Tweens.h"

namespace Engine::Strategy::Shooter {

Entities::Entity* PlaceEffect(Provider::IProvider& provider, Components::Shootable& shooter, stage::Vector3 at,
                              Components::ActionAnimation animation,
                              std::function<void(Components::DamageDealer&)> blow) {
  Manager::IEntityManager* world = shooter.EntityManager();
  if (world == nullptr) return nullptr;
  const Entities::FactionType side = shooter.GetFaction();
  Entities::Entity* effect = provider.CreateInstance(world, side, nullptr);
  if (effect == nullptr) return nullptr;
  stage::Object& object = effect->GetObject();
  // Set before AddEntity, so the effect enters the world already on its shooter's side.
  if (auto* faction = object.GetComponent<Components::FactionComponent>()) faction->SetFaction(side);
  if (stage::Object* view = world->View()) object.GetTransform().SetParent(&view->GetTransform());
  object.GetTransform().SetLocalPosition(at);
  world->AddEntity(*effect);
  const Entities::Entity* owner = shooter.Entity();
  PlayShotSound(owner != nullptr ? owner->Type() : Entities::EntityType::Unknown, object.GetTransform());

  stage::Handle<Entities::Entity> placed(effect);
  stage::DelayedCall(kEffectBlowSeconds, [placed, use = object.UseLife(), animation, blow = std::move(blow)] {
    Entities::Entity* live = placed.Get();
    // Both checks matter: the handle covers an effect that is gone, the use one that went back to
    // the pool and may already serve another shot.
    if (live == nullptr || !use.Alive()) return;
    if (auto* skeleton = live->GetObject().GetComponent<Components::SkeletonAnimation>()) {
      // More time passes while the animation plays, so the handle and the use are checked again
      // before the effect is killed.
      skeleton->SetAnimation(animation, false, [placed, use] {
        if (Entities::Entity* done = placed.Get(); done != nullptr && use.Alive()) done->KillMe();
      });
    }
    if (auto* dealer = live->GetObject().GetComponent<Components::DamageDealer>()) blow(*dealer);
  });
  return effect;
}

}  // namespace Engine::Strategy::Shooter
