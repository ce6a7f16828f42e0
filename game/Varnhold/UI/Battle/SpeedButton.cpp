/*
 * Turns the toggle's value into a battle speed of 1 or 2, swaps the picture and notifies the
 * listener.
 */
#include "Varnhold/UI/Battle/SpeedButton.h"

#include "Varnhold/Analytics/AnalyticsController.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {

void SpeedButton::OnStart() {
  if (remainPanel) remainPanel->SetActive(false);
}

void SpeedButton::SetSpeed(float speed) {
  speed_ = speed;
  // Runs after speed_ is stored, so a listener that reads Speed() gets the new value.
  if (OnSpeedChanged) OnSpeedChanged();
}

void SpeedButton::OnToggle(bool on) {
  Analytics::AnalyticsController::GetInstance().TrackEventClick("display_playing",
                                                                on ? "Speed Button X2" : "Speed Button X1");
  if (buttonImage) buttonImage->SetSprite(on ? iconX1 : iconX2);
  SetSpeed(on ? kDoubleSpeed : kNormalSpeed);
}

}  // namespace Varnhold::UI
