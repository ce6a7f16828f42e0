// The hourly gift: a chain of slots, each giving a free gift, then after a wait a gift for a
// video that opens the next slot; the chain renews when its period ends. Each step is saved
// before it is granted, so no tap or late video pays a slot twice.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "Varnhold/Dialog/Gift/HourlyGiftRewardTab.h"
#include "Varnhold/Dialog/Gift/HourlyRewardRules.h"
#include "Varnhold/Manager/PlayerData/HourlyRewardInfo.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Manager {
class HourlyDataManager;
class StoreManager;
class INotificationManager;
}  // namespace Varnhold::Manager

namespace Varnhold::Dialog {

class DialogHourlyReward final : public stage::ComponentOf<DialogHourlyReward, Dialog<DialogHourlyReward>> {
 public:
  static constexpr const char* kCategory = "display_hourly_gift";
  static constexpr int kHourlyGiftNotification = 5;

  // Set in the template.
  stage::Handle<stage::Text> titleText;
  stage::Handle<stage::Text> renewText;
  stage::Handle<stage::Text> remainTimeText;
  std::vector<stage::Handle<HourlyGiftRewardTab>> rewardTabs;
  stage::Handle<stage::Object> rewardNotifyPanel;
  stage::Handle<stage::Text> rewardNotifyText;
  stage::Handle<stage::Button> rewardNotifyClose;
  stage::Handle<stage::Button> buttonClose;

  void GetFree(const Manager::HourlyRewardInfo& info);
  void GetReward(const Manager::HourlyRewardInfo& info);
  void OnWatchAdsCompleted(const Manager::HourlyRewardInfo& info);
  void RenewHourly();
  void OnCloseRewardNotify();

 protected:
  [[nodiscard]] std::string Screen() const override { return kCategory; }
  [[nodiscard]] std::string Category() const override { return kCategory; }
  void OnCreate() override;
  void OnStart() override;

 private:
  void Init();
  void BindTabs();
  void BindTab(std::size_t slot);
  // The opening's first count only shows the time; later ones renew the chain when it is due.
  void CountDown(bool renewWhenDue);
  [[nodiscard]] Manager::HourlyRewardSaveData* SaveData(std::int32_t slot) const;
  // Grants the gift and sends its analytics; the notice's text of it.
  [[nodiscard]] std::string Grant(const HourlyGift& gift, const Manager::HourlyRewardInfo& info, bool byVideo);
  void ShowNotice(const std::string& text, const Manager::HourlyRewardInfo& info);
  void ShowNoVideoDialog(const std::string& text);

  Manager::HourlyDataManager* hourly_ = nullptr;
  Manager::StoreManager* store_ = nullptr;
  Manager::INotificationManager* notifications_ = nullptr;
  std::vector<Manager::HourlyRewardInfo> rewardInfos;
  std::function<void(Engine::Strategy::BoosterType, std::int32_t)> onAddBoosterCallBack;
  std::optional<Manager::HourlyRewardInfo> currentNotifyReward;
  std::int32_t hoursRenew = 8;
  bool isAdsLocked = false;
  // The chain's renewal time when the tabs were last bound.
  std::string boundRenewal_;
};

}  // namespace Varnhold::Dialog
