#include "Engine/Entities/AreaAttack.h"

#include <cmath>

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IFactionManager.h"
#include "stage/core/Object.h"

namespace Engine::Entities::AreaAttack {

using Components::ActionAnimation;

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
  if (radius < kEffectCentredRadius) return target;
  return facesForward ? unit + effectLocal : unit - effectLocal;
}

std::vector<Components::DamageReceiver*> Reached(const Entity& attacker, stage::Vector3 centre, float radius) {
  const Manager::IEntityManager* world = attacker.EntityManager();
  const auto* faction = attacker.GetObject().GetComponent<Components::FactionComponent>();
  if (world == nullptr || faction == nullptr) return {};
  const Manager::IFactionManager* others =
      faction->Faction() == FactionType::Ally ? world->EnemyManager() : world->AllyManager();
  return others != nullptr ? others->GetEnemiesInRange(centre, radius) : std::vector<Components::DamageReceiver*>{};
}

bool IsStatue(const Components::DamageReceiver& receiver) {
  const auto* faction = receiver.GetObject().GetComponent<Components::FactionComponent>();
  return faction != nullptr && faction->Receiver() == Components::ReceiverType::Statue;
}

}  // namespace Engine::Entities::AreaAttack
