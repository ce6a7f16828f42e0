/*
 * Works out from the player's last level whether a menu entry is locked and passes that to the
 * widgets its template set, with the reminder dot last because it depends on the lock.
 */
#include "Varnhold/UI/Menu/MenuEntryButton.h"

#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"
#include "stage/locale/Localization.h"

namespace Varnhold::UI {

void MenuEntryButton::OnStart() { CheckLocked(); }

void MenuEntryButton::CheckLocked() {
  using Manager::ServiceLocator;
  if (!ServiceLocator::HasService<Manager::LevelStoreManager>()) return;
  // With unlockLevel 3 the entry is still locked at last level 3 and opens at 4.
  locked_ = !(unlockLevel < ServiceLocator::Resolve<Manager::LevelStoreManager>().GetLastLevel());
  if (button) button->SetInteractable(!locked_);
  if (lockObject) lockObject->SetActive(locked_);
  if (lockedText) lockedText->SetText(stage::Localization::Main().Translate("complete_level", unlockLevel));
  UpdateReminder();
}

void MenuEntryButton::UpdateReminder() {
  if (reminder) reminder->SetActive(HasReminder());
}

}  // namespace Varnhold::UI
