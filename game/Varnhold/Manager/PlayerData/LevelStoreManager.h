// Campaign progress: the next level, the upgrade points won, the daily counters, the debug switch,
// what the last win unlocked, the price of a level and the coins of a win.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/BoosterType.h"
#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

class LevelStoreManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "LevelStoreManager";

  // Menu buttons show as unlocked once the last level is above these.
  static constexpr std::int32_t UpgradeUnlock = 1;
  static constexpr std::int32_t SubscriptionUnlock = 1;
  static constexpr std::int32_t ShopUnlock = 2;
  static constexpr std::int32_t HourlyUnlock = 4;

  // The level from which each trainable kind is offered, indexed by EntityType - 1.
  using UnlockLevels = std::array<std::int32_t, 6>;

  [[nodiscard]] virtual std::int32_t GetLevelCost() const = 0;
  [[nodiscard]] virtual std::int32_t UpgradePoints() const = 0;
  // Below 0 becomes 0.
  virtual void SetUpgradePoints(std::int32_t value) = 0;
  [[nodiscard]] virtual std::int32_t ViewCount() const = 0;
  virtual void SetViewCount(std::int32_t value) = 0;
  [[nodiscard]] virtual std::int32_t SpeedCount() const = 0;
  virtual void SetSpeedCount(std::int32_t value) = 0;
  [[nodiscard]] virtual std::int32_t LowLevel() const = 0;
  [[nodiscard]] virtual const UnlockLevels& LevelsUnlock() const = 0;
  [[nodiscard]] virtual bool IsPlayingTutorial() const = 0;
  virtual void SetIsPlayingTutorial(bool value) = 0;
  [[nodiscard]] virtual std::int32_t GetBackgroundIndex() const = 0;
  // 0 while the tutorial battle plays.
  [[nodiscard]] virtual std::int32_t GetLastLevel() const = 0;
  // The level just won.
  virtual void FinishLevel(std::int32_t level) = 0;
  virtual void CheckToResetViewCount() = 0;
  virtual void StartGame() = 0;
  virtual void EndGame() = 0;
  [[nodiscard]] virtual std::int32_t GetBonusCoins(bool win) const = 0;
  [[nodiscard]] virtual std::int32_t GetTutorialBonusGems() const = 0;
  [[nodiscard]] virtual bool HadWiner() const = 0;
  [[nodiscard]] virtual Engine::Entities::EntityType NewTroopUnlock() const = 0;
  virtual void SetNewTroopUnlock(Engine::Entities::EntityType value) = 0;
  [[nodiscard]] virtual Engine::Strategy::BoosterType NewBoosterUnlock() const = 0;
  virtual void SetNewBoosterUnlock(Engine::Strategy::BoosterType value) = 0;
  // The debug level choice, limited to 0 to the last campaign level.
  virtual void Setlevel(std::int32_t level) = 0;
  virtual void SetLevelJsonTest(bool value) = 0;
  [[nodiscard]] virtual bool LevelJsonTest() const = 0;
  virtual void SetEnableDebug(bool value) = 0;
  [[nodiscard]] virtual bool EnableDebug() const = 0;
  virtual void SetOnEnableDebugChanged(std::function<void()> callback) = 0;
  [[nodiscard]] virtual const std::function<void()>& OnEnableDebugChanged() const = 0;
};

}  // namespace Varnhold::Manager
