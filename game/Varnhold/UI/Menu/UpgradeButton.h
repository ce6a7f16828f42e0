// The upgrade screen's entry on the menu: its reminder dot calls while some upgrade is affordable
// (a point to spend, enough coins, an unlocked kind, a skill below its bound).
#pragma once

#include <memory>

#include "Engine/Strategy/Skill/DefaultSkillManager.h"
#include "Varnhold/UI/Menu/MenuEntryButton.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Varnhold::UI {

class UpgradeButton final : public stage::ComponentOf<UpgradeButton> {
 public:
  // Set in the template: the entry it sits on.
  stage::Handle<MenuEntryButton> entry;

  [[nodiscard]] bool CanUpgrade() const;

 protected:
  void OnCreate() override;

 private:
  // Shared so that a copied button reads the same table.
  std::shared_ptr<const Engine::Strategy::Skill::DefaultSkillManager> _skillManager;
};

}  // namespace Varnhold::UI
