/*
 * Holds the booster counts and the tips switch in memory and saves both as one record. Initialize
 * loads them on its first call and has to come before any change, since a change made earlier
 * would save a nearly empty stock over the stored one. Adding always saves, while taking and
 * switching save only when something changed.
 */
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"

#include <algorithm>
#include <string>

#include "Varnhold/Manager/PlayerData/ChangeValue.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"

namespace Varnhold::Manager {

using Engine::Strategy::BoosterType;

DefaultBoosterStoreManager::DefaultBoosterStoreManager(DataManager& dataManager) : dataManager_(dataManager) {}

stage::Task<bool> DefaultBoosterStoreManager::Initialize() {
  if (!initializeTask_.Valid()) {
    boosterList_.clear();
    enableRecommend_ = false;
    if (auto saved = SavedRecord::Read(dataManager_, std::string(SaveKeys::kBoosterManager))) {
      // A record without "BoosterList" gives an empty stock. The type names serve as the mapping
      // in both directions, so Save must use the same table.
      boosterList_ = SavedRecord::MapFromJson<BoosterType, std::int32_t>(
          stage::JsonValue(*saved, "BoosterList", stage::Json::object()), Engine::Strategy::BoosterTypeNames(), {});
      // Older builds let a take-back drive a stock below zero.
      for (auto& [type, count] : boosterList_) count = std::max(count, 0);
      enableRecommend_ = stage::JsonValue(*saved, "EnableRecommend", false);
    }
    // Nothing is written back here; counts corrected above reach the store with the next Save.
    initializeTask_ = stage::Task<bool>::FromResult(true);
  }
  return initializeTask_;
}

std::int32_t DefaultBoosterStoreManager::GetBoosterValue(BoosterType type) const {
  const auto found = boosterList_.find(type);
  return found == boosterList_.end() ? 0 : found->second;
}

void DefaultBoosterStoreManager::AddBooster(BoosterType type) {
  // The map creates a missing type with 0, so the first booster of a type makes its count 1.
  ++boosterList_[type];
  Save();
}

void DefaultBoosterStoreManager::TakeBooster(BoosterType type) {
  // The tutorials take back a booster they granted even when the player has spent it already.
  const auto found = boosterList_.find(type);
  // A type whose last booster was taken stays in the map with 0, so GetBoosters still lists it.
  if (found == boosterList_.end() || found->second <= 0) return;
  --found->second;
  Save();
}

void DefaultBoosterStoreManager::SetEnableRecommend(bool value) {
  if (ChangeValue(enableRecommend_, value)) Save();
}

void DefaultBoosterStoreManager::Save() {
  const stage::Json record{{"BoosterList", SavedRecord::MapToJson(boosterList_, Engine::Strategy::BoosterTypeNames())},
                           {"EnableRecommend", enableRecommend_}};
  SavedRecord::Write(dataManager_, std::string(SaveKeys::kBoosterManager), record);
}

}  // namespace Varnhold::Manager
