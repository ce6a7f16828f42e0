/*
 * Decides the player's moves at intervals of battle time, not on every call. Each decision places
 * at most one order, miners before soldiers, then counts both armies, moves the camera target to
 * the front and chooses between attack and defence. It acts through the level scene and view, and
 * keeps only the countdown and the current stance between calls.
 */
#include "app/varnhold/ScriptedPlayer.h"

#include <algorithm>
#include <array>
#include <optional>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Manager/IEntityManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "stage/core/Object.h"

namespace varnhold {

namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;

struct Armies {
  int ally = 0;
  int enemy = 0;
  // The foremost allied soldier's x, where a watching player keeps the camera.
  std::optional<float> front;
};

// Skips the dead and those without a faction; whoever is not an ally counts as an enemy. With
// living allies at x 3 and 8 the front is 8, and without allies it stays empty.
Armies CountSoldiers(const Engine::Manager::IEntityManager& world) {
  Armies armies;
  for (auto* soldier : world.FindEntities<Engine::Entities::Soldier>()) {
    const auto* faction = soldier->GetObject().GetComponent<Engine::Components::FactionComponent>();
    if (faction == nullptr || !soldier->IsAlive()) continue;
    (faction->Faction() == FactionType::Ally ? armies.ally : armies.enemy) += 1;
    if (faction->Faction() == FactionType::Ally) {
      const float x = soldier->GetTransform().Position().x;
      armies.front = armies.front ? std::max(*armies.front, x) : x;
    }
  }
  return armies;
}

// The unlock table starts with the type whose value is 1. A type outside the table counts as
// unlocked, as does every type when the service is missing.
bool Unlocked(EntityType type, int level) {
  using Varnhold::Manager::LevelStoreManager;
  using Varnhold::Manager::ServiceLocator;
  if (!ServiceLocator::HasService<LevelStoreManager>()) return true;
  const auto& unlock = ServiceLocator::Resolve<LevelStoreManager>().LevelsUnlock();
  const auto index = static_cast<std::size_t>(type) - 1;
  return index >= unlock.size() || level >= unlock[index];
}

}  // namespace

void ScriptedPlayer::Act(Varnhold::UI::LevelScene& scene, double battleSeconds) {
  untilNextThought_ -= battleSeconds;
  if (untilNextThought_ > 0.0) return;
  // Restarts in full, dropping any overshoot: with 0.2 s frames the countdown goes 0.3, 0.1, -0.1,
  // so a decision falls on every third call. A view that is not ready yet is also tried again only
  // after this interval.
  untilNextThought_ = kThinkSeconds;
  Varnhold::UI::LevelView* view = scene.GetLevelView();
  if (view == nullptr || view->entityManager() == nullptr || !view->Initialized()) return;

  // Queued miners count too; otherwise each decision would order another while the earlier ones
  // were still waiting.
  const int miners = view->TotalEntityInScene(EntityType::Miner) +
                     static_cast<int>(std::count(view->CreateQueue(FactionType::Ally).begin(),
                                                 view->CreateQueue(FactionType::Ally).end(), EntityType::Miner));
  if (miners < kMiners) {
    (void)view->CreateNewAllyCreator(EntityType::Miner);
  } else if (view->CreateQueue(FactionType::Ally).size() < 3) {
    // Tried in this order until one is accepted, so a refused Giant falls through to the Wizard
    // and so on.
    static constexpr std::array kPreference{EntityType::Giant, EntityType::Wizard, EntityType::Spear,
                                            EntityType::Archer, EntityType::Sword};
    for (EntityType type : kPreference) {
      if (Unlocked(type, scene.Level()) && view->CreateNewAllyCreator(type)) break;
    }
  }

  const Armies armies = CountSoldiers(*view->entityManager());
  if (stage::Object* target = scene.PanTarget.Get(); target != nullptr && armies.front) {
    stage::Vector3 position = target->GetTransform().Position();
    position.x = *armies.front;
    target->GetTransform().SetPosition(position);
  }
  // The gap between the two thresholds stops the stance from flickering. An attack starts at 8
  // against 6, goes on at 6 against 8, and is called off at 5 against 8, since 5 + 2 is below 8.
  const bool strong = armies.ally >= 6 && armies.ally >= armies.enemy + 2;
  if (strong && !attacking_) {
    attacking_ = true;
    scene.OnAttackButtonClicked();
  } else if (attacking_ && armies.ally + 2 < armies.enemy) {
    attacking_ = false;
    scene.OnDefenseButtonClicked();
  }
}

}  // namespace varnhold
