/*
 * Keeps the shop button, its content and the currency bar in step with the player's last level,
 * and the locked label in the current language. Start does both once; a later language change
 * refreshes only the label, so new progress shows after another CheckLocked call.
 */
#include "Varnhold/UI/Menu/ShopButton.h"

#include <string>

#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/locale/Localization.h"

namespace Varnhold::UI {

using Manager::LevelStoreManager;

void ShopButton::OnStart() {
  stage::Localization::Main().LocaleChanged.Connect([this](const std::string&) { OnLanguageChanged(); }, Life());
  OnLanguageChanged();
  CheckLocked();
}

void ShopButton::OnLanguageChanged() {
  if (lockedText) {
    lockedText->SetText(stage::Localization::Main().Translate("complete_level", LevelStoreManager::ShopUnlock));
  }
}

bool ShopButton::CheckLocked() {
  // The comparison is strict: with an unlock level of 5, a last level of 5 is still locked and 6
  // opens the shop.
  const bool unlocked =
      LevelStoreManager::ShopUnlock < Manager::ServiceLocator::Resolve<LevelStoreManager>().GetLastLevel();
  if (button) button->SetInteractable(unlocked);
  if (content) content->SetActive(unlocked);
  if (locked) locked->SetActive(!unlocked);
  if (gemBar) gemBar->SetShopEnable(unlocked);
  return !unlocked;
}

}  // namespace Varnhold::UI
