/*
 * Supplies the steps of an area blow as free functions that keep no state between calls. The
 * attacker picks its action by distance first; at the moment of the hit, Strike works out the
 * centre and returns the receivers around it. The attacker then passes that list to Fell or
 * KnockDown and deals the damage itself, in the order it prefers.
 */
#include "Engine/Entities/AreaAttack.h"

#include <cmath>

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Entities/UnitAttack.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IFactionManager.h"
#include "Engine/Strategy/Shooter/ShooterSound.h"
#include "stage/core/Object.h"
#include "stage/render/ParticleSystem.h"

namespace Engine::Entities::AreaAttack {

using Components::ActionAnimation;

// Only the distance in x counts, and both limits are exclusive. For a unit at x 5, a target at x
// 5.4 gives Attack1_1, one at x 6 is exactly 1 away and gives Attack1_2, and one at x 7 gives the
// fallback.
ActionAnimation ChooseActionAnimation(float unitX, stage::Vector3 target, ActionAnimation fallback) {
  const float distance = std::abs(unitX - target.x);
  if (distance < kNearReach) return ActionAnimation::Attack1_1;
  if (distance < kCloseReach) return ActionAnimation::Attack1_2;
  return fallback;
}

bool IsCloseAttack(ActionAnimation action) {
  return action == ActionAnimation::Attack1_1 || action == ActionAnimation::Attack1_2;
}

stage::Vector3 Centre(stage::Vector3 unit, stage::Vector3 effectLocal, bool facesForward, float radius,
                      stage::Vector3 target) {
  // With the unit at x 10 and the effect at local x 1.5, a radius of 2 centres the blow at 11.5
  // facing forward and at 8.5 facing backward. A radius of 1 uses the target's position instead.
  if (radius < kEffectCentredRadius) return target;
  return facesForward ? unit + effectLocal : unit - effectLocal;
}

std::vector<Components::DamageReceiver*> Reached(const Entity& attacker, stage::Vector3 centre, float radius) {
  const Manager::IEntityManager* world = attacker.EntityManager();
  const auto* faction = attacker.GetObject().GetComponent<Components::FactionComponent>();
  if (world == nullptr || faction == nullptr) return {};
  // The search runs on the opposing side's manager; a faction other than Ally is matched against
  // the ally manager.
  const Manager::IFactionManager* others =
      faction->Faction() == FactionType::Ally ? world->EnemyManager() : world->AllyManager();
  return others != nullptr ? others->GetEnemiesInRange(centre, radius) : std::vector<Components::DamageReceiver*>{};
}

std::optional<std::vector<Components::DamageReceiver*>> Strike(Soldier& unit, const stage::Object* effect, float radius,
                                                               stage::Vector3 target) {
  const stage::Vector3 effectLocal = effect != nullptr ? effect->GetTransform().LocalPosition() : stage::Vector3{};
  // A unit without a mover counts as facing backward, so the effect's offset is subtracted.
  const bool forward = unit.Move() != nullptr && unit.Move()->IsFaceToForward();
  const stage::Vector3 centre = Centre(unit.GetTransform().LocalPosition(), effectLocal, forward, radius, target);
  // No value means that no blow took place, while an empty list is a blow that reached nobody.
  // Callers may use the dealer and the shootable unchecked once they have a value, so these tests
  // must stay.
  if (unit.dealer() == nullptr || !unit.IsAlive() || unit.shootable() == nullptr) return std::nullopt;
  Strategy::Shooter::PlayShotSound(unit.Type(), unit.GetTransform());
  return Reached(unit, centre, radius);
}

void PlayEffect(const stage::Handle<stage::Object>& effect) {
  if (stage::Object* object = effect.Get()) {
    if (auto* particles = object->GetComponent<stage::ParticleSystem>()) particles->Play();
  }
}

bool IsStatue(const Components::DamageReceiver& receiver) {
  const auto* faction = receiver.GetObject().GetComponent<Components::FactionComponent>();
  return faction != nullptr && faction->Receiver() == Components::ReceiverType::Statue;
}

void Fell(const std::vector<Components::DamageReceiver*>& reached) {
  for (Components::DamageReceiver* receiver : reached) {
    // The class test comes first, so a receiver whose entity is a soldier never sounds as a
    // statue.
    if (auto* soldier = dynamic_cast<Soldier*>(receiver->Entity())) {
      soldier->AnimationFall();
    } else if (IsStatue(*receiver)) {
      UnitAttack::PlaySound(Varnhold::Manager::Audio::HitStatueByGiant, receiver->GetTransform());
    }
  }
}

void KnockDown(const Soldier& attacker, const std::vector<Components::DamageReceiver*>& reached, bool throws) {
  // Any one of these conditions turns the throw into a plain fall; the blow still affects the
  // soldiers it reached.
  if (!throws || attacker.IsPvP() || !attacker.IsBeatenThrown) {
    Fell(reached);
    return;
  }
  const stage::Vector3 from = attacker.GetTransform().LocalPosition();
  for (Components::DamageReceiver* receiver : reached) {
    if (auto* soldier = dynamic_cast<Soldier*>(receiver->Entity())) {
      soldier->ThrowMe(from);
    } else if (IsStatue(*receiver)) {
      UnitAttack::PlaySound(Varnhold::Manager::Audio::HitStatueByGiant, receiver->GetTransform());
    }
  }
}

}  // namespace Engine::Entities::AreaAttack
