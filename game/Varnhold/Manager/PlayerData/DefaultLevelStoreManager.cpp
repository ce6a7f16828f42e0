/*
 * Tracks campaign progress, upgrade points, the daily view and speed counts and the debug switch
 * in one saved record, and works out costs, rewards and unlocks from it. Initialize loads the
 * record and then renews the daily counts if the day has changed. During play, StartGame clears
 * the win flag and stamps the begin time, FinishLevel records a win with its unlocks, and EndGame
 * stamps the end time. Prices and rewards are read from the configuration on each call, so changed
 * values apply at the next question.
 */
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"

#include <algorithm>
#include <vector>

#include "Engine/Strategy/LevelButtons.h"
#include "Varnhold/Manager/PlayerData/ChangeValue.h"
#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "Varnhold/Utils/Epoch.h"
#include "stage/base/DateTime.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

using Engine::Entities::EntityType;
using Engine::Strategy::BoosterType;

namespace {

constexpr const char* kGeneralConfig = "general_config";
constexpr std::int32_t kPointsPerWin = 4;

}  // namespace

DefaultLevelStoreManager::DefaultLevelStoreManager(DataManager& dataManager, ConfigManager& configManager)
    : dataManager_(dataManager), configManager_(configManager) {}

stage::Task<bool> DefaultLevelStoreManager::Initialize() {
  if (!initializeTask_.Valid()) {
    Load();
    // Has to follow Load, as it compares the loaded startTime with today.
    CheckToResetViewCount();
    initializeTask_ = stage::Task<bool>::FromResult(true);
  }
  return initializeTask_;
}

void DefaultLevelStoreManager::Load() {
  hadWiner_ = false;
  data_ = Data{};
  if (auto saved = SavedRecord::Read(dataManager_, std::string(SaveKeys::kLevelManager))) {
    // A hand-edited level beyond the campaign would index past its tables.
    data_.LastLevel = std::clamp(stage::JsonValue(*saved, "LastLevel", data_.LastLevel), 0, kMaxLevel);
    data_.UpgradePoints = stage::JsonValue(*saved, "UpgradePoints", data_.UpgradePoints);
    data_.startTime = stage::JsonValue(*saved, "startTime", data_.startTime);
    data_.viewCount = stage::JsonValue(*saved, "viewCount", data_.viewCount);
    data_.speedCount = stage::JsonValue(*saved, "speedCount", data_.speedCount);
    data_.enableDebug = stage::JsonValue(*saved, "enableDebug", data_.enableDebug);
  } else {
    // A new player's state is dated today, so the daily check normally finds nothing to reset and
    // the record is first written at the next change.
    data_.LastLevel = 1;
    data_.startTime = SavedRecord::DateText(stage::DateTime::Now());
    data_.viewCount = MaxViewCount;
    data_.speedCount = MaxSpeedCount;
  }
  // Saves older than the points count earned two points per level won.
  if (data_.UpgradePoints < 0) data_.UpgradePoints = std::max(2 * data_.LastLevel - 2, 2);
}

void DefaultLevelStoreManager::Save() {
  const stage::Json record{{"LastLevel", data_.LastLevel},   {"UpgradePoints", data_.UpgradePoints},
                           {"startTime", data_.startTime},   {"viewCount", data_.viewCount},
                           {"speedCount", data_.speedCount}, {"enableDebug", data_.enableDebug}};
  SavedRecord::Write(dataManager_, std::string(SaveKeys::kLevelManager), record);
}

void DefaultLevelStoreManager::CheckToResetViewCount() {
  const auto start = SavedRecord::ReadDate(data_.startTime, "startTime");
  const stage::DateTime now = stage::DateTime::Now();
  // Calendar days are compared, not elapsed hours: a start at 23:50 is renewed ten minutes later.
  // A date that cannot be read, or one in the future, also leads to a reset.
  if (start && start->Date() == now.Date()) return;
  data_.startTime = SavedRecord::DateText(now);
  data_.viewCount = MaxViewCount;
  data_.speedCount = MaxSpeedCount;
  Save();
}

void DefaultLevelStoreManager::SetUpgradePoints(std::int32_t value) {
  // The floor of 0 matters beyond the balance itself: Load takes a negative count as missing and
  // would replace it with one derived from the level.
  if (ChangeValue(data_.UpgradePoints, std::max(value, 0))) Save();
}

// Stores the level as given; the callers here, Setlevel and FinishLevel, keep it within kMaxLevel
// first.
void DefaultLevelStoreManager::SetLastLevel(std::int32_t level) {
  if (ChangeValue(data_.LastLevel, level)) Save();
}

void DefaultLevelStoreManager::Setlevel(std::int32_t level) { SetLastLevel(std::clamp(level, 0, kMaxLevel)); }

void DefaultLevelStoreManager::FinishLevel(std::int32_t level) {
  if (isPlayingTutorial_) return;
  hadWiner_ = true;
  const std::int32_t next = level + 1;
  // The last level stays at the maximum, so winning it again keeps adding points.
  if (GetLastLevel() < next) {
    // With LastLevel 5, winning level 5 moves it to 6 and adds 4 points, while replaying level 3
    // gives next = 4 and changes neither. The unlocks below are worked out in both cases.
    SetLastLevel(std::min(next, kMaxLevel));
    SetUpgradePoints(data_.UpgradePoints + kPointsPerWin);
  }
  newTroopUnlock_ = EntityType::Unknown;
  for (std::size_t i = 0; i < kLevelsUnlock.size(); ++i) {
    if (kLevelsUnlock[i] != next) continue;
    // A troop's value is its table index plus one, so a match at index 2 unlocks value 3. The
    // first two entries announce no troop. There is no break, so the last matching entry decides.
    newTroopUnlock_ = i >= 2 ? static_cast<EntityType>(i + 1) : EntityType::Unknown;
  }
  newBoosterUnlock_ = BoosterType::Unknown;
  const auto unlocked = std::find_if(Engine::Strategy::LevelButtons.begin(), Engine::Strategy::LevelButtons.end(),
                                     [next](const auto& entry) { return entry.second == next; });
  if (unlocked != Engine::Strategy::LevelButtons.end()) newBoosterUnlock_ = unlocked->first;
}

std::vector<std::int32_t> DefaultLevelStoreManager::BuiltInLevelCosts() {
  const auto builtIn = stage::ParseJson(ConfigDefaults::BuiltInText(kGeneralConfig));
  if (!builtIn) return {};
  return stage::JsonValue(builtIn.Value(), "levelcosts", std::vector<std::int32_t>{});
}

// The first threshold at or above the current level picks the cost at the same index, so
// thresholds must ascend. With thresholds 10, 20, 30 and level 15 the second cost applies; level
// 20 still gets it, and level 21 moves to the third.
std::int32_t DefaultLevelStoreManager::GetLevelCost() const {
  const std::vector<std::int32_t> thresholds = configManager_.GetIntArrayFromKeyConfig(kGeneralConfig, "threshold_levels");
  std::vector<std::int32_t> costs = configManager_.GetIntArrayFromKeyConfig(kGeneralConfig, "levelcosts");
  if (costs.empty()) {
    stage::Log::Error("general_config has no levelcosts; the built-in costs stand in");
    costs = BuiltInLevelCosts();
  }
  const auto reached = std::find_if(thresholds.begin(), thresholds.end(),
                                    [this](std::int32_t threshold) { return threshold >= data_.LastLevel; });
  if (reached == thresholds.end()) return costs.front();
  // A remote cost list shorter than its thresholds prices the rest at its last cost.
  const auto index = std::min(static_cast<std::size_t>(reached - thresholds.begin()), costs.size() - 1);
  return costs[index];
}

// One flat price from "play_cost", independent of the level, unlike GetLevelCost.
std::int32_t DefaultLevelStoreManager::LevelCost() const {
  return configManager_.GetIntFromKeyConfig(kGeneralConfig, "play_cost");
}

std::int32_t DefaultLevelStoreManager::GetBonusCoins(bool win) const {
  if (!win) return 0;
  // Adding and doubling in 64 bits cannot overflow for two 32-bit amounts. Rewards of 50 and 25
  // give 150 coins.
  const std::int64_t coins = 2LL * (static_cast<std::int64_t>(configManager_.GetIntFromKeyConfig(kGeneralConfig, "win_rewarded")) +
                                    configManager_.GetIntFromKeyConfig(kGeneralConfig, "win_bonus_min_5"));
  // Remote amounts are unbounded; the wallet holds 32-bit balances.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(coins, INT32_MIN, INT32_MAX));
}

std::int32_t DefaultLevelStoreManager::GetBackgroundIndex() const {
  // Level 0 needs its own case, since -1 % 6 + 1 would give 0. The backgrounds otherwise cycle
  // from 1 to 6: level 6 gives 6 and level 7 gives 1 again.
  if (data_.LastLevel == 0) return 1;
  return (data_.LastLevel - 1) % 6 + 1;
}

void DefaultLevelStoreManager::SetEnableDebug(bool value) {
  if (!ChangeValue(data_.enableDebug, value)) return;
  levelJsonTest_ = value;
  // Calls a copy, so the listener can replace the stored callback while it runs. It sees the new
  // value in memory before the record is saved.
  if (const auto callback = onEnableDebugChanged_) callback();
  Save();
}

void DefaultLevelStoreManager::StartGame() {
  hadWiner_ = false;
  timeBegin_ = Utils::Epoch::CurrentSeconds();
}

void DefaultLevelStoreManager::EndGame() { timeEnd_ = Utils::Epoch::CurrentSeconds(); }

}  // namespace Varnhold::Manager
