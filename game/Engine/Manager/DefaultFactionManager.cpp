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

using Varnhold::Utils::DistanceXY;

}  // namespace

bool DefaultFactionManager::Qualifies(const FactionComponent* faction) const {
  // Every unit asks this of every other each step: the plain field tests go first.
  return faction != nullptr && faction->Faction() == factionType_ && faction->Receiver() != ReceiverType::NotReceiver &&
         faction->IsAlive() && !faction->IsBehindTheBase();
}

std::vector<Components::DamageReceiver*> DefaultFactionManager::GetEnemiesInRange(stage::Vector3 position,
                                                                                  float range) const {
  std::vector<Components::DamageReceiver*> receivers;
  for (const auto& [faction, at] : Side()) {
    if (Qualifies(faction) && faction->DamageReceiver() != nullptr &&
        DistanceXY::DistancePower2(*at, position) < range * range) {
      receivers.push_back(faction->DamageReceiver());
    }
  }
  return receivers;
}

std::pair<int, Entity*> DefaultFactionManager::GetNearestEnemyInRange(stage::Vector3 position, float range) const {
  // A: free soldiers, B: other free units, C: taken soldiers, D: other taken units.
  std::array<std::vector<Entity*>, 4> groups;
  Entity* statue = nullptr;
  bool anyOutOfRange = false;
  const IFightManager* fights = entityManager_.FightManager();
  const std::vector<SideEntry>& side = Side();
  // Every unit asks this of every other each step. The distance is a plain read, so it goes
  // first; the units out of range matter only when nobody is in range, and are looked at then.
  for (const auto& [faction, at] : side) {
    if (!(DistanceXY::DistancePower2(*at, position) < range * range)) {
      anyOutOfRange = true;
      continue;
    }
    if (!Targetable(faction)) continue;
    Entity* entity = faction->Entity();
    if (faction->Receiver() == ReceiverType::Statue) {
      statue = entity;
      continue;
    }
    const auto* receiver = faction->DamageReceiver();
    const int dealers = fights != nullptr && receiver != nullptr ? fights->GetNumOfDealer(*receiver) : 0;
    const bool soldier = faction->Receiver() == ReceiverType::Soldier;
    groups[(dealers < kBusyDealers ? 0 : 2) + (soldier ? 0 : 1)].push_back(entity);
  }
  for (const auto& group : groups) {
    if (group.empty()) continue;
    const int pick = stage::Random::Shared().Range(0, static_cast<int>(group.size()));
    return {static_cast<int>(group.size()), group[static_cast<std::size_t>(pick)]};
  }
  if (anyOutOfRange) {
    // Someone waiting in the base area keeps the statue from being the target. Any one will do,
    // so whoever did last time is asked first; the tests only read, so the cheapest go first.
    const auto waits = [&](const SideEntry& entry) {
      return !(DistanceXY::DistancePower2(*entry.position, position) < range * range) &&
             entry.faction->Receiver() != ReceiverType::Statue && entry.faction->IsInBaseArea() &&
             Targetable(entry.faction);
    };
    if (waiting_ < side.size() && waits(side[waiting_])) return {0, nullptr};
    for (std::size_t i = 0; i < side.size(); ++i) {
      if (i != waiting_ && waits(side[i])) {
        waiting_ = i;
        return {0, nullptr};
      }
    }
  }
  return {1, statue};
}

const std::vector<DefaultFactionManager::SideEntry>& DefaultFactionManager::Side() const {
  const std::optional<std::uint64_t> lists = entityManager_.ListsVersion();
  const SideStamp stamp{lists.value_or(0), FactionComponent::SideChanges()};
  if (lists && sideStamp_ == stamp) return side_;
  side_.clear();
  for (FactionComponent* faction : entityManager_.FindComponents<FactionComponent>()) {
    if (faction != nullptr && faction->Faction() == factionType_) {
      side_.push_back({faction, &faction->GetTransform().LocalPosition()});
    }
  }
  sideStamp_ = stamp;
  return side_;
}

bool DefaultFactionManager::Targetable(const FactionComponent* faction) const {
  if (!Qualifies(faction)) return false;
  const Entity* entity = faction->Entity();
  return entity->Type() != Entities::EntityType::ArcherTower && !Utils::IsOfClass(*entity, "ArcherTower");
}

Entity* DefaultFactionManager::GetNearestInRange(stage::Vector3 position, float range) const {
  Entity* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& [faction, at] : Side()) {
    if (!Qualifies(faction) || faction->Receiver() == ReceiverType::Statue) continue;
    const Components::Health* health = faction->Health();
    if (health == nullptr || health->HealthIsFull()) continue;
    const float distance = DistanceXY::DistancePower2(*at, position);
    if (distance < range * range && distance < best) {
      best = distance;
      nearest = faction->Entity();
    }
  }
  return nearest;
}

}  // namespace Engine::Manager
