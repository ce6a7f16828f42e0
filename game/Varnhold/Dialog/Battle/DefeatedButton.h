// One troop offer of the defeat dialog: bought with gems or a video, once per dialog.
#pragma once

#include <functional>

#include "Engine/Strategy/DefeatBonus.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/ui/Button.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {

class DefeatedButton final : public stage::ComponentOf<DefeatedButton> {
 public:
  using Action = std::function<void(DefeatedButton&)>;

  // Set in the template.
  Engine::Strategy::DefeatBonus bonusType = Engine::Strategy::DefeatBonus::MinerArmy;
  stage::Handle<stage::Text> title;
  stage::Handle<stage::Text> description;
  // Holds the gem and video buttons.
  stage::Handle<stage::Object> buttons;
  stage::Handle<stage::Object> bought;
  stage::Handle<stage::Button> payButton;
  stage::Handle<stage::Button> adsButton;

  [[nodiscard]] Engine::Strategy::DefeatBonus BonusType() const { return bonusType; }
  void SetOnClickedCallback(Action pay, Action ads);
  // Each acts once until the button is released.
  void OnPayButtonClicked();
  void OnAdsButtonClicked();
  void ReleaseButtonClicked() { _isClicked = false; }
  void SetBought();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void Click(const Action& action);

  Action _onPayClicked;
  Action _onAdsClicked;
  bool _isClicked = false;
};

}  // namespace Varnhold::Dialog
