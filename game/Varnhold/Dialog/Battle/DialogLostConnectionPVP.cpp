/*
 * Leads from the lost-connection notice to the main menu and restores normal game speed on the
 * way. Both the button and the destruction of the dialog set the time scale to 1.
 */
#include "Varnhold/Dialog/Battle/DialogLostConnectionPVP.h"

#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "Varnhold/Utils/TaskExtensions.h"
#include "stage/base/Log.h"
#include "stage/core/Time.h"

namespace Varnhold::Dialog {

void DialogLostConnectionPVP::OnCreate() {
  Dialog::OnCreate();
  if (buttonPlay) buttonPlay->onClick.Connect([this] { OnPlayButtonClicked(); }, Life());
}

void DialogLostConnectionPVP::OnPlayButtonClicked() {
  // Comes before the loader check, so the speed is restored even when there is no loader and the
  // notice stays up.
  stage::Time::SetTimeScale(1.0);
  if (!Manager::ServiceLocator::HasService<Manager::SceneLoader>()) {
    stage::Log::Error("No scene loader to go back to the main menu");
    return;
  }
  Utils::TaskExtensions::Forget(
      Manager::ServiceLocator::Resolve<Manager::SceneLoader>().LoadScene<Scene::MainMenu>(kMainMenuScene));
}

// Covers a notice destroyed without a tap; after a tap it just sets the same value again.
void DialogLostConnectionPVP::OnDestroy() {
  stage::Time::SetTimeScale(1.0);
  Dialog::OnDestroy();
}

}  // namespace Varnhold::Dialog
