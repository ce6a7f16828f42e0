/*
 * Sets the tutorial's closing lights pulsing and leaves through the next button, whose first tap
 * locks it, queues the scene's callback for after the fade and hides the dialog.
 */
#include "Varnhold/Dialog/Battle/DialogVictoryTutorial.h"

#include "stage/core/Object.h"
#include "stage/ui/UiTweens.h"

namespace Varnhold::Dialog {

void DialogVictoryTutorial::OnCreate() {
  Dialog::OnCreate();
  if (nextButton) nextButton->onClick.Connect([this] { OnNextLevelClicked(); }, Life());
}

void DialogVictoryTutorial::OnStart() {
  for (const auto& light : lights) {
    if (!light) continue;
    // Each light fades to 0.8 in half a second and back in the next, a one-second cycle tied to
    // the dialog's life.
    stage::TweenAlpha(*light, kLightAlpha, kLightSeconds).SetLoops(-1, stage::LoopType::Yoyo).SetLink(Life());
  }
}

void DialogVictoryTutorial::SetHeaderReward() {
  if (headers[0]) headers[0]->SetActive(false);
  if (rewardText) rewardText->GetObject().SetActive(false);
  if (headers[1]) headers[1]->SetActive(true);
}

void DialogVictoryTutorial::OnNextLevelClicked() {
  if (_lockButton) return;
  _lockButton = true;
  OnDidHide([this] {
    if (_nextLevelCallback) _nextLevelCallback();
  });
  Hide();
}

}  // namespace Varnhold::Dialog
