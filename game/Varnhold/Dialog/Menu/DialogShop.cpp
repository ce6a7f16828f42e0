/*
 * Places the shop's scrolling page on a section and keeps the currency bar connected while the
 * dialog lives. Jumps and scrolls both take their goal from GetAnchoredPosition and move the page
 * through MoveToX; they differ only in whether a tween lies between. Show links the bar and the
 * coin section to these scrolls.
 */
#include "Varnhold/Dialog/Menu/DialogShop.h"

#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/tween/Tweens.h"

namespace Varnhold::Dialog {

void DialogShop::OnCreate() {
  Dialog::OnCreate();
  if (buttonClose) buttonClose->onClick.Connect([this] { OnButtonCloseClicked(); }, Life());
}

void DialogShop::Show(stage::Canvas& canvas) {
  // The sections get their canvas before the base class shows the dialog.
  if (gems) gems->SetCanvas(&canvas);
  if (coins) {
    coins->SetCanvas(&canvas);
    coins->SetOnScrollToGems([this] { ScrollToGems(); });
  }
  DialogBase::Show(canvas);
  if (gemBar) {
    gemBar->SetOnGemsClicked([this] { ScrollToGems(); });
    gemBar->SetOnCoinsClicked([this] { ScrollToCoins(); });
  }
}

void DialogShop::OnStart() {
  if (!gemBar) return;
  const auto& wallet = Manager::ServiceLocator::Resolve<Manager::StoreManager>();
  gemBar->SetCoins(wallet.Coins());
  gemBar->SetGems(wallet.Gems());
  gemBar->SetOnGemsCoinsChanged(Manager::StoreDialog::DialogShop);
}

void DialogShop::OnDestroy() {
  Dialog::OnDestroy();
  // Must name the same key as the registration in OnStart, or the bar's entry would stay behind.
  if (gemBar) gemBar->RemoveOnGemsCoinsChanged(Manager::StoreDialog::DialogShop);
}

stage::Vector2 DialogShop::GetAnchoredPosition(const stage::RectTransform& target) const {
  const stage::Vector2 current = content ? content->AnchoredPosition() : stage::Vector2{};
  if (!scrollRect) return current;
  const stage::RectTransform& view = *scrollRect->Viewport();
  const stage::Vector2 targetInView = view.WorldToLocal(target.LocalToWorld({0.0F, 0.0F}));
  // With the content at x -100 and a marker 400 wide whose origin is at 700 in the view, the
  // result is -100 - 700 + 200 = -600. The origin then lands at 200, which puts a centred marker's
  // left edge at 0.
  return {current.x - targetInView.x + target.Size().x * 0.5F, current.y};
}

void DialogShop::MoveToX(float x) {
  if (!content) return;
  const stage::Vector2 position{x, content->AnchoredPosition().y};
  if (scrollRect) {
    scrollRect->SetContentAnchoredPosition(position);
  } else {
    content->SetAnchoredPosition(position);
  }
}

void DialogShop::JumpTo(const stage::Handle<stage::RectTransform>& target) {
  if (!target) return;
  // A scroll still running would overwrite the jump on its next step.
  scroll_.Kill();
  MoveToX(GetAnchoredPosition(*target).x);
}

void DialogShop::ScrollTo(const stage::Handle<stage::RectTransform>& target) {
  if (!target || !content) return;
  scroll_.Kill();
  // The tween's functions hold a handle and test it, so a step after the dialog is gone does
  // nothing. The goal is computed once, at the start.
  const stage::Handle<DialogShop> self(this);
  scroll_ = stage::TweenFloat([self] { return self && self->content ? self->content->AnchoredPosition().x : 0.0F; },
                              [self](float x) {
                                if (self) self->MoveToX(x);
                              },
                              GetAnchoredPosition(*target).x, kScrollSeconds)
                .SetIgnoreTimeScale(true)
                .SetLink(Life());
}

void DialogShop::JumpToGems() { JumpTo(gemsTarget); }
void DialogShop::JumpToCoins() { JumpTo(coinsTarget); }
void DialogShop::ScrollToGems() { ScrollTo(gemsTarget); }
void DialogShop::ScrollToCoins() { ScrollTo(coinsTarget); }

}  // namespace Varnhold::Dialog
