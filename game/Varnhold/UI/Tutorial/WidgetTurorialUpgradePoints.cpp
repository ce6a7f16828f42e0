/*
 * Puts the player's upgrade point count into the text once, at creation, so later changes do not
 * show. Without a text or a level store the scene's own wording stays.
 */
#include "Varnhold/UI/Tutorial/WidgetTurorialUpgradePoints.h"

#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Format.h"

namespace Varnhold::UI {

void WidgetTurorialUpgradePoints::OnCreate() {
  using Manager::ServiceLocator;
  if (upgradePointText && ServiceLocator::HasService<Manager::LevelStoreManager>()) {
    upgradePointText->SetText(
        stage::Format("{0}", ServiceLocator::Resolve<Manager::LevelStoreManager>().UpgradePoints()));
  }
}

void WidgetTurorialUpgradePoints::Hide() {
  // Runs before the widget is deactivated, so the action still finds it active.
  if (onDidHide_) onDidHide_();
  GetObject().SetActive(false);
}

}  // namespace Varnhold::UI
