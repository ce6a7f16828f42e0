/*
 * Buys allied units to match the enemy's count, one pass per call of OnProcess. Init stores the
 * level manager and the unlocked slots, and a pass first secures the minimum of miners before it
 * looks at other kinds.
 */
#include "Varnhold/UI/Battle/AutoCreator.h"

#include <cstddef>
#include <ranges>

#include "Engine/Manager/ILevelManager.h"

namespace Varnhold::UI {

using Engine::Entities::EntityType;

std::optional<EntityType> AutoCreator::ConvertToEntityType(int slot) {
  switch (slot) {
    case 0: return EntityType::Miner;
    case 1: return EntityType::Sword;
    case 2: return EntityType::Archer;
    case 3: return EntityType::Spear;
    case 4: return EntityType::Wizard;
    case 5: return EntityType::Giant;
    case 6: return EntityType::Minion;
    default: return std::nullopt;
  }
}

void AutoCreator::Init(Engine::Manager::ILevelManager& levelManager, const UnlockLevels& levelsUnlock) {
  levelManager_ = &levelManager;
  soldiers_.clear();
  // Slot 0 is skipped because miners have their own rules; the six levels make slot 5, Giant, the
  // last one that can enter.
  for (std::size_t slot = 1; slot < levelsUnlock.size(); ++slot) {
    if (levelManager.CurrentLevel() >= levelsUnlock[slot]) soldiers_.push_back(static_cast<int>(slot));
  }
  SetEnable(false);
}

void AutoCreator::SetEnable(bool enable) {
  enable_ = enable;
  for (const auto& outline : outlineImage) {
    if (outline) outline->SetEnabled(enable);
  }
}

void AutoCreator::OnProcess() {
  if (!enable_ || levelManager_ == nullptr || !isReadyToCreateNewEntity_) return;
  // Closed during the pass, so a nested call made while a unit is being created returns at once.
  isReadyToCreateNewEntity_ = false;
  Engine::Manager::ILevelManager& level = *levelManager_;
  if (level.GetAllyTypeCount(EntityType::Miner) < kMinimumMiners) {
    level.CreateNewAlly(EntityType::Miner);
  } else {
    // Slots were stored in ascending order, so the reverse walk tries the highest unlocked one
    // first.
    for (const int slot : soldiers_ | std::views::reverse) {
      const std::optional<EntityType> type = ConvertToEntityType(slot);
      if (!type) continue;
      // With 1 allied Giant against 2, a purchase is tried, and a refusal ends the pass so that
      // lower slots wait. At 2 against 2 nothing is bought and the walk goes on.
      if (level.GetAllyTypeCount(*type) < level.GetEnemyTypeCount(*type) && !level.CreateNewAlly(*type)) break;
      BuyMinerBehindEnemy();
    }
  }
  isReadyToCreateNewEntity_ = true;
}

void AutoCreator::BuyMinerBehindEnemy() const {
  if (levelManager_->GetAllyTypeCount(EntityType::Miner) < levelManager_->GetEnemyTypeCount(EntityType::Miner)) {
    levelManager_->CreateNewAlly(EntityType::Miner);
  }
}

}  // namespace Varnhold::UI
