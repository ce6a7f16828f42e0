// The gift track: the star score on a bar with six checkpoints, a normal and a VIP row of six
// gifts each, the countdown to the twelve-hour reset, and the claim of a ready gift (doubled by a
// video when the remote switch offers it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Common/Dialog.h"
#include "Varnhold/Dialog/Gift/GiftTrackProgress.h"
#include "Varnhold/Dialog/Gift/RewardInfo.h"
#include "Varnhold/Dialog/Gift/SubscriptionGiftTab.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace Varnhold::Manager {
class StoreManager;
class VipDataManager;
}  // namespace Varnhold::Manager

namespace Varnhold::Dialog {

class DialogSubscriptionGift final : public stage::ComponentOf<DialogSubscriptionGift, Dialog<DialogSubscriptionGift>> {
 public:
  static constexpr const char* kCategory = "display_subscription";

  // Set in the template.
  std::vector<stage::Handle<SubscriptionGiftTab>> normalGiftTabs;
  std::vector<stage::Handle<SubscriptionGiftTab>> vipGiftTabs;
  std::vector<stage::Handle<stage::RectTransform>> barCheckPoints;
  stage::Handle<stage::RectTransform> barRectTransform;
  stage::Handle<stage::Text> scoreText;
  stage::Handle<stage::Text> resetTimeText;
  stage::Handle<stage::Text> renewText;
  stage::Handle<stage::Object> information;
  stage::Handle<stage::Button> buttonInformation;
  stage::Handle<stage::Button> buttonHideInformation;
  stage::Handle<stage::Button> buttonClose;
  // Editor values of each slot, replaced by the configuration's where it has one.
  std::vector<RewardInfo> normalGiftInfos;
  std::vector<RewardInfo> vipGiftInfos;

  void ShowInformation();
  void HideInformation();
  [[nodiscard]] std::int32_t CurrentScore() const { return currentScore; }
  [[nodiscard]] const std::vector<float>& ScoreCheckPoints() const { return scoreCheckPoints; }
  // Claims the tab's gift: at once, or through the double prompt when the remote switch is on.
  void OnGiftTabClicked(SubscriptionGiftTab& tab, const RewardInfo& info);
  // Saves the claim, then grants it; nothing when the slot was claimed already.
  void OnReceiveReward(SubscriptionGiftTab& tab, const RewardInfo& info, bool doubled);

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_subscription"; }
  [[nodiscard]] std::string Category() const override { return kCategory; }
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Init();
  void BindData();
  void InitScoreCheckPoint();
  void UpdateScoreBar();
  void GetRewardInfoFromSaveData();
  void UpdateResetCountdown();
  void WatchForDouble(SubscriptionGiftTab& tab, const RewardInfo& info);
  void ShowNoVideoDialog(const std::string& text);
  void Grant(SubscriptionGiftTab& tab, const RewardInfo& info, std::int32_t amount);
  void OnAddBooster(Engine::Strategy::BoosterType type, std::int32_t count);

  Manager::VipDataManager* vip_ = nullptr;
  Manager::StoreManager* store_ = nullptr;
  // Made at creation; the template itself has none.
  std::shared_ptr<GiftTrackProgress> progress_;
  std::function<void(Engine::Strategy::BoosterType, std::int32_t)> onAddBoosterCallBack;
  std::vector<float> scoreCheckPoints;
  std::int32_t currentScore = 0;
  float originWidth = 0.0F;
};

}  // namespace Varnhold::Dialog
