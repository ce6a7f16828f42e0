// The hourly gift: a chain of reward slots worked through one after another and renewed every
// few hours, with the reminder of the next renewal. A component of the launch scene's persistent
// object; it registers itself once the registry's start-up has completed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/PlayerData/HourlyRewardInfo.h"
#include "Varnhold/Manager/PlayerData/HourlyRewardSaveData.h"
#include "Varnhold/Manager/Notifications/INotificationManager.h"
#include "Varnhold/Manager/Startup/IService.h"
#include "stage/core/Component.h"

namespace Varnhold::Manager {

class HourlyDataManager final : public stage::ComponentOf<HourlyDataManager>, public IService {
 public:
  static constexpr std::string_view kServiceName = "HourlyDataManager";
  // The renewal period when the remote one is missing or not positive.
  static constexpr std::int32_t kDefaultHoursRenew = 8;
  // Remote durations are held to these, so the date arithmetic and the saved dates stay valid.
  static constexpr std::int32_t kMaxHoursRenew = 24 * 365;
  static constexpr float kMaxDelayMinutes = 7.0F * 24.0F * 60.0F;

  explicit HourlyDataManager(std::vector<HourlyRewardInfo> rewardInfos = {});

  // Not called by the registry: loads the record and schedules the reminder for the time left.
  [[nodiscard]] stage::Task<bool> Initialize() override;

  [[nodiscard]] const std::vector<HourlyRewardInfo>& GetRewardInfos() const { return rewardInfos_; }
  [[nodiscard]] std::vector<HourlyRewardSaveData>& rewardSaveDatas() { return rewardSaveDatas_; }
  [[nodiscard]] const std::vector<HourlyRewardSaveData>& rewardSaveDatas() const { return rewardSaveDatas_; }

  // Rereads the slots from the record, renewing the chain when its period is over. Slots changed
  // by FreeClaim or Claim and not yet saved are lost here, so callers save at once. Before the
  // service has its registry services (start-up not completed), this and every save only log.
  void GetDataFromSaved();
  [[nodiscard]] bool HasReadyReward() const;
  // Out-of-range slots are ignored with a log line. Neither saves.
  void FreeClaim(std::int32_t slot);
  void Claim(std::int32_t slot);
  void SaveCurrentSaveData();
  void ResetSaveData();

  [[nodiscard]] const std::string& SaveDataKey() const { return data_.saveDataKey; }
  void SetSaveDataKey(std::string value);
  [[nodiscard]] const std::string& LastResetTimeKey() const { return data_.lastResetTimeKey; }
  void SetLastResetTimeKey(std::string value);
  [[nodiscard]] std::int32_t HoursRenew() const { return hoursRenew_; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  struct Data {
    std::string saveDataKey;
    std::string lastResetTimeKey;
  };

  void LateInitialize();
  void ResolveServices();
  void Load();
  void Save();
  [[nodiscard]] std::vector<HourlyRewardSaveData> NewChain() const;
  [[nodiscard]] bool IsSlot(std::int32_t slot, const char* operation) const;
  [[nodiscard]] bool HasServices(const char* operation) const;

  std::vector<HourlyRewardInfo> rewardInfos_;
  std::vector<HourlyRewardSaveData> rewardSaveDatas_;
  // Registry services, alive for the whole run.
  DataManager* dataManager_ = nullptr;
  INotificationManager* notificationManager_ = nullptr;
  Data data_;
  std::int32_t hoursRenew_ = kDefaultHoursRenew;
  stage::Task<bool> initializeTask_;
};

}  // namespace Varnhold::Manager
