/*
 * Gives menu dialogs a tap sound and a click event as two separate calls; no state is kept, so the
 * caller decides their order.
 */
#include "Varnhold/Dialog/Menu/MenuClicks.h"

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/Audio/Audio.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::Dialog {

void PlayTap() {
  using Manager::ServiceLocator;
  // When no audio service is registered the tap is skipped, and Resolve is not reached.
  if (ServiceLocator::HasService<Manager::AudioManager>()) {
    ServiceLocator::Resolve<Manager::AudioManager>().PlaySound(Manager::Audio::Tap, nullptr);
  }
}

void TrackClick(const std::string& category, const std::string& buttonName) {
  Analytics::AnalyticsController::GetInstance().TrackEventClick(category, buttonName);
}

}  // namespace Varnhold::Dialog
