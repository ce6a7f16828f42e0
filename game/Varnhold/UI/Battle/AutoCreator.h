// The automatic buyer of the battle screen: while it is on, each running frame it buys the allied
// army up to the enemy's, kind by kind, through the level manager, never more than one unit of a
// kind per frame; the outlines on the create buttons show that it is on.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Outline.h"

namespace Engine::Manager {
class ILevelManager;
}

namespace Varnhold::UI {

class AutoCreator final : public stage::ComponentOf<AutoCreator> {
 public:
  static constexpr int kMinimumMiners = 2;

  // Set in the scene: the outlines lit while automatic creation is on.
  std::vector<stage::Handle<stage::Outline>> outlineImage;

  // The kind a slot buys: 0 Miner, 1 Sword, 2 Archer, 3 Spear, 4 Wizard, 5 Giant, 6 Minion.
  [[nodiscard]] static std::optional<Engine::Entities::EntityType> ConvertToEntityType(int slot);

  // The campaign's troop unlock levels, indexed by slot.
  using UnlockLevels = std::array<std::int32_t, 6>;

  // The slots from 1 on that the manager's level has unlocked; off. The manager must outlive the
  // creator's use of it (the battle's view owns both).
  void Init(Engine::Manager::ILevelManager& levelManager, const UnlockLevels& levelsUnlock);
  // One pass; nothing while off or before Init.
  void OnProcess();

  [[nodiscard]] bool Enable() const { return enable_; }
  void SetEnable(bool enable);
  [[nodiscard]] bool IsReadyToCreateNewEntity() const { return isReadyToCreateNewEntity_; }
  [[nodiscard]] const std::vector<int>& Soldiers() const { return soldiers_; }

 private:
  void BuyMinerBehindEnemy() const;

  bool enable_ = false;
  bool isReadyToCreateNewEntity_ = true;
  Engine::Manager::ILevelManager* levelManager_ = nullptr;
  std::vector<int> soldiers_;
};

}  // namespace Varnhold::UI
