/*
 * Holds one small record in memory and writes it whole to the data store. Setters save only when
 * ChangeValue reports a change, and Save writes before it raises the event, so listeners run after
 * the write. Initialize must come before other use, since it replaces the record in memory.
 */
#include "Varnhold/Manager/PlayerData/VipDataManager.h"

#include <algorithm>

#include "Varnhold/Manager/PlayerData/ChangeValue.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/PlayerData/ResetPeriod.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "stage/base/DateTime.h"

namespace Varnhold::Manager {

namespace {

constexpr std::string_view kOldKeys[] = {"subscription_gift_save", "last_reset_time_subscription_gift",
                                         "subscription_gift_score_save"};

}  // namespace

VipDataManager::VipDataManager(DataManager& dataManager) : dataManager_(dataManager) {}

stage::Task<bool> VipDataManager::Initialize() {
  // The task doubles as the "already loaded" mark: a later call returns it without reading the
  // store over newer values in memory.
  if (!initializeTask_.Valid()) {
    for (const std::string_view key : kOldKeys) PlayerPrefs::Primary().DeleteKey(key);
    data_ = Data{};
    if (auto saved = SavedRecord::Read(dataManager_, std::string(SaveKeys::kVipManager))) {
      // Each member falls back to its value in the fresh Data, so a record without "lastResetTime"
      // keeps an empty start, which CheckToResetData treats as due.
      data_.giftDataSave = stage::JsonValue(*saved, "giftDataSave", data_.giftDataSave);
      data_.lastResetTime = stage::JsonValue(*saved, "lastResetTime", data_.lastResetTime);
      data_.scoreSave = stage::JsonValue(*saved, "scoreSave", data_.scoreSave);
    } else {
      // With no record to read, the first track starts now.
      data_.lastResetTime = SavedRecord::DateText(stage::DateTime::Now());
    }
    Save();
    initializeTask_ = stage::Task<bool>::FromResult(true);
  }
  return initializeTask_;
}

void VipDataManager::SetGiftDataSave(std::string value) {
  if (ChangeValue(data_.giftDataSave, std::move(value))) Save();
}

void VipDataManager::SetLastResetTime(std::string value) {
  if (ChangeValue(data_.lastResetTime, std::move(value))) Save();
}

void VipDataManager::SetScoreSave(std::int32_t value) {
  if (ChangeValue(data_.scoreSave, value)) Save();
}

void VipDataManager::AddScore(std::int32_t stars) {
  // Widened so that a huge remote star count cannot overflow before the clamp.
  const std::int64_t score = static_cast<std::int64_t>(data_.scoreSave) + stars;
  // With 190 saved, 20 stars give 210 and store 200; with 5 saved, -10 gives -5 and stores 0.
  SetScoreSave(static_cast<std::int32_t>(std::clamp<std::int64_t>(score, 0, maxScoreSave)));
}

// Each setter saves and notifies by itself, so one reset can write the record and call the
// listeners up to three times.
void VipDataManager::ResetSaveData() {
  SetGiftDataSave("");
  SetLastResetTime(SavedRecord::DateText(stage::DateTime::Now()));
  SetScoreSave(0);
}

bool VipDataManager::CheckToResetData() {
  if (!ResetPeriod::IsDue(data_.lastResetTime, "lastResetTime", stage::TimeSpan::FromHours(ResetHours))) return false;
  ResetSaveData();
  return true;
}

stage::Connection VipDataManager::AddOnVipInfoChanged(std::function<void()> listener, stage::Liveness owner) {
  // An empty std::function cannot be called, so it is never connected and the caller gets an empty
  // connection.
  if (!listener) return {};
  return onVipInfoChanged_.Connect(std::move(listener), std::move(owner));
}

void VipDataManager::Save() {
  const stage::Json record{{"giftDataSave", data_.giftDataSave},
                           {"lastResetTime", data_.lastResetTime},
                           {"scoreSave", data_.scoreSave}};
  SavedRecord::Write(dataManager_, std::string(SaveKeys::kVipManager), record);
  // A copy, so a listener may add or clear listeners while it runs.
  onVipInfoChanged_.Raise();
}

}  // namespace Varnhold::Manager
