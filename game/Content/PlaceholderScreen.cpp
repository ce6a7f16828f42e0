/*
 * Hides the loading overlay when the screen starts, and does nothing if no SceneLoader service is
 * registered or the loader has no overlay to give.
 */
#include "Content/PlaceholderScreen.h"

#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Content {

void PlaceholderScreen::OnStart() {
  using Varnhold::Manager::ServiceLocator;
  if (!ServiceLocator::HasService<Varnhold::Manager::SceneLoader>()) return;
  if (auto* overlay = ServiceLocator::Resolve<Varnhold::Manager::SceneLoader>().Loading()) overlay->Hide();
}

}  // namespace Content
