// The level scene's part in the battle's offers: the ad-soldier widget and the reinforcement call
// bound to the built battle, the banner that tells of the enemy's reinforcements, the gameplay
// banner's switch around them, and the offers and toggles kept out of the way during the booster
// lesson.
#include <utility>

#include "Varnhold/Dialog/Battle/DialogReinforcements.h"
#include "Varnhold/UI/Battle/AdSoldiers.h"
#include "Varnhold/UI/Battle/BattleConfig.h"
#include "Varnhold/UI/Battle/GameplayBanner.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Battle/ReforcementButton.h"
#include "Varnhold/UI/Battle/ViewButton.h"
#include "Varnhold/UI/Menu/GemBar.h"

namespace Varnhold::UI {

void LevelScene::InitOffers() {
  LevelView* view = levelView_.Get();
  if (view == nullptr || !view->Initialized()) return;
  const stage::Handle<LevelScene> self(this);
  const auto pauseBattle = [self](bool pause) {
    if (self) self->SetPause(pause);
  };
  AdSoldiers* widget = adSoldiersButton.Get();
  if (widget != nullptr) {
    widget->pauseBattle = pauseBattle;
    widget->canvasDialog = ResultCanvas();
    if (FunctionSwitchOn("ads_soldiers_in_game")) {
      widget->SetIsEnable(true);
      view->InitAdsSoldierButton(*widget);
    }
  }
  if (ReforcementButton* call = reforcementButton.Get()) {
    call->pauseBattle = pauseBattle;
    call->canvasDialog = ResultCanvas();
    call->openGemShop = [self] {
      if (stage::Canvas* canvas = self ? self->ResultCanvas() : nullptr) {
        GemBar::OpenShopGems(ReforcementButton::kCategory, *canvas, nullptr);
      }
    };
    call->gameplayBanner = gameplayBanner;
    view->InitReforcementButton(*call, widget);
  }
}

void LevelScene::ShowDialogReinforcements() {
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogReinforcements* banner = canvas != nullptr ? Dialog::DialogReinforcements::Create() : nullptr;
  if (banner == nullptr) return;
  const stage::Handle<Dialog::DialogReinforcements> shown(banner);
  SwitchGameplayBanner(false);
  banner->OnDidShow([this, life = Life(), shown] {
    if (!life.Alive()) return;
    CallLater(kWarningSeconds, [shown] {
      if (shown) shown->Hide();
    });
  });
  banner->OnDidHide([self = stage::Handle<LevelScene>(this)] {
    if (self) self->SwitchGameplayBanner(true);
  });
  banner->Show(*canvas);
}

void LevelScene::StartTutorial() {
  lessonHidden_.clear();
  stage::Object* view = viewButton ? &viewButton->GetObject() : nullptr;
  // Only what shows now is given back later: a control hidden for its own reason stays hidden.
  for (stage::Object* control : {view, buttonSpeed.Get(), buttonAdsGem.Get()}) {
    if (control == nullptr || !control->ActiveSelf()) continue;
    control->SetActive(false);
    lessonHidden_.emplace_back(control);
  }
  if (AdSoldiers* offer = adSoldiersButton.Get()) {
    lessonHidOffer_ = offer->IsEnable();
    offer->SetIsEnable(false);
    offer->Hide();
  }
}

void LevelScene::FinishTutorial() {
  for (const auto& control : std::exchange(lessonHidden_, {})) {
    if (control) control->SetActive(true);
  }
  AdSoldiers* offer = adSoldiersButton.Get();
  if (std::exchange(lessonHidOffer_, false) && offer != nullptr) {
    offer->SetIsEnable(true);
    offer->Show();
  }
}

void LevelScene::SwitchGameplayBanner(bool on) const {
  if (gameplayBanner) gameplayBanner->SetEnabled(on);
}

void LevelScene::DestroyGameplayBanner() {
  if (gameplayBanner) gameplayBanner->GetObject().Destroy();
}

}  // namespace Varnhold::UI
