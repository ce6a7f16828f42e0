// What battle code asks of the level view, filled by the view when it builds the level manager.
// An empty member makes its request do nothing (or give false or no entity).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Entities/EntityType.h"
#include "Engine/Entities/FactionType.h"
#include "stage/core/Vector.h"

namespace Engine::Entities {
class Entity;
}

namespace Engine::Manager {

struct LevelCallback {
  using EntityType = Entities::EntityType;
  using FactionType = Entities::FactionType;

  std::function<bool(EntityType)> CreateNewAlly;
  std::function<bool(EntityType)> CreateNewEnemy;
  std::function<bool()> IsFullOfSoldier;
  // The origin label names the spawn in gameplay statistics.
  std::function<Entities::Entity*(EntityType, FactionType, const std::string& label,
                                  std::optional<stage::Vector3> position)>
      CreateInstantNewSoldier;
  std::function<void()> ApplyEnemyAmbush;
  std::function<void()> ShowReinforcementsDialog;
  std::function<void(EntityType, float delaySeconds)> CreateReinforcements;
  std::function<void(EntityType, float delaySeconds)> CreateEnemyDefenseMode;
  std::function<void()> Retreat;
  std::function<void()> Defense;
  std::function<void()> Attack;
  std::function<Entities::Entity*(FactionType, const std::string& label)> CreateBoss;
  std::function<void(bool win)> LevelCompleted;
  std::function<void()> DisableButtons;
  std::function<void(FactionType, int amount)> GiveStatueHealth;
  std::function<void()> BlinkBlood;
  std::function<void(FactionType)> OnStartToFail;
  std::function<void(int wave, int total)> ShowWave;
};

}  // namespace Engine::Manager
