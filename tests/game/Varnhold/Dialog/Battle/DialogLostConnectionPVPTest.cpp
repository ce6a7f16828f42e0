/*
 * Tests the notice shown when an online battle loses its connection while the game is frozen. It
 * has to set the global time scale back to 1 on both ways out, through its button or by being
 * destroyed.
 */
#include "Varnhold/Dialog/Battle/DialogLostConnectionPVP.h"

#include <gtest/gtest.h>

#include <vector>

#include "BattleDialogsWorld.h"
#include "game/Varnhold/Manager/Scenes/SceneLoaderFixture.h"
#include "stage/core/SceneManager.h"
#include "stage/core/SceneRegistry.h"
#include "stage/core/Time.h"

namespace Varnhold::Dialog::Testing {
namespace {

class DialogLostConnectionPVPTest : public BattleDialogsTest {
 protected:
  void TearDown() override {
    // Scene registrations and the time scale outlive a test, so both are undone here, before the
    // base world goes.
    stage::SceneRegistry::Unregister(DialogLostConnectionPVP::kMainMenuScene);
    stage::Time::SetTimeScale(1.0);
    BattleDialogsTest::TearDown();
  }
  // The notice over a game the online battle froze.
  DialogLostConnectionPVP& Frozen() {
    auto& notice = Open<DialogLostConnectionPVP>();
    // Frozen only after the notice is open, so a later value of 1 can come only from the notice.
    stage::Time::SetTimeScale(0.0);
    return notice;
  }
};

TEST_F(DialogLostConnectionPVPTest, TheButtonGivesTheTimeBackAndGoesToTheMainMenu) {
  Manager::Testing::RegisterSceneLoaderWithOverlay();
  stage::SceneRegistry::Register(DialogLostConnectionPVP::kMainMenuScene, [](stage::Scene& scene) { scene.CreateObject("Menu"); });
  DialogLostConnectionPVP& notice = Frozen();
  notice.buttonPlay->onClick.Raise();
  EXPECT_DOUBLE_EQ(stage::Time::TimeScale(), 1.0) << "the menu must not run frozen";
  // Leaves the loader enough frames to finish before the active scene is checked.
  Frames(120);
  EXPECT_EQ(stage::SceneManager::Main().ActiveScene().Name(), DialogLostConnectionPVP::kMainMenuScene);
}

TEST_F(DialogLostConnectionPVPTest, ANoticeDestroyedWithoutItsButtonStillGivesTheTimeBack) {
  DialogLostConnectionPVP& notice = Frozen();
  notice.GetObject().Destroy();
  Frame();
  EXPECT_DOUBLE_EQ(stage::Time::TimeScale(), 1.0);
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
