/*
 * Routes a click on the online button to the lobby or, once an update signal has arrived, to the
 * update panel. The signal sets a flag that nothing here clears, so the choice then holds for the
 * component's lifetime.
 */
#include "Varnhold/Pvp/Lobby/PvpController.h"

#include "Varnhold/Manager/Platform/InAppUpdate.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Time.h"

namespace Varnhold::Pvp {

void PvpController::OnCreate() {
  // The handle is tested on each signal, so one that arrives after the component is gone does
  // nothing.
  updateAvailableConnection_ = Manager::InAppUpdate::Current().UpdateAvailable.Connect(
      [self = stage::Handle<PvpController>(this)](std::int32_t version) {
        if (self) self->OnUpdateAvailable(version);
      });
}

void PvpController::OnDestroy() { updateAvailableConnection_.Disconnect(); }

void PvpController::OnUpdateAvailable(std::int32_t /*version*/) { updateAvailable_ = true; }

void PvpController::OnOnlineButtonClicked() {
  stage::Time::SetTimeScale(1.0);
  if (updateAvailable_) {
    if (updatePanel) updatePanel->SetActive(true);
    return;
  }
  stage::SceneManager::Main().LoadScene(kLobbyScene);
}

}  // namespace Varnhold::Pvp
