// The small dialogs' world with the menu dialogs' real templates, a booster inventory over the
// in-memory store, and the language put back to English around each test.
#pragma once

#include <vector>

#include "game/Varnhold/Dialog/ShowNewDialog.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "game/Varnhold/Dialog/SmallDialogsWorld.h"

namespace Varnhold::Dialog::Testing {

class MenuDialogsTest : public SmallDialogsTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  void AddTemplates(std::vector<stage::Handle<const stage::Object>>& templates) override;

  // Creates and shows T, then lets the show fade end.
  template <typename T>
  T& Open() {
    T& dialog = Varnhold::Dialog::Testing::ShowNewDialog<T>(*canvas_);
    Frames(6);
    return dialog;
  }

  Manager::DefaultBoosterStoreManager* boosters_ = nullptr;
};

}  // namespace Varnhold::Dialog::Testing
