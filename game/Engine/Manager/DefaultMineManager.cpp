#include "Engine/Manager/DefaultMineManager.h"

#include <algorithm>
#include <cmath>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Manager/IEntityManager.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"

namespace Engine::Manager {

namespace {

// A mine is only chosen when it is nearer than this.
constexpr float kFarthest = 99999.0F;

float Distance(const stage::Vector3& a, const stage::Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

}  // namespace

DefaultMineManager::DefaultMineManager(const IEntityManager& entityManager) {
  std::vector<Entities::Mine*> mines;
  for (Entities::Mine* mine : entityManager.FindEntities<Entities::Mine>()) mines.push_back(mine);
  // A plain order by x: comparing whole units apart would not be an ordering at all (3.2 ~ 3.9
  // and 3.9 ~ 4.5 but 3.2 < 4.5), and the order only breaks ties of distance.
  std::stable_sort(mines.begin(), mines.end(), [](const Entities::Mine* a, const Entities::Mine* b) {
    return a->GetTransform().LocalPosition().x < b->GetTransform().LocalPosition().x;
  });
  mines_.assign(mines.begin(), mines.end());
}

Entities::Mine* DefaultMineManager::GetAvailableMine(const Entities::Entity& miner) {
  const auto* faction = miner.GetObject().GetComponent<Components::FactionComponent>();
  const bool ally = faction != nullptr && faction->Faction() == Entities::FactionType::Ally;
  const stage::Vector3 from = miner.GetTransform().Position();
  Entities::Mine* best = nullptr;
  float bestDistance = kFarthest;
  for (const auto& handle : mines_) {
    Entities::Mine* mine = handle.Get();
    if (mine == nullptr || mine->IsEmptyOfGold() || mine->IsFullOfMiner() || mine->IsFromAlly() != ally) continue;
    const float distance = Distance(mine->GetTransform().Position(), from);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = mine;
    }
  }
  return best;
}

}  // namespace Engine::Manager
