#include "Engine/Manager/DefaultFactionManager.h"

#include <array>
#include <limits>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IFightManager.h"
#include "Engine/Utils/ClassChain.h"
#include "Varnhold/Utils/DistanceXY.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Engine::Manager {

namespace {

using Components::FactionComponent;
using Components::ReceiverType;
using Entities::Entity;

// Dealers engaged with a receiver before it counts as taken.
constexpr int kBusyDealers = 2;

float SquaredDistance(const FactionComponent& faction, const stage::Vector3& position) {
  return Varnhold::Utils::DistanceXY::DistancePower2(faction.GetTransform().LocalPosition(), position);
}

}  // namespace

bool DefaultFactionManager::Qualifies(const FactionComponent* faction) const {
  return faction != nullptr && faction->IsAlive() && faction->Receiver() != ReceiverType::NotReceiver &&
         faction->Faction() == factionType_ && !faction->IsBehindTheBase();
}

std::vector<Components::DamageReceiver*> DefaultFactionManager::GetEnemiesInRange(stage::Vector3 position,
                                                                                  float range) const {
  std::vector<Components::DamageReceiver*> receivers;
  for (FactionComponent* faction : entityManager_.FindComponents<FactionComponent>()) {
    if (Qualifies(faction) && faction->DamageReceiver() != nullptr &&
        SquaredDistance(*faction, position) < range * range) {
      receivers.push_back(faction->DamageReceiver());
    }
  }
  return receivers;
}

std::pair<int, Entity*> DefaultFactionManager::GetNearestEnemyInRange(stage::Vector3 position, float range) const {
  // A: free soldiers, B: other free units, C: taken soldiers, D: other taken units.
  std::array<std::vector<Entity*>, 4> groups;
  bool waitingInBaseArea = false;
  Entity* statue = nullptr;
  const IFightManager* fights = entityManager_.FightManager();
  for (FactionComponent* faction : entityManager_.FindComponents<FactionComponent>()) {
    if (!Qualifies(faction)) continue;
    Entity* entity = faction->Entity();
    if (entity->Type() == Entities::EntityType::ArcherTower || Utils::IsOfClass(*entity, "ArcherTower")) continue;
    const bool isStatue = faction->Receiver() == ReceiverType::Statue;
    if (SquaredDistance(*faction, position) < range * range) {
      if (isStatue) {
        statue = entity;
        continue;
      }
      const auto* receiver = faction->DamageReceiver();
      const int dealers = fights != nullptr && receiver != nullptr ? fights->GetNumOfDealer(*receiver) : 0;
      const bool soldier = faction->Receiver() == ReceiverType::Soldier;
      groups[(dealers < kBusyDealers ? 0 : 2) + (soldier ? 0 : 1)].push_back(entity);
    } else if (!isStatue && faction->IsInBaseArea()) {
      waitingInBaseArea = true;
    }
  }
  for (const auto& group : groups) {
    if (group.empty()) continue;
    const int pick = stage::Random::Shared().Range(0, static_cast<int>(group.size()));
    return {static_cast<int>(group.size()), group[static_cast<std::size_t>(pick)]};
  }
  if (waitingInBaseArea) return {0, nullptr};
  return {1, statue};
}

Entity* DefaultFactionManager::GetNearestInRange(stage::Vector3 position, float range) const {
  Entity* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (FactionComponent* faction : entityManager_.FindComponents<FactionComponent>()) {
    if (!Qualifies(faction) || faction->Receiver() == ReceiverType::Statue) continue;
    const Components::Health* health = faction->Health();
    if (health == nullptr || health->HealthIsFull()) continue;
    const float distance = SquaredDistance(*faction, position);
    if (distance < range * range && distance < best) {
      best = distance;
      nearest = faction->Entity();
    }
  }
  return nearest;
}

}  // namespace Engine::Manager
