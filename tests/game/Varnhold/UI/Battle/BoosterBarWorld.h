// The battle's booster bar as the battle screen builds it, on the small dialogs' world with a
// real booster stock, a booster table the test fills and the player's control state; the shop
// and the battle's use of a booster write "shop <type>" and "apply <type>" to the journal.
#pragma once

#include <set>
#include <string>

#include "Content/Battle/BoosterBarTemplate.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "game/Varnhold/Dialog/SmallDialogsWorld.h"

namespace Varnhold::UI::Testing {

class BoosterBarTest : public Dialog::Testing::SmallDialogsTest {
 protected:
  using BoosterType = Engine::Strategy::BoosterType;

  void SetUp() override;

  void Own(BoosterType type, int count);
  [[nodiscard]] int Owned(BoosterType type) const { return stock_->GetBoosterValue(type); }
  [[nodiscard]] static std::string Name(BoosterType type) { return Engine::Strategy::BoosterTypeNames().Name(type); }

  Manager::DefaultBoosterStoreManager* stock_ = nullptr;
  Manager::DefaultControlManager ally_;
  // The battle's booster table: every type but Training unless a test says otherwise.
  std::set<BoosterType> table_;
  BoosterContainer* bar_ = nullptr;
  Recommend::RecommendBooster* recommend_ = nullptr;
};

}  // namespace Varnhold::UI::Testing
