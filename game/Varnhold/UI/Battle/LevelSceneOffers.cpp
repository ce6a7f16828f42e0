// The level scene's part in the battle's offers: the ad-soldier widget and the reinforcement call
// bound to the built battle, and the banner that tells of the enemy's reinforcements.
#include "Varnhold/Dialog/Battle/DialogReinforcements.h"
#include "Varnhold/UI/Battle/AdSoldiers.h"
#include "Varnhold/UI/Battle/BattleConfig.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Battle/ReforcementButton.h"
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
    view->InitReforcementButton(*call, widget);
  }
}

void LevelScene::ShowDialogReinforcements() {
  stage::Canvas* canvas = ResultCanvas();
  Dialog::DialogReinforcements* banner = canvas != nullptr ? Dialog::DialogReinforcements::Create() : nullptr;
  if (banner == nullptr) return;
  const stage::Handle<Dialog::DialogReinforcements> shown(banner);
  banner->OnDidShow([this, life = Life(), shown] {
    if (!life.Alive()) return;
    CallLater(kWarningSeconds, [shown] {
      if (shown) shown->Hide();
    });
  });
  banner->Show(*canvas);
}

}  // namespace Varnhold::UI
