/*
 * Shows one gift slot from a copy of its configuration and saved state. Init and UpdateState
 * replace that copy and show at most one state panel. A routine started in OnStart calls Tick,
 * which feeds a Ready copy back through UpdateState when the wait ends. Clicks pay nothing here:
 * they are checked against the copied state and passed to the owner's callbacks. A claim leaves
 * the copy as it was, so the slot keeps its look until UpdateState is called again.
 */
#include "Varnhold/Dialog/Gift/HourlyGiftRewardTab.h"

#include <stdexcept>

#include "Varnhold/Dialog/Gift/HourlyRewardRules.h"
#include "stage/base/DateTime.h"
#include "stage/base/Format.h"
#include "stage/locale/Localization.h"
#include "stage/tween/TransformTweens.h"
#include "stage/tween/TweenManager.h"
#include "Varnhold/Dialog/Gift/RealtimeTicker.h"

namespace Varnhold::Dialog {

namespace {

using Engine::Strategy::Subscription::RewardType;
using State = Manager::HourlyRewardSaveData::State;

void Show(const stage::Handle<stage::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void HourlyGiftRewardTab::OnCreate() {
  if (freeButton) freeButton->onClick.Connect([this] { GetFreeReward(); }, Life());
  if (videoButton) videoButton->onClick.Connect([this] { GetReward(); }, Life());
}

void HourlyGiftRewardTab::OnStart() { StartRoutine(EveryRealSecond([this] { Tick(); })); }

void HourlyGiftRewardTab::Init(const Manager::HourlyRewardInfo& info, const Manager::HourlyRewardSaveData* saveData) {
  const bool booster = info.type == RewardType::Booster;
  Show(stand, booster);
  // The move is relative to where the icon stands, so a second bob started in mid-swing would
  // shift its path. The IsActive check keeps a repeated Init from doing that.
  if (booster && icon && !bob_.IsActive()) {
    stage::TweenManager::Main().SetDefaultIgnoreTimeScale(true);
    bob_ = stage::TweenMove(icon->GetTransform(), {0.0F, kBobHeight, 0.0F}, kBobSeconds)
               .SetRelative()
               .SetEase(stage::Ease::OutSine)
               .SetLoops(-1, stage::LoopType::Yoyo)
               .SetLink(icon->GetObject().Life());
  }
  UpdateState(info, saveData);
}

void HourlyGiftRewardTab::UpdateState(const Manager::HourlyRewardInfo& info,
                                      const Manager::HourlyRewardSaveData* saveData) {
  info_ = info;
  data.reset();
  if (saveData != nullptr) data = *saveData;
  isCounting = false;
  for (const auto* panel : {&clamedPanel, &readyPanel, &notReadyPanel, &freeClaim}) Show(*panel, false);
  // Without a save the slot stays blank: the four panels are hidden and CurrentState reports
  // NotReady.
  if (!data) return;
  const State state = data->state;
  // Until the free gift is claimed the slot advertises that gift. A Gold slot with amountFreeClaim
  // 50 reads "50" here, and its description from Counting onward.
  const bool before = state == State::NotReady || state == State::FreeClaim;
  if (icon) icon->SetSprite(info.type == RewardType::Booster && before ? info.iconFreeClaim : info.icon);
  if (descriptionText) {
    if (info.type == RewardType::Booster) {
      descriptionText->SetText(stage::Localization::Main().Translate("booster"));
    } else {
      descriptionText->SetText(before ? std::to_string(info.amountFreeClaim) : info.description);
    }
  }
  const auto lock = [this](bool locked) {
    if (lockImage) lockImage->SetSprite(locked ? lockedSprite : unlockedSprite);
  };
  switch (state) {
    case State::Ready:
      lock(false);
      Show(readyPanel, true);
      break;
    case State::NotReady:
      lock(true);
      break;
    case State::Counting:
      lock(true);
      isCounting = true;
      // Stands only until the next Tick, which counts from endTime instead.
      if (timingText) timingText->SetText(HourlyRewardRules::WaitText(stage::TimeSpan::FromMinutes(data->time)));
      Show(notReadyPanel, true);
      break;
    case State::Claimed:
      lock(false);
      Show(clamedPanel, true);
      break;
    case State::FreeClaim:
      lock(false);
      Show(freeClaim, true);
      break;
    default:
      throw std::out_of_range("state");
  }
}

State HourlyGiftRewardTab::CurrentState() const { return data ? data->state : State::NotReady; }

void HourlyGiftRewardTab::Tick() {
  if (!isCounting || !data) return;
  // Both times are converted to UTC first, so that the difference does not depend on a time zone.
  const stage::TimeSpan remaining = data->endTime.ToUtc() - stage::DateTime::Now().ToUtc();
  if (remaining.Ticks() > 0) {
    if (timingText) timingText->SetText(HourlyRewardRules::WaitText(remaining));
    return;
  }
  if (data->state == State::Ready) return;
  // A separate copy is needed: UpdateState resets data before it reads its argument, so a pointer
  // into data would refer to a destroyed value. The call also clears isCounting, so the callback
  // runs once per wait.
  Manager::HourlyRewardSaveData ready = *data;
  ready.state = State::Ready;
  UpdateState(info_, &ready);
  if (saveDataCallBack) saveDataCallBack();
}

void HourlyGiftRewardTab::GetFreeReward() {
  if (CurrentState() == State::FreeClaim && getFreeCallback) getFreeCallback();
}

void HourlyGiftRewardTab::GetReward() {
  if (CurrentState() == State::Ready && getRewardCallBack) getRewardCallBack();
}

}  // namespace Varnhold::Dialog
