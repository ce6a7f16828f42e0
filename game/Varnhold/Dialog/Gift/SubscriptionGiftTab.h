// One gift slot of the gift track: its row's background, the gift's icon and amount, and the
// look of its state (waiting for stars, ready to claim with a bobbing icon, claimed for good).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Varnhold/Dialog/Gift/GiftTrackProgress.h"
#include "Varnhold/Dialog/Gift/RewardInfo.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"
#include "stage/tween/Tween.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class SubscriptionGiftTab final : public stage::ComponentOf<SubscriptionGiftTab> {
 public:
  static constexpr float kBobHeight = 10.0F;
  static constexpr double kBobSeconds = 0.5;

  // Set in the template.
  stage::Handle<stage::Image> icon;
  stage::Handle<stage::Text> amountText;
  stage::Handle<stage::Object> notReadyImage;
  stage::Handle<stage::Object> stand;
  stage::Handle<stage::Image> light;
  stage::Handle<stage::Image> background;
  stage::Handle<stage::Object> lockImage;
  stage::Handle<stage::Object> claimedImage;
  stage::Handle<stage::Button> myButton;
  std::string normalBG;
  std::string vipBG;
  // The dialog's icon table, indexed by RewardInfo::icon.
  std::vector<std::string> icons;

  void Init(const RewardInfo& info);
  // Claimed is final; FreeClaim and unknown values are refused with an error naming "state".
  void UpdateState(State state);
  void UpdateVipState();
  void ReceiveGift();
  void SetOnReceiveGiftCallBack(std::function<void()> action) { onReceiveGift = std::move(action); }
  [[nodiscard]] stage::Image* Icon() const { return icon.Get(); }
  [[nodiscard]] State CurrentState() const { return currentState; }
  [[nodiscard]] const RewardInfo& CurrentInfo() const { return currentInfo; }

 protected:
  void OnCreate() override;

 private:
  void StartBob();
  void StopBob();

  State currentState = State::NotReady;
  RewardInfo currentInfo;
  std::function<void()> onReceiveGift;
  stage::Tween bob_;
  stage::Tween glow_;
  stage::Vector2 iconRest_{};
};

}  // namespace Varnhold::Dialog
