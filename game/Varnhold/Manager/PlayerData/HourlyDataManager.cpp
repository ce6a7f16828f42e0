/*
 * Runs a chain of gift slots whose working copy is a list in memory and whose stored form is one
 * text inside a two-member record. Once start-up completes, LateInitialize registers the service,
 * fetches the services it depends on and loads the record; GetDataFromSaved then turns the text
 * into slots. FreeClaim and Claim change only the list, and SaveCurrentSaveData carries it back
 * into the text and the store. A renewal empties the text, stamps the current time and schedules a
 * reminder one full period ahead.
 */
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"

#include <algorithm>
#include <string>

#include "Varnhold/Manager/PlayerData/ChangeValue.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/PlayerData/ResetPeriod.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/base/TimeSpan.h"

namespace Varnhold::Manager {

namespace {

constexpr const char* kFunctionConfig = "function_config";
constexpr std::string_view kOldKeys[] = {"hourly_gift_saved", "last_reset_time_hourly_gift"};

// The remote countdown of a slot, held to 0 .. kMaxDelayMinutes (not a number reads 0).
float DelayMinutes() {
  const float minutes =
      ServiceLocator::Resolve<ConfigManager>().GetFloatFromKeyConfig(kFunctionConfig, "hourly_gift_delay_minute");
  // NaN fails both comparisons, so it falls through to the warning and ends as 0 below, because it
  // is not greater than the maximum either.
  if (minutes >= 0.0F && minutes <= HourlyDataManager::kMaxDelayMinutes) return minutes;
  stage::Log::Warning("hourly_gift_delay_minute is " + std::to_string(minutes) + "; held to 0 .. " +
                      std::to_string(HourlyDataManager::kMaxDelayMinutes));
  return minutes > HourlyDataManager::kMaxDelayMinutes ? HourlyDataManager::kMaxDelayMinutes : 0.0F;
}

}  // namespace

HourlyDataManager::HourlyDataManager(std::vector<HourlyRewardInfo> rewardInfos) : rewardInfos_(std::move(rewardInfos)) {}

void HourlyDataManager::OnStart() {
  // The callback captures this, so OnDestroy removes it under the same owner; otherwise it could
  // run on a destroyed component.
  ServiceLocator::AddActionRunOnInitCompleted(this, [this] { LateInitialize(); });
  rewardSaveDatas_.clear();
}

void HourlyDataManager::OnDestroy() { ServiceLocator::RemoveRunOnInitCompleted(this); }

void HourlyDataManager::LateInitialize() {
  ServiceLocator::Register<HourlyDataManager>(*this, Life());
  // Must precede Load, which dereferences dataManager_ without a check.
  ResolveServices();
  Load();
}

void HourlyDataManager::ResolveServices() {
  const std::int32_t hours = ServiceLocator::Resolve<ConfigManager>().GetIntFromKeyConfig(kFunctionConfig, "hourly_gift_reset_hours");
  // A missing remote member reads 0, which would renew the chain (and schedule a reminder) at
  // every poll of the menu button.
  if (hours <= 0) {
    stage::Log::Warning("hourly_gift_reset_hours is " + std::to_string(hours) + "; renewing every " +
                        std::to_string(kDefaultHoursRenew) + " hours");
  }
  if (hours > kMaxHoursRenew) {
    stage::Log::Warning("hourly_gift_reset_hours is " + std::to_string(hours) + "; renewing every " +
                        std::to_string(kMaxHoursRenew) + " hours");
  }
  // A remote 0 becomes 8 hours, 12 stays 12, and 10000 is cut to 8760.
  hoursRenew_ = hours <= 0 ? kDefaultHoursRenew : std::min(hours, kMaxHoursRenew);
  dataManager_ = &ServiceLocator::Resolve<DataManager>();
  notificationManager_ = &ServiceLocator::Resolve<INotificationManager>();
}

stage::Task<bool> HourlyDataManager::Initialize() {
  // The valid task marks the work as done, so a repeated call neither reloads the record nor
  // schedules a second reminder.
  if (!initializeTask_.Valid()) {
    ResolveServices();
    Load();
    const stage::TimeSpan period = stage::TimeSpan::FromHours(hoursRenew_);
    float delayHours = static_cast<float>(hoursRenew_);
    if (!ResetPeriod::IsDue(data_.lastResetTimeKey, "lastResetTimeKey", period)) {
      const auto last = SavedRecord::ReadDate(data_.lastResetTimeKey, "lastResetTimeKey");
      // The reminder waits for what is left of the period: with 8 hours and a reset 3 hours ago it
      // is 5. Both moments are taken in UTC, so a changed local offset does not distort the
      // difference. Dereferencing last relies on IsDue returning true for a date that cannot be
      // read.
      delayHours = static_cast<float>((period - (stage::DateTime::Now().ToUtc() - last->ToUtc())).TotalHours());
    }
    notificationManager_->AddHourlyGiftNotification(delayHours);
    initializeTask_ = stage::Task<bool>::FromResult(true);
  }
  return initializeTask_;
}

// Starts from empty values, so nothing from an earlier load survives a missing member. The closing
// Save writes the record back even if none existed. The slot list is left alone; GetDataFromSaved
// fills it.
void HourlyDataManager::Load() {
  for (const std::string_view key : kOldKeys) PlayerPrefs::Primary().DeleteKey(key);
  data_ = Data{};
  if (auto saved = SavedRecord::Read(*dataManager_, std::string(SaveKeys::kHourlyManager))) {
    data_.saveDataKey = stage::JsonValue(*saved, "saveDataKey", data_.saveDataKey);
    data_.lastResetTimeKey = stage::JsonValue(*saved, "lastResetTimeKey", data_.lastResetTimeKey);
  }
  Save();
}

// Both pointers are null until ResolveServices has run, so this is the guard for calls made too
// early.
bool HourlyDataManager::HasServices(const char* operation) const {
  if (dataManager_ != nullptr && notificationManager_ != nullptr) return true;
  stage::Log::Error(std::string("Hourly gift ") + operation + " before start-up has completed");
  return false;
}

void HourlyDataManager::Save() {
  if (!HasServices("save")) return;
  const stage::Json record{{"saveDataKey", data_.saveDataKey}, {"lastResetTimeKey", data_.lastResetTimeKey}};
  SavedRecord::Write(*dataManager_, std::string(SaveKeys::kHourlyManager), record);
}

void HourlyDataManager::SetSaveDataKey(std::string value) {
  if (ChangeValue(data_.saveDataKey, std::move(value))) Save();
}

void HourlyDataManager::SetLastResetTimeKey(std::string value) {
  if (ChangeValue(data_.lastResetTimeKey, std::move(value))) Save();
}

void HourlyDataManager::GetDataFromSaved() {
  if (!HasServices("GetDataFromSaved")) return;
  rewardSaveDatas_ = HourlyRewardSaveData::ListFromText(data_.saveDataKey);
  if (ResetPeriod::IsDue(data_.lastResetTimeKey, "lastResetTimeKey", stage::TimeSpan::FromHours(hoursRenew_))) {
    ResetSaveData();
  }
  // The list is empty here when the text was blank, unreadable or an empty list. A new chain then
  // opens its first slot and is saved at once, so the next call reads the same slots back.
  if (!rewardSaveDatas_.empty()) return;
  rewardSaveDatas_ = NewChain();
  // With no reward definitions the new chain is empty too, and front() on an empty vector is
  // undefined.
  if (!rewardSaveDatas_.empty()) rewardSaveDatas_.front().state = HourlyRewardSaveData::State::FreeClaim;
  SaveCurrentSaveData();
}

void HourlyDataManager::ResetSaveData() {
  if (!HasServices("ResetSaveData")) return;
  SetSaveDataKey("");
  rewardSaveDatas_ = NewChain();
  SetLastResetTimeKey(SavedRecord::DateText(stage::DateTime::Now()));
  notificationManager_->AddHourlyGiftNotification(static_cast<float>(hoursRenew_));
}

// One slot for each reward definition, numbered from 0 and left in the default NotReady state.
std::vector<HourlyRewardSaveData> HourlyDataManager::NewChain() const {
  std::vector<HourlyRewardSaveData> chain(rewardInfos_.size());
  for (std::size_t i = 0; i < chain.size(); ++i) chain[i].index = static_cast<std::int32_t>(i);
  return chain;
}

// Looks only at the list in memory, so it returns false until the slots have been read. A slot
// whose countdown has ended still has the state Counting; CanGetReward finds it by comparing its
// end time with the clock.
bool HourlyDataManager::HasReadyReward() const {
  for (const auto& slot : rewardSaveDatas_) {
    if (slot.CanGetReward() || slot.state == HourlyRewardSaveData::State::Ready ||
        slot.state == HourlyRewardSaveData::State::FreeClaim) {
      return true;
    }
  }
  return false;
}

bool HourlyDataManager::IsSlot(std::int32_t slot, const char* operation) const {
  if (slot >= 0 && static_cast<std::size_t>(slot) < rewardSaveDatas_.size()) return true;
  stage::Log::Error(std::string("Hourly gift ") + operation + " of slot " + std::to_string(slot) + " outside the chain of " +
                    std::to_string(rewardSaveDatas_.size()));
  return false;
}

void HourlyDataManager::FreeClaim(std::int32_t slot) {
  if (!IsSlot(slot, "FreeClaim")) return;
  auto& data = rewardSaveDatas_[static_cast<std::size_t>(slot)];
  data.state = HourlyRewardSaveData::State::Counting;
  data.time = DelayMinutes();
  data.startTime = stage::DateTime::Now();
  // A delay of 30 minutes started at 10:00 ends at 10:30. A delay of 0 makes both times equal, so
  // CanGetReward is true straight away.
  data.endTime = data.startTime + stage::TimeSpan::FromMinutes(data.time);
}

// The slot's current state is not checked, so the caller decides whether it may be claimed.
// Claiming slot 1 of 3 opens slot 2; claiming the last slot opens nothing.
void HourlyDataManager::Claim(std::int32_t slot) {
  if (!IsSlot(slot, "Claim")) return;
  const auto index = static_cast<std::size_t>(slot);
  rewardSaveDatas_[index].state = HourlyRewardSaveData::State::Claimed;
  if (index + 1 < rewardSaveDatas_.size()) rewardSaveDatas_[index + 1].state = HourlyRewardSaveData::State::FreeClaim;
}

// SetSaveDataKey compares texts first, so an unchanged chain causes no write.
void HourlyDataManager::SaveCurrentSaveData() { SetSaveDataKey(HourlyRewardSaveData::ListToText(rewardSaveDatas_)); }

}  // namespace Varnhold::Manager
