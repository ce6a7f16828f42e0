// The battle view a battlefield template carries on its root: what the battle scene, the
// tutorial and the online battle call on it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Entities/FactionType.h"
#include "Engine/Manager/LevelMode.h"
#include "Engine/Strategy/BoosterType.h"
#include "Varnhold/UI/Battle/SceneCallback.h"
#include "stage/core/Component.h"
#include "stage/core/Vector.h"

namespace Engine::Entities {
class Entity;
}

namespace Varnhold::UI {

class ICreateButton;

class BaseLevelView : public stage::Component {
 public:
  using EntityType = Engine::Entities::EntityType;
  using FactionType = Engine::Entities::FactionType;

  // Set on the template: the player's population cap.
  int maxSoldier = 0;

  [[nodiscard]] virtual int MaxSoldier() const { return maxSoldier; }
  virtual Engine::Entities::Entity* CreateNewEntity(EntityType entityType, FactionType factionType,
                                                    const std::string& classResult,
                                                    std::optional<stage::Vector3> position, bool isSpecial) = 0;
  virtual void ApplyEnemyAmbush() = 0;
  virtual void ApplyBooster(Engine::Strategy::BoosterType type) = 0;
  virtual void Step(float deltaSeconds) = 0;
  // Builds the battle; once per battle. `createButtons` index 0..5 are Miner..Giant, 6 Catapult.
  // `creatingBonus` is the scene's bonus-training widget: only whether there is one counts.
  virtual void Initialize(int level, Engine::Manager::LevelMode levelMode, const std::vector<ICreateButton*>& createButtons,
                          const stage::Component* creatingBonus, const SceneCallback& sceneCallback,
                          const SoldierCountCallback& soldierCountCallback) = 0;
  [[nodiscard]] virtual float GetLevelLength() const = 0;
  virtual bool CreateNewCreator(EntityType entityType, FactionType factionType, const std::string& classResult,
                                bool isAuto) = 0;
  virtual void CancelCreateNewCreator(EntityType entityType) = 0;
  virtual void Retreat() = 0;
  virtual void Defense() = 0;
  virtual void Attack() = 0;
  virtual bool CreateNewAllyCreator(EntityType entityType) = 0;
  virtual bool CreateNewEnemyCreator(EntityType entityType) = 0;
  virtual void EnemyRetreat() = 0;
  virtual void EnemyDefense() = 0;
  virtual void EnemyAttack() = 0;

 protected:
  BaseLevelView() = default;
  BaseLevelView(const BaseLevelView&) = default;
};

}  // namespace Varnhold::UI
