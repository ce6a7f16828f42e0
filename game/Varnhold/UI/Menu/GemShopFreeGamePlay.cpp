/*
 * Runs a rewarded video inside a battle and keeps the battle paused around it. A tap pauses and
 * requests the video; the reward is paid, the bar's slide starts and the battle resumes, while a
 * notice resumes it on closing. The slide shows the old gem count, counts up to the new one and
 * leaves again. Only then does the offer of another video open, with a pause and resume of its
 * own.
 */
#include "Varnhold/UI/Menu/GemShopFreeGamePlay.h"

#include <utility>

#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Format.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/Tweens.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

namespace {

constexpr const char* kCategory = "reward_gem_gameplay_scene";

// Both lambdas test the handle, so a bar destroyed during the slide is left alone; x is read back
// at each step and kept.
stage::Tween SlideY(stage::RectTransform& bar, float y) {
  const stage::Handle<stage::RectTransform> rect(&bar);
  return stage::TweenFloat(
      [rect] { return rect ? rect->AnchoredPosition().y : 0.0F; },
      [rect](float value) {
        if (rect) rect->SetAnchoredPosition({rect->AnchoredPosition().x, value});
      },
      y, GemShopFreeGamePlay::kSlideSeconds);
}

}  // namespace

// The base's count refresh calls this override too, so turning the switch off also hides the tile.
bool GemShopFreeGamePlay::IsAvailable() const {
  return GemShopFree::IsAvailable() &&
         ServiceLocator::Resolve<Manager::ConfigManager>().GetIntFromKeyConfig("function_config",
                                                                               "gem_free_in_game") == 1;
}

void GemShopFreeGamePlay::OnStart() {
  GemShopFree::OnStart();
  if (gemBar) {
    // Every slide is measured from this one reading, so a slide cut short cannot shift the resting
    // place.
    if (const auto* rect = gemBar->GetObject().GetComponent<stage::RectTransform>()) restY_ = rect->AnchoredPosition().y;
    gemBar->GetObject().SetActive(false);
  }
  // Hidden without videos to give, for the whole battle.
  if (!IsAvailable()) return;
  if (amountText) amountText->SetText(stage::Format("+{0}", FreeGemsRow().Amount));
}

void GemShopFreeGamePlay::OnDestroy() { slide_.Kill(); }

void GemShopFreeGamePlay::PauseBattle(bool pause) const {
  if (pauseBattle) pauseBattle(pause);
}

void GemShopFreeGamePlay::OnAdsButtonClicked() {
  // A tap during a running request must stop here: Request would drop it without calling back, and
  // the pause below would have no resume.
  if (!IsAvailable() || video_.IsRequesting()) return;
  PauseBattle(true);
  const stage::Handle<GemShopFreeGamePlay> self(this);
  video_.Request(
      canvasDialog.Get(), kCategory,
      [self] {
        if (!self) return;
        self->GetReward();
        // Resumes as soon as the gems are paid and the slide has begun, without waiting for the
        // bar to leave.
        self->PauseBattle(false);
      },
      Life(),
      [self] {
        if (self) self->PauseBattle(false);
      });
}

void GemShopFreeGamePlay::GetReward() {
  const auto& wallet = ServiceLocator::Resolve<Manager::StoreManager>();
  // A copy taken before the payment, while wallet is a reference: with 100 gems and a row of 5,
  // before stays 100 and the later Gems() gives 105.
  const std::int32_t before = wallet.Gems();
  PayReward(kCategory);
  ShowGemBar(before, wallet.Gems());
}

void GemShopFreeGamePlay::ShowGemBar(std::int32_t before, std::int32_t after) {
  slide_.Kill();
  const stage::Handle<GemShopFreeGamePlay> self(this);
  std::function<void()> then;
  // While another video remains the lock screen stays up, and ShowWatchMoreGems takes it down
  // later; otherwise it is closed now.
  if (IsAvailable()) {
    then = [self] {
      if (self) self->ShowWatchMoreGems();
    };
  } else {
    video_.Close();
  }
  auto* rect = gemBar ? gemBar->GetObject().GetComponent<stage::RectTransform>() : nullptr;
  if (rect == nullptr) {
    if (then) then();
    return;
  }
  GemBar& bar = *gemBar;
  stage::Object& barObject = bar.GetObject();
  barObject.SetActive(true);
  // Over the lock screen, which stays while another video may follow.
  barObject.GetTransform().SetAsLastSibling();
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, restY_});
  bar.SetCoins(ServiceLocator::Resolve<Manager::StoreManager>().Coins());
  // Sets the old count at once, so the count-up during the hold has a start to climb from.
  bar.SetGems(before);
  // For example, a rest of 100 and a height of 80 give 100 - 1.5 * 80 = -20.
  const float shownY = restY_ - kSlideHeights * rect->Size().y;
  const stage::Handle<GemBar> shown(&bar);
  slide_ = stage::Sequence::Create();
  // Half a second down, 1.5 s of hold, half a second back: the offer comes about 2.5 s after the
  // start.
  slide_.Append(SlideY(*rect, shownY))
      .AppendCallback([shown, after] {
        if (shown) shown->SetGemsAnimate(after);
      })
      .AppendInterval(kHoldSeconds)
      .Append(SlideY(*rect, restY_))
      .AppendCallback([shown, then = std::move(then)] {
        if (shown) shown->GetObject().SetActive(false);
        if (then) then();
      })
      .SetLink(Life());
}

void GemShopFreeGamePlay::ShowWatchMoreGems() {
  video_.ThenOpen(
      [this] {
        // Tested inside the callback, since the canvas may go while the lock screen is closing.
        if (!canvasDialog) return;
        Dialog::DialogWatchMore* prompt = Dialog::DialogWatchMore::Create();
        if (prompt == nullptr) return;
        // Pauses only once the prompt exists, because its hiding is what resumes the battle.
        PauseBattle(true);
        const stage::Handle<GemShopFreeGamePlay> self(this);
        // Resumed before an accepted offer asks for the next video, which pauses again.
        prompt->OnDidHide([self] {
          if (self) self->PauseBattle(false);
        });
        prompt->OnMoreWatchOK.Connect([self] {
          if (self) self->OnAdsButtonClicked();
        });
        prompt->Show(*canvasDialog);
      },
      Life());
}

}  // namespace Varnhold::UI
