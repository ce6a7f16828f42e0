// The shop's world (wallet, level progress, configuration, an advertising service the test
// answers) with the gift track, the bonus service and the real templates of the battle's
// dialogs, those over the running battle included.
#pragma once

#include <string>
#include <vector>

#include "Varnhold/Dialog/DialogNotEnough.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "game/Varnhold/UI/Menu/ShopWorld.h"

namespace Varnhold::Dialog::Testing {

class BattleDialogsTest : public UI::Testing::ShopTest {
 protected:
  void SetUp() override;
  void AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) override;

  // The message box on screen, or null.
  [[nodiscard]] static DialogNotEnough* Message();
  // Taps the message box's OK and lets it fade out.
  void CloseMessage();
  // Whether a dialog of class T is on screen.
  template <typename T>
  [[nodiscard]] static bool Showing() {
    return stage::SceneManager::Main().FindFirstObjectOfType<T>() != nullptr;
  }
  [[nodiscard]] bool Logged(const std::string& part) const;

  Manager::VipDataManager* track_ = nullptr;
  Manager::BonusManager* bonuses_ = nullptr;
};

}  // namespace Varnhold::Dialog::Testing
