/*
 * Holds two counts and two reset times in one struct and stores them as a single record. The
 * public setters go through SetCount or SetTime, which write the record only when ChangeValue
 * returns true; only the counts have listeners. Initialize loads once and returns the same
 * finished task on later calls, and it has to run before any setter, because Save writes all four
 * values together.
 */
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"

#include "Varnhold/Manager/PlayerData/ChangeValue.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "stage/base/DateTime.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager {

FreeDataManager::FreeDataManager(DataManager& dataManager) : dataManager_(dataManager) {}

stage::Task<bool> FreeDataManager::Initialize() {
  if (!initializeTask_.Valid()) {
    data_ = Data{};
    if (auto saved = SavedRecord::Read(dataManager_, std::string(SaveKeys::kFreeManager))) {
      // The current value doubles as the fallback, so a missing member leaves a count at 0 or a
      // time empty.
      data_.FreeGemsAds = stage::JsonValue(*saved, "FreeGemsAds", data_.FreeGemsAds);
      data_.LastGemsAdsResetTime = stage::JsonValue(*saved, "LastGemsAdsResetTime", data_.LastGemsAdsResetTime);
      data_.FreeCoinsAds = stage::JsonValue(*saved, "FreeCoinsAds", data_.FreeCoinsAds);
      data_.LastCoinsAdsResetTime = stage::JsonValue(*saved, "LastCoinsAdsResetTime", data_.LastCoinsAdsResetTime);
    } else {
      // With no record, both periods begin at the same moment. The times stay in memory until a
      // setter changes something and Save runs.
      const std::string now = SavedRecord::DateText(stage::DateTime::Now());
      data_.LastGemsAdsResetTime = now;
      data_.LastCoinsAdsResetTime = now;
    }
    initializeTask_ = stage::Task<bool>::FromResult(true);
  }
  return initializeTask_;
}

void FreeDataManager::SetFreeGemsAds(std::int32_t value) { SetCount(&Data::FreeGemsAds, onFreeGemsAdsChanged_, value); }

void FreeDataManager::SetFreeCoinsAds(std::int32_t value) {
  SetCount(&Data::FreeCoinsAds, onFreeCoinsAdsChanged_, value);
}

void FreeDataManager::SetLastGemsAdsResetTime(std::string value) { SetTime(&Data::LastGemsAdsResetTime, std::move(value)); }

void FreeDataManager::SetLastCoinsAdsResetTime(std::string value) {
  SetTime(&Data::LastCoinsAdsResetTime, std::move(value));
}

// The member pointer picks the count, so gems and coins share one path. Saving comes before the
// call, so the listener runs with the new count already handed to the store. An unchanged value
// neither saves nor notifies.
void FreeDataManager::SetCount(std::int32_t Data::*member, const std::function<void()>& listener, std::int32_t value) {
  if (!ChangeValue(data_.*member, value)) return;
  Save();
  // A copy, so the listener may replace or remove itself.
  if (const auto call = listener) call();
}

void FreeDataManager::SetTime(std::string Data::*member, std::string value) {
  if (ChangeValue(data_.*member, std::move(value))) Save();
}

void FreeDataManager::Save() {
  const stage::Json record{{"FreeGemsAds", data_.FreeGemsAds},
                           {"LastGemsAdsResetTime", data_.LastGemsAdsResetTime},
                           {"FreeCoinsAds", data_.FreeCoinsAds},
                           {"LastCoinsAdsResetTime", data_.LastCoinsAdsResetTime}};
  SavedRecord::Write(dataManager_, std::string(SaveKeys::kFreeManager), record);
}

}  // namespace Varnhold::Manager
