// The main menu's online button on a real offscreen screen: on screen at both sizes, locked with
// the level to reach until the configured level, and the way to the lobby once open.
#include "Content/Pvp/OnlineButton.h"

#include <gtest/gtest.h>

#include "Varnhold/Pvp/Lobby/Lobby.h"
#include "Varnhold/Pvp/Lobby/PvpManager.h"
#include "Varnhold/Scene/Menu/MainMenu.h"
#include "game/Content/StartedScreenFixture.h"
#include "stage/core/SceneManager.h"

namespace Content::Pvp {
namespace {

using Varnhold::Manager::ServiceLocator;

// Opens the main menu after a chosen number of finished levels and checks what its online button
// looks like and where a tap on it leads. Each case first calls Start, which brings up the game's
// services, then OpenMenu, which writes progress into those services before the menu scene loads
// and reads it. The button handed back belongs to the loaded scene, so it is usable until the
// screen is stopped.
class OnlineButtonTest : public Testing::StartedScreenTest {
 protected:
  // Finishes levels 1 to `finishedLevels` one after another, so 2 leaves the player short of
  // "Lv.5" and 5 reaches it.
  stage::Object& OpenMenu(int finishedLevels) {
    for (int level = 1; level <= finishedLevels; ++level) {
      ServiceLocator::Resolve<Varnhold::Manager::LevelStoreManager>().FinishLevel(level);
    }
    ServiceLocator::Resolve<Varnhold::Manager::StoreManager>().SetIsHadRating(true);
    auto load = stage::SceneManager::Main().LoadSceneAsync("MainMenu");
    // Connected before any frame runs, so the menu is marked as returned to when the load
    // completes, ahead of the frames below.
    load->Completed().Connect([] {
      if (auto* menu = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Scene::MainMenu>(true)) {
        menu->SetReturnFromOther(true);
      }
    });
    Frames(10);
    stage::Object* button = stage::Object::Find("OnlineButton");
    EXPECT_NE(button, nullptr);
    return *button;
  }
  // The fixture closes the screen first; the servers are reset once that is done.
  void TearDown() override {
    Testing::StartedScreenTest::TearDown();
    Varnhold::Pvp::PvpManager::ResetServers();
  }
};

TEST_F(OnlineButtonTest, BelowTheLevelTheButtonIsLockedAndSaysWhichLevelOpensIt) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    // Start and Stop pair up in each pass, and Start swaps in empty in-memory preferences, so the
    // second size does not inherit the first one's finished levels.
    Start(width, height);
    stage::Object& button = OpenMenu(2);
    const stage::RectF rect = RectOf(*button.GetComponent<stage::RectTransform>());
    EXPECT_GE(rect.x, 0.0F);
    EXPECT_LE(rect.x + rect.w, static_cast<float>(width));
    EXPECT_GE(rect.y, 0.0F);
    EXPECT_LE(rect.y + rect.h, static_cast<float>(height));
    EXPECT_FALSE(button.GetComponent<stage::Button>()->Interactable());
    stage::Transform* lock = button.GetTransform().Find("UnlockPanel");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->GetObject().ActiveSelf());
    EXPECT_EQ(lock->Find("UnlockText")->GetObject().GetComponent<stage::Text>()->GetText(), "Lv.5");
    ShootSized("online_button_locked");
    Stop();
  }
}

TEST_F(OnlineButtonTest, AnOpenButtonLeadsToTheLobby) {
  Start(1280, 720);
  stage::Object& button = OpenMenu(5);
  EXPECT_TRUE(button.GetComponent<stage::Button>()->Interactable());
  ShootSized("online_button_open");
  // Goes through the button's place on the screen instead of calling its click signal, so the
  // button must also be reachable there.
  Tap(CentreOf(*button.GetComponent<stage::RectTransform>()));
  Frames(3);
  EXPECT_NE(stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Pvp::Lobby>(true), nullptr);
}

}  // namespace
}  // namespace Content::Pvp
