// An online battle in the whole game, headless on the virtual clock with the shipped content,
// against a game server on loopback and an opponent played by a test client: the lobby logs in
// and is matched, the battle scene opens and starts when both are ready, and it ends with one
// result, paid once. The battle and both result dialogs are shot offscreen at both screen sizes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "Content/LaunchContent.h"
#include "Content/Pvp/LobbyScene.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Pvp/Battle/DialogDefeatedPvp.h"
#include "Varnhold/Pvp/Battle/DialogVictoryPvp.h"
#include "Varnhold/Pvp/Battle/LevelScenePvP.h"
#include "Varnhold/Pvp/Battle/LevelViewPvp.h"
#include "Varnhold/Pvp/Battle/MovePvp.h"
#include "Varnhold/Pvp/Lobby/PvpConfig.h"
#include "Varnhold/Pvp/Lobby/ServerConnection.h"
#include "Varnhold/Pvp/Lobby/PvpManager.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomField.h"
#include "Varnhold/Utils/Utils.h"
#include "app/varnhold/GameSession.h"
#include "server/LoopbackServer.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/SceneManager.h"
#include "stage/prefs/PreferenceStore.h"

namespace varnhold {
namespace {

using stage::net::NetEventType;
using Varnhold::Pvp::LevelScenePvP;
using Varnhold::Pvp::RoomCommand;

constexpr long kFrameLimit = 60L * 60L;

class OnlineBattleFlowTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  OnlineBattleFlowTest()
      : dataDirectory_(std::filesystem::temp_directory_path() /
                       ("varnhold-online-" + std::to_string(getpid()) + "-" + std::to_string(GetParam().first))) {
    std::filesystem::remove_all(dataDirectory_);
    std::filesystem::create_directories(dataDirectory_);
  }
  ~OnlineBattleFlowTest() override {
    Varnhold::Pvp::PvpManager::ResetServers();
    std::filesystem::remove_all(dataDirectory_);
  }

  // The whole game from the lobby to a started online battle against the test client, then `play`.
  void PlayOnline(const std::function<void(GameSession&, stage::VirtualClock&)>& play) {
    stage::ScopedVirtualClock clock;
    auto preferences = stage::PreferenceStore::OpenInDirectory(dataDirectory_);
    ASSERT_TRUE(preferences) << preferences.Error();
    GameSessionSettings settings;
    settings.dataDirectory = dataDirectory_;
    settings.headless = true;
    settings.offscreen = true;
    settings.widthPx = GetParam().first;
    settings.heightPx = GetParam().second;
    GameSession session(std::move(settings), std::move(preferences).Value());
    (void)session.RunHeadless(clock.Clock(), kFrameLimit, [&] { return session.LeftTheLauncher(); });
    ASSERT_TRUE(session.LeftTheLauncher());
    Varnhold::Pvp::PvpConfig config;
    config.server_ips = "127.0.0.1";
    config.server_port = server_.Port();
    Varnhold::Pvp::PvpManager::ApplyConfig(config);
    Varnhold::Manager::PlayerPrefs::Primary().SetString("userName", "Ann");

    session.Engine().Scenes().LoadScene(Content::Pvp::kLobbyScene);
    ASSERT_TRUE(server::ConnectTo(opponent_, server_.Port()));
    opponent_.client.Send(server::NamedLogin("Bob"));
    // The lobby logs in and asks for a match; the opponent asks too and says it is ready.
    bool asked = false;
    ASSERT_TRUE(Run(session, clock.Clock(), [&] {
      const auto room = opponent_.client.LastJoinedRoom();
      if (!asked && room && room->name == "TheLobby" && Varnhold::Pvp::ServerConnection::Connection() != nullptr &&
          Varnhold::Pvp::ServerConnection::Connection()->LastJoinedRoom()) {
        stage::net::TypedObject params;
        params.PutInt(Varnhold::Pvp::RoomField::CP, 1).PutInt(Varnhold::Pvp::RoomField::VERSION_CODE,
                                                              Varnhold::Utils::Utils::GetVersionCode());
        opponent_.client.Send(stage::net::ExtensionRequest{std::string(RoomCommand::QUICK_PLAY), params, nullptr});
        asked = true;
      }
      if (room && room->isGame && opponent_.Count(NetEventType::ExtensionResponse, "2") == 0 &&
          opponent_.Count(NetEventType::RoomJoin) > 0 && !readySent_) {
        ToRoom(RoomCommand::READY_LOBBY);
        readySent_ = true;
      }
      return Scene() != nullptr && Scene()->GetLevelViewPvp() != nullptr;
    })) << session.ActiveSceneName() << " asked " << asked << " ready " << readySent_ << " room "
        << (opponent_.client.LastJoinedRoom() ? opponent_.client.LastJoinedRoom()->name : "none");
    ToRoom(RoomCommand::READY_GAME_SCENE);
    ASSERT_TRUE(Run(session, clock.Clock(), [] { return Scene()->IsStarted(); }));
    (void)session.RunHeadless(clock.Clock(), 240);  // four seconds of battle
    play(session, clock.Clock());
  }
  // Frames until `done`, the opponent's client pumped each frame.
  bool Run(GameSession& session, stage::VirtualClock& clock, const std::function<bool()>& done) {
    (void)session.RunHeadless(clock, kFrameLimit, [&] {
      opponent_.client.ProcessEvents();
      std::this_thread::yield();
      return done();
    });
    return done();
  }
  void ToRoom(std::string_view cmd) {
    opponent_.client.Send(stage::net::ExtensionRequest{std::string(cmd), {}, opponent_.client.LastJoinedRoom()});
  }
  [[nodiscard]] static LevelScenePvP* Scene() {
    return stage::SceneManager::Main().FindFirstObjectOfType<LevelScenePvP>();
  }
  template <typename T>
  [[nodiscard]] static int Count() {
    return static_cast<int>(stage::SceneManager::Main().FindObjectsOfType<T>().size());
  }
  void Shoot(GameSession& session, const std::string& name) const {
    const auto path = std::filesystem::path(::testing::TempDir()) /
                      (name + "_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second) + ".png");
    EXPECT_TRUE(session.Render().SaveScreenshot(path.string())) << path;
  }

  std::filesystem::path dataDirectory_;
  stage::ScopedLogCapture log_;
  // Offscreen frames of the whole game take real time: the silent test opponent must not be
  // taken for gone.
  static server::ServerConfig PatientServer() {
    server::ServerConfig config = server::LoopbackConfig();
    config.battleSilenceSeconds = 600.0;
    config.readyTimeoutSeconds = 600.0;
    return config;
  }

  server::LoopbackServer server_{PatientServer()};
  server::TestPlayer opponent_;
  bool readySent_ = false;
};

TEST_P(OnlineBattleFlowTest, TheOpponentLeavingMidBattleGivesOneWinPaidOnce) {
  PlayOnline([&](GameSession& session, stage::VirtualClock& clock) {
    EXPECT_EQ(session.ActiveSceneName(), "LevelScene PvP");
    EXPECT_FALSE(Scene()->Pause());
    Shoot(session, "online_battle");
    auto& store = Varnhold::Manager::ServiceLocator::Resolve<Varnhold::Manager::StoreManager>();
    const int coins = store.Coins();
    opponent_.client.Send(stage::net::LeaveRoomRequest{});
    ASSERT_TRUE(Run(session, clock, [] { return Count<Varnhold::Pvp::DialogVictoryPvp>() == 1; }));
    (void)session.RunHeadless(clock, 30);  // past its fade-in
    EXPECT_EQ(store.Coins(), coins + LevelScenePvP::kWinCoins);
    Shoot(session, "online_victory");
    Scene()->OnStatueStartToFall(Engine::Entities::FactionType::Enemy);
    Scene()->ShowVictory();
    (void)session.RunHeadless(clock, 120);
    EXPECT_EQ(Count<Varnhold::Pvp::DialogVictoryPvp>(), 1);
    EXPECT_EQ(store.Coins(), coins + LevelScenePvP::kWinCoins) << "paid once";
    EXPECT_EQ(Varnhold::Manager::PlayerPrefs::Primary().GetInt("match_count"), 1);
  });
}

TEST_P(OnlineBattleFlowTest, TheOwnStatueFallingGivesTheDefeatAndTheWayHome) {
  PlayOnline([&](GameSession& session, stage::VirtualClock& clock) {
    Scene()->OnStatueStartToFall(Engine::Entities::FactionType::Ally);
    Scene()->ShowDefeated();
    opponent_.client.Send(stage::net::LeaveRoomRequest{});
    ASSERT_TRUE(Run(session, clock, [] { return Count<Varnhold::Pvp::DialogDefeatedPvp>() == 1; }));
    (void)session.RunHeadless(clock, 30);
    EXPECT_EQ(Count<Varnhold::Pvp::DialogVictoryPvp>(), 0) << "the opponent leaving after the fall is no win";
    Shoot(session, "online_defeat");
    stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Pvp::DialogDefeatedPvp>()->GoToLobby();
    ASSERT_TRUE(Run(session, clock, [&] { return session.ActiveSceneName() == "MainMenu"; }));
  });
}

INSTANTIATE_TEST_SUITE_P(Screens, OnlineBattleFlowTest, ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace varnhold
