// The skins and empire dialog templates on a real offscreen screen, at the reference size and on
// a wide phone: every field wired, the window inside the screen, taps reaching the tiles and the
// empire toggles, and screenshots of each state.
#include "Content/Dialogs/Upgrade/UpgradeDialogTemplates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Varnhold/Dialog/Upgrade/DialogEmpire.h"
#include "Varnhold/Dialog/Upgrade/DialogSkins.h"
#include "Varnhold/Manager/Audio/DefaultAudioManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "game/Content/DialogScreenFixture.h"
#include "game/Varnhold/Dialog/Upgrade/FakeSkinManager.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogEmpire;
using Varnhold::Dialog::DialogSkins;
using Varnhold::Manager::ServiceLocator;

class UpgradeDialogTemplatesTest : public Testing::SizedDialogScreenTest {
 protected:
  void SetUp() override {
    StartSized([] {
      RegisterUpgradeDialogTemplates();
      return UpgradeDialogTemplates();
    });
  }
  void RegisterServices() override {
    ServiceLocator::Register<Varnhold::Manager::DefaultAudioManager>(
        std::make_unique<Varnhold::Manager::DefaultAudioManager>(data_));
    RegisterStarted<Varnhold::Manager::DefaultStoreManager>(data_, *config_).SetCoins(12000);
    RegisterConfig();
    auto skins = std::make_unique<Varnhold::Dialog::Testing::FakeSkinManager>();
    // Four looks of the first tier, as the skin service lists the Sword's.
    skins->unitNames = {"Level0", "egypt0", "ice0", "japan0"};
    skins->index = {1, 2, false};
    ServiceLocator::Register<Varnhold::Manager::ISkinManager>(std::move(skins));
  }
  void Shoot(const std::string& name) { ShootSized("upgrade_dialog_" + name); }

  Varnhold::Dialog::Testing::NoSkills skills_;
};

TEST_P(UpgradeDialogTemplatesTest, TheSkinsDialogShowsTwoSkinsOfTheSwordByATap) {
  DialogSkins& dialog = Open<DialogSkins>();
  dialog.Initialize(Varnhold::Dialog::Testing::EntityType::Sword, skills_, true);
  Frames(10);
  ASSERT_EQ(dialog.Tiles().size(), 4U);
  ExpectOnScreen(dialog);
  // The build writes the units' placeholder skeletons; the dialog shows nothing without them.
  ASSERT_NE(dialog.skeletonGraphic->GetSkeleton(), nullptr);
  EXPECT_EQ(dialog.skeletonGraphic->GetSkeleton()->SkinName(), "egypt0");
  Shoot("skins_sword_egypt");
  Tap(CentreOf(*dialog.Tiles()[2]->button));
  Frames(10);
  EXPECT_EQ(dialog.skeletonGraphic->GetSkeleton()->SkinName(), "ice0");
  EXPECT_EQ(dialog.skinNameText->GetText(), "Gold Knight");
  Shoot("skins_sword_ice");
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

TEST_P(UpgradeDialogTemplatesTest, TheEmpireDialogShowsTheBaseThenRomeByATap) {
  DialogEmpire& dialog = Open<DialogEmpire>();
  Frames(2);
  ExpectOnScreen(dialog);
  EXPECT_TRUE(dialog.m_BaseEmpire->ActiveSelf());
  Shoot("empire_base");
  Tap(CentreOf(*dialog.m_Toggles[1]));
  Frames(2);
  EXPECT_EQ(dialog.SelectedEmpire(), "roman");
  EXPECT_EQ(dialog.m_EmpireText->GetText(), "Roman");
  EXPECT_EQ(dialog.m_TalentLayout->GetTransform().ChildCount(), 3U);
  Shoot("empire_roman");
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

INSTANTIATE_TEST_SUITE_P(Screens, UpgradeDialogTemplatesTest, Testing::kScreenSizes, Testing::ScreenSizeName);

}  // namespace
}  // namespace Content::Dialogs
