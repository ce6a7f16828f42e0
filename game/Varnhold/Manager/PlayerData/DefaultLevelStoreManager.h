// Campaign progress over the second data store, record "level_manager"; prices and win coins from
// "general_config".
#pragma once

#include <string>
#include <vector>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager {

// Answers questions about the player's campaign progress from one in-memory record, data_, and
// keeps tutorial, battle and unlock state beside it. The simple getters read these fields
// directly, while the members that charge, finish or reset something are defined out of line. The
// tutorial flag overrides progress: while it is set, the last level reads as 0 whatever the record
// holds. Only what sits in Data belongs to the record; the other fields start from their defaults
// in each new instance.
class DefaultLevelStoreManager final : public LevelStoreManager {
 public:
  static constexpr std::int32_t kMaxLevel = 120;
  static constexpr std::int32_t kLowLevel = 25;
  static constexpr std::int32_t MaxViewCount = 3;
  static constexpr std::int32_t MaxSpeedCount = 3;
  static constexpr UnlockLevels kLevelsUnlock{0, 0, 3, 5, 7, 9};
  // Fixed in code, unlike the win coins, so changing "general_config" does not alter the tutorial
  // reward.
  static constexpr std::int32_t kTutorialBonusGems = 20;

  // Both must outlive the service.
  DefaultLevelStoreManager(DataManager& dataManager, ConfigManager& configManager);

  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] std::int32_t GetLevelCost() const override;
  // "play_cost" of "general_config"; nothing charges it, the price is GetLevelCost.
  [[nodiscard]] std::int32_t LevelCost() const;
  // Reads -1 until a real amount has been set, so callers must be ready for a negative number.
  [[nodiscard]] std::int32_t UpgradePoints() const override { return data_.UpgradePoints; }
  void SetUpgradePoints(std::int32_t value) override;
  // The daily allowances always read full; writes are ignored.
  [[nodiscard]] std::int32_t ViewCount() const override { return MaxViewCount; }
  void SetViewCount(std::int32_t /*value*/) override {}
  [[nodiscard]] std::int32_t SpeedCount() const override { return MaxSpeedCount; }
  void SetSpeedCount(std::int32_t /*value*/) override {}
  [[nodiscard]] std::int32_t LowLevel() const override { return kLowLevel; }
  // The reference points at a static constant and therefore stays valid even after the service is
  // gone.
  [[nodiscard]] const UnlockLevels& LevelsUnlock() const override { return kLevelsUnlock; }
  [[nodiscard]] bool IsPlayingTutorial() const override { return isPlayingTutorial_; }
  // Touches only the flag and leaves LastLevel alone, so the stored progress shows again once the
  // tutorial ends.
  void SetIsPlayingTutorial(bool value) override { isPlayingTutorial_ = value; }
  [[nodiscard]] std::int32_t GetBackgroundIndex() const override;
  // With LastLevel at 12 this gives 0 during the tutorial and 12 again afterwards.
  [[nodiscard]] std::int32_t GetLastLevel() const override { return isPlayingTutorial_ ? 0 : data_.LastLevel; }
  void FinishLevel(std::int32_t level) override;
  void CheckToResetViewCount() override;
  void StartGame() override;
  void EndGame() override;
  [[nodiscard]] std::int32_t GetBonusCoins(bool win) const override;
  [[nodiscard]] std::int32_t GetTutorialBonusGems() const override { return kTutorialBonusGems; }
  [[nodiscard]] bool HadWiner() const override { return hadWiner_; }
  // Reading does not reset the value; it stays until something writes over it, and Unknown stands
  // for no new unlock.
  [[nodiscard]] Engine::Entities::EntityType NewTroopUnlock() const override { return newTroopUnlock_; }
  void SetNewTroopUnlock(Engine::Entities::EntityType value) override { newTroopUnlock_ = value; }
  [[nodiscard]] Engine::Strategy::BoosterType NewBoosterUnlock() const override { return newBoosterUnlock_; }
  void SetNewBoosterUnlock(Engine::Strategy::BoosterType value) override { newBoosterUnlock_ = value; }
  void Setlevel(std::int32_t level) override;
  void SetLevelJsonTest(bool value) override { levelJsonTest_ = value; }
  [[nodiscard]] bool LevelJsonTest() const override { return levelJsonTest_; }
  void SetEnableDebug(bool value) override;
  [[nodiscard]] bool EnableDebug() const override { return data_.enableDebug; }
  // There is room for one callback: a second call replaces the first, and an empty function leaves
  // none.
  void SetOnEnableDebugChanged(std::function<void()> callback) override { onEnableDebugChanged_ = std::move(callback); }
  // The function may be empty, and calling an empty std::function throws, so test it before the
  // call.
  [[nodiscard]] const std::function<void()>& OnEnableDebugChanged() const override { return onEnableDebugChanged_; }

  // Battle time stamps in Epoch seconds, set by StartGame and EndGame.
  [[nodiscard]] std::int32_t TimeBegin() const { return timeBegin_; }
  [[nodiscard]] std::int32_t TimeEnd() const { return timeEnd_; }

 private:
  struct Data {
    std::int32_t LastLevel = 0;
    // The value -1 keeps a record whose points were never set apart from one whose points are down
    // to 0.
    std::int32_t UpgradePoints = -1;
    std::string startTime;
    std::int32_t viewCount = 0;
    std::int32_t speedCount = 0;
    bool enableDebug = false;
  };

  void Load();
  void Save();
  // Sets LastLevel and saves when it changed.
  void SetLastLevel(std::int32_t level);
  // The level costs of the built-in "general_config".
  [[nodiscard]] static std::vector<std::int32_t> BuiltInLevelCosts();

  // Reference members bind the service to these two objects for life and rule out assigning one
  // instance to another.
  DataManager& dataManager_;
  ConfigManager& configManager_;
  stage::Task<bool> initializeTask_;
  Data data_;
  // Kept outside Data, unlike enableDebug, so it is not a field of the record.
  bool levelJsonTest_ = false;
  std::function<void()> onEnableDebugChanged_;
  bool isPlayingTutorial_ = false;
  bool hadWiner_ = false;
  Engine::Entities::EntityType newTroopUnlock_ = Engine::Entities::EntityType::Unknown;
  Engine::Strategy::BoosterType newBoosterUnlock_ = Engine::Strategy::BoosterType::Unknown;
  std::int32_t timeBegin_ = 0;
  std::int32_t timeEnd_ = 0;
};

}  // namespace Varnhold::Manager
