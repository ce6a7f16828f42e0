/*
 * Answers the menu entry's reminder by weighing the skill table against the player's points, coins
 * and levels. The table is read once at creation, while the player's values are fetched anew on
 * each question.
 */
#include "Varnhold/UI/Menu/UpgradeButton.h"

#include "Engine/Strategy/Skill/SkillConfig.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Upgrade/UpgradeRules.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

void UpgradeButton::OnCreate() {
  _skillManager =
      std::make_shared<Engine::Strategy::Skill::DefaultSkillManager>(Engine::Strategy::Skill::SkillConfig::Read());
  const stage::Handle<UpgradeButton> self(this);
  // The entry keeps this hook, so it holds a handle and answers no once the button is gone.
  if (entry) entry->hasReminder = [self] { return self && self->CanUpgrade(); };
}

bool UpgradeButton::CanUpgrade() const {
  // Only the upgrade service is tested; the level and coin stores must be registered by the time
  // it is.
  if (!_skillManager || !ServiceLocator::HasService<Manager::UpgradeManager>()) return false;
  const auto& levels = ServiceLocator::Resolve<Manager::LevelStoreManager>();
  return Manager::UpgradeRules::HasAffordableUpgrade(
      *_skillManager, ServiceLocator::Resolve<Manager::UpgradeManager>(), levels.UpgradePoints(),
      ServiceLocator::Resolve<Manager::StoreManager>().Coins(), levels.GetLastLevel(), levels.LevelsUnlock());
}

}  // namespace Varnhold::UI
