// The lobby scene on a real offscreen screen against the game server on loopback: the name
// prompt, the search for an opponent and a notice, each readable at both screen sizes.
#include "Content/Pvp/LobbyScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/Content/DialogScreenFixture.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Pvp/Lobby/Lobby.h"
#include "Varnhold/Pvp/Lobby/PvpConfig.h"
#include "Varnhold/Pvp/Lobby/PvpManager.h"
#include "server/LoopbackServer.h"
#include "stage/core/SceneManager.h"
#include "stage/core/SceneRegistry.h"
#include "stage/prefs/PreferenceStore.h"

namespace Content::Pvp {
namespace {

using Varnhold::Pvp::Lobby;

// Each test gets its own server and in-memory preferences, and the client is pointed at that
// server before a lobby is built. SetUp opens no screen, as the tests choose the size through
// Open.
class LobbySceneTest : public Testing::DialogScreenTest {
 protected:
  void SetUp() override {
    Varnhold::Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    Varnhold::Pvp::PvpConfig config;
    config.server_ips = "127.0.0.1";
    // The server is a member, so it is constructed before SetUp and its port can be read here.
    config.server_port = server_.Port();
    Varnhold::Pvp::PvpManager::ApplyConfig(config);
  }
  // The base class goes first, so the screen is taken down while the scene registration, server
  // list and preferences are still there.
  void TearDown() override {
    DialogScreenTest::TearDown();
    stage::SceneRegistry::Unregister(kLobbyScene);
    Varnhold::Pvp::PvpManager::ResetServers();
    Varnhold::Manager::PlayerPrefs::Use(nullptr);
  }
  // The order matters: OpenScreen comes before engine_ is used, and the scene must be registered
  // before it is loaded by name. EXPECT is used because gtest's ASSERT macros do not work in a
  // function that returns a value.
  Lobby& Open(int widthPx, int heightPx) {
    OpenScreen(widthPx, heightPx);
    RegisterLobbyScene();
    engine_->Scenes().LoadScene(kLobbyScene);
    Frames(2);
    Lobby* lobby = stage::SceneManager::Main().FindFirstObjectOfType<Lobby>(true);
    EXPECT_NE(lobby, nullptr);
    return *lobby;
  }
  // Answers come over a real socket, so the wait is limited by five seconds of real time and not
  // by a frame count. A frame runs before each check; a timeout gives false, which the callers
  // assert on.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      Frame();
      if (done()) return true;
      std::this_thread::yield();
    }
    return false;
  }
  // The edges are inclusive: on a 1280-wide screen a widget at x 1000 may be 280 wide, but not
  // 281.
  void ExpectOnScreen(const stage::Component& widget) const {
    const stage::RectF rect = RectOf(widget);
    EXPECT_GE(rect.x, 0.0F) << widget.GetObject().Name();
    EXPECT_GE(rect.y, 0.0F) << widget.GetObject().Name();
    EXPECT_LE(rect.x + rect.w, static_cast<float>(screenWidthPx_)) << widget.GetObject().Name();
    EXPECT_LE(rect.y + rect.h, static_cast<float>(screenHeightPx_)) << widget.GetObject().Name();
  }

  // Destroyed after TearDown has run, so the server outlives the lobby that talks to it.
  server::LoopbackServer server_;
};

TEST_F(LobbySceneTest, ANewPlayerTypesANameThenTheLobbyLooksForAnOpponent) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    (void)Varnhold::Manager::PlayerPrefs::Primary().DeleteKey("userName");
    // The preferences last through both passes, so the name saved in the first is deleted before
    // this lobby is built; otherwise the prompt would not be expected again.
    Lobby& lobby = Open(width, height);
    ASSERT_TRUE(FramesUntil([&] { return lobby.inputNamePanel->ActiveSelf(); }));
    lobby.nameInput->SetText("Astrid");
    Frames(2);
    ExpectOnScreen(*lobby.nameInput);
    ShootSized("lobby_name");

    lobby.SaveName();
    ASSERT_TRUE(FramesUntil([&] { return lobby.findingText->ActiveSelf(); }));
    Frames(30);
    ExpectOnScreen(*lobby.loggedAsText);
    ExpectOnScreen(*lobby.homeButton->GetComponent<stage::RectTransform>());
    EXPECT_FALSE(lobby.connectingPanel->ActiveSelf());
    ShootSized("lobby_finding");
    Stop();
  }
}

TEST_F(LobbySceneTest, ANoticeCoversTheLobbyUntilTapped) {
  Lobby& lobby = Open(1280, 720);
  // Set before the name is saved, so that the login ends in a notice instead of a search.
  lobby.loginCode = "stale";
  ASSERT_TRUE(FramesUntil([&] { return lobby.inputNamePanel->ActiveSelf(); }));
  lobby.nameInput->SetText("Astrid");
  lobby.SaveName();
  ASSERT_TRUE(FramesUntil([&] { return lobby.notifyPanel->ActiveSelf(); }));
  Frames(2);
  ExpectOnScreen(*lobby.notifyText);
  Shoot("lobby_notice_1280x720");
  // The centre of the 1280 by 720 screen. With the notice gone, the name prompt must be showing so
  // that the player can try again.
  Tap({640.0F, 360.0F});
  EXPECT_FALSE(lobby.notifyPanel->ActiveSelf());
  EXPECT_TRUE(lobby.inputNamePanel->ActiveSelf());
}

}  // namespace
}  // namespace Content::Pvp
