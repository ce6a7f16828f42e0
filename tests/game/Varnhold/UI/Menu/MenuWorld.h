// A small world for the menu screens: the general and menu dialogs' world with the player-data
// services the menu reads, the real booster panel built as the main menu builds it, and stand-in dialogs (by
// class name) that write to the journal when they show, hide or jump to a shop section.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Varnhold/Dialog/Common/DialogBase.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultUpgradeManager.h"
#include "Varnhold/UI/Menu/MenuDialogs.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "game/Varnhold/Dialog/SmallDialogsWorld.h"

namespace Varnhold::UI::Testing {

using stage::testing::Journal;

// A dialog of a class still to come: shown under its class name, "show <name>" in the journal.
class StandInDialog final : public stage::ComponentOf<StandInDialog, Dialog::DialogBase>, public IShopSections {
 public:
  std::string name;
  Journal* journal = nullptr;

  [[nodiscard]] std::string GetName() const override { return name; }
  void Show(stage::Canvas& canvas) override;
  void JumpToGems() override { journal->push_back("jump gems"); }
  void JumpToCoins() override { journal->push_back("jump coins"); }

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_" + name; }
};

class MenuTest : public Dialog::Testing::SmallDialogsTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) override;

  // The booster panel on its own canvas, set up as the main menu sets it up, every callback
  // writing "callback <name>" (the shortage ones run their action at once).
  ShopBooster& BuildPanel();
  // The stand-in dialog shown last with that name, or null.
  [[nodiscard]] static StandInDialog* Shown(const std::string& name);
  // Journal lines that begin with `prefix`.
  [[nodiscard]] std::vector<std::string> Lines(const std::string& prefix) const;

  Manager::DefaultLevelStoreManager* levels_ = nullptr;
  Manager::DefaultBoosterStoreManager* boosters_ = nullptr;
  Manager::DefaultUpgradeManager* upgrades_ = nullptr;
};

}  // namespace Varnhold::UI::Testing
