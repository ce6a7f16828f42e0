// One slot of the hourly gift: its picture and text, and the panel of its state (the free gift,
// the wait, the video gift, done). While waiting it counts down once a second and turns ready.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Varnhold/Manager/PlayerData/HourlyRewardInfo.h"
#include "Varnhold/Manager/PlayerData/HourlyRewardSaveData.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/tween/Tween.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class HourlyGiftRewardTab final : public stage::ComponentOf<HourlyGiftRewardTab> {
 public:
  static constexpr float kBobHeight = 20.0F;
  static constexpr double kBobSeconds = 0.5;
  static constexpr double kTickSeconds = 1.0;

  // Set in the template.
  stage::Handle<stage::Image> icon;
  stage::Handle<stage::Text> descriptionText;
  stage::Handle<stage::Object> stand;
  stage::Handle<stage::Image> lockImage;
  std::string lockedSprite;
  std::string unlockedSprite;
  stage::Handle<stage::Object> clamedPanel;
  stage::Handle<stage::Object> readyPanel;
  stage::Handle<stage::Object> notReadyPanel;
  stage::Handle<stage::Text> timingText;
  stage::Handle<stage::Object> freeClaim;
  stage::Handle<stage::Button> freeButton;
  stage::Handle<stage::Button> videoButton;

  // The tab keeps a copy of the slot: the manager's list is replaced whenever it is reread.
  void Init(const Manager::HourlyRewardInfo& info, const Manager::HourlyRewardSaveData* saveData);
  void UpdateState(const Manager::HourlyRewardInfo& info, const Manager::HourlyRewardSaveData* saveData);
  void GetFreeReward();
  void GetReward();
  void SetGetFreeCallback(std::function<void()> action) { getFreeCallback = std::move(action); }
  void SetGetRewardCallBack(std::function<void()> action) { getRewardCallBack = std::move(action); }
  // Runs when the wait is over: the owner marks the slot Ready and saves.
  void SetOnCompleteCallBack(std::function<void()> action) { saveDataCallBack = std::move(action); }
  [[nodiscard]] stage::Image* Icon() const { return icon.Get(); }
  [[nodiscard]] Manager::HourlyRewardSaveData::State CurrentState() const;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Tick();

  std::function<void()> getFreeCallback;
  std::function<void()> getRewardCallBack;
  std::function<void()> saveDataCallBack;
  bool isCounting = false;
  std::optional<Manager::HourlyRewardSaveData> data;
  Manager::HourlyRewardInfo info_;
  stage::Tween bob_;
};

}  // namespace Varnhold::Dialog
